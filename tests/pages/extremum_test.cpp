/*
 * Scripted clicks drive the extremum page, and the tests compare its series and chart layout
 * around moves of UpDown28. Tick marks and the plotting area are read only after an immediate
 * replot, because that is when the chart works them out.
 */
#include "page_fixture.h"

namespace {

using ExtremumTest = PageTest;

TEST_F(ExtremumTest, SensitivityChangesOnlyTheErrorCurve) {
  Play("click UpDown11 up\nclick UpDown12 up 4");
  // Copied rather than bound by reference, so the second Play cannot alter the values it is
  // compared with.
  const std::vector<SeriesPoint> input = SeriesNamed("Series17").Points();
  const std::vector<SeriesPoint> output = SeriesNamed("Series18").Points();
  const double error = SeriesNamed("Series5").Points()[0].y;
  Play("click UpDown28 up 50");
  const std::pair<const char*, const std::vector<SeriesPoint>&> waveforms[] = {
      {"Series17", input}, {"Series18", output}};
  for (const auto& [name, before] : waveforms) {
    const auto& after = SeriesNamed(name).Points();
    ASSERT_EQ(after.size(), before.size()) << name;
    for (std::size_t i = 0; i < after.size(); ++i) {
      EXPECT_EQ(after[i].x, before[i].x) << name << ' ' << i;
      EXPECT_EQ(after[i].y, before[i].y) << name << ' ' << i;
    }
  }
  EXPECT_GT(SeriesNamed("Series5").Points()[0].y, error + 1);
}

TEST_F(ExtremumTest, InputChartLabelsAtLeastOneApart) {
  // A 1 V input would get labels every 0.5 V or closer; the increment keeps them 1 V apart.
  Play("click UpDown28 up");
  auto* chart = Main().Registry().Get<Chart>("Chart14");
  chart->replot(QCustomPlot::rpImmediateRefresh);
  const QVector<double> ticks = chart->yAxis->tickVector();
  ASSERT_GE(ticks.size(), 2);
  // The 1e-9 absorbs rounding in the tick positions.
  for (qsizetype i = 1; i < ticks.size(); ++i) EXPECT_GE(ticks[i] - ticks[i - 1], 1 - 1e-9);
}

TEST_F(ExtremumTest, ErrorChartKeepsItsLabelAreaWhateverTheLabels) {
  auto* chart = Main().Registry().Get<Chart>("Chart5");
  Play("click UpDown28 up");
  chart->replot(QCustomPlot::rpImmediateRefresh);
  const int narrowLabels = chart->axisRect()->left();
  // 29.1 per cent at S = 100 mV: wider labels than the zero curve's, same plotting area.
  Play("click UpDown28 up 99");
  chart->replot(QCustomPlot::rpImmediateRefresh);
  EXPECT_EQ(chart->axisRect()->left(), narrowLabels);
  // Shows that the error really grew enough to need wider labels; without that, equal left edges
  // would prove nothing.
  EXPECT_GT(SeriesNamed("Series5").MaxY(), 29);
}

}  // namespace
