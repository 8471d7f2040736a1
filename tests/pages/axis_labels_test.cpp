#include <QFontMetrics>
#include <QSet>

#include "fonts.h"
#include "page_fixture.h"

namespace {

using AxisLabelsTest = PageTest;

QVector<QString> LeftLabels(Chart& chart) {
  chart.replot(QCustomPlot::rpImmediateRefresh);
  return chart.yAxis->tickVectorLabels();
}

TEST_F(AxisLabelsTest, LabelsThatWouldAllReadTheSameTurnToExponents) {
  struct Case {
    const char* session;
    const char* chart;
  };
  const Case cases[] = {
      // The current source's instability at K = 1e40 is of the order of 1e-38 per cent.
      {"paste MaskEdit42 1e40\nclick UpDown27 up", "Chart2"},
      // The extremum detector's error at its start values lies far below the fourth decimal.
      {"click UpDown28 up", "Chart5"},
  };
  for (const Case& c : cases) {
    PageSession session;
    session.Play(c.session);
    const QVector<QString> labels = LeftLabels(*session.Main().Registry().Get<Chart>(c.chart));
    ASSERT_GE(labels.size(), 2) << c.chart;
    const QSet<QString> distinct(labels.begin(), labels.end());
    EXPECT_EQ(distinct.size(), labels.size()) << c.chart << ": " << labels.join(' ').toStdString();
  }
}

TEST_F(AxisLabelsTest, LabelsTooLongForTheirSpaceTurnToExponents) {
  // R = 1e30 kOhm puts the antilog amplifier's output in the trillions of volts; the chart keeps
  // 37 pixels for its labels.
  Play("paste MaskEdit7 1e30\nclick UpDown34 up 3");
  auto& chart = *Main().Registry().Get<Chart>("Chart4");
  const QVector<QString> labels = LeftLabels(chart);
  ASSERT_GE(labels.size(), 2);
  const QFontMetrics metrics(AxisLabelFont());
  for (const QString& label : labels) {
    EXPECT_LE(metrics.horizontalAdvance(label), chart.Options().leftLabelsSize)
        << label.toStdString();
  }
}

TEST_F(AxisLabelsTest, PlainLabelsKeepTheChartsFormat) {
  Play("click UpDown5 up 10");
  const QVector<QString> labels = LeftLabels(*Main().Registry().Get<Chart>("Chart11"));
  EXPECT_TRUE(labels.contains("10") && labels.contains("-10") && labels.contains("0"))
      << labels.join(' ').toStdString();
}

TEST_F(AxisLabelsTest, TheExtremumInputChartShowsItsTopLabel) {
  // A 1 V input: labels 1 V apart, "-1", "0" and "1", none dropped at the ends.
  Play("click UpDown28 up");
  const QVector<QString> labels = LeftLabels(*Main().Registry().Get<Chart>("Chart14"));
  EXPECT_EQ(labels, (QVector<QString>{"-1", "0", "1"}));
}

}  // namespace
