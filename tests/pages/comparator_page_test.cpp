#include <QImage>
#include <QPainter>

#include "axis_ranges.h"
#include "chart.h"
#include "chart_pixels.h"
#include "page_fixture.h"

namespace {

using ComparatorPageTest = PageTest;

TEST_F(ComparatorPageTest, StartValuesDrawTheZeroLineAndTheOutputAtPlusFifteen) {
  Play("click UpDown9 up\nclick UpDown9 down");
  const auto& input = SeriesNamed("Series14").Points();
  ASSERT_EQ(input.size(), 2001u);
  EXPECT_EQ(input.front().x, 0);
  EXPECT_NEAR(input.back().x, 2000, 1e-6);
  for (const auto& point : input) EXPECT_EQ(point.y, 0);
  const auto& output = SeriesNamed("Series15").Points();
  ASSERT_EQ(output.size(), 2002u);
  // The starting point and the first pass both sit at x = 0.
  EXPECT_EQ(output[0].x, 0);
  EXPECT_EQ(output[1].x, 0);
  for (const auto& point : output) EXPECT_EQ(point.y, 15);
}

TEST_F(ComparatorPageTest, UnfinishedFrequencyKeepsEveryPointAndShowsNothing) {
  Play("click UpDown8 up 7\ntype MaskEdit25 5");
  const std::vector<SeriesPoint> before = SeriesNamed("Series15").Points();
  ASSERT_EQ(before.size(), 135u);  // "15" kHz: 2 / 15000 s is 133.3 us, 134 passes
  const int callsBefore = Calls("CalcComparator");
  // Each edit runs the routine; F = 0 from an emptied field, a lone "-" or "0" returns at once.
  Play(
      "clear MaskEdit25\ntype MaskEdit25 -\nkey MaskEdit25 Backspace\ntype MaskEdit25 0\n"
      "type MaskEdit25 .\nfaults");
  EXPECT_EQ(Calls("CalcComparator"), callsBefore + 5);
  EXPECT_EQ(TakeOutput(), "faults 0\n");
  const auto& after = SeriesNamed("Series15").Points();
  ASSERT_EQ(after.size(), before.size());
  for (std::size_t i = 0; i < after.size(); ++i) {
    EXPECT_EQ(after[i].x, before[i].x);
    EXPECT_EQ(after[i].y, before[i].y);
  }
}

TEST_F(ComparatorPageTest, SaturatedOutputSpansTheLeftAxisAFewPixelsInsideTheFrame) {
  // The levels lie just inside the frame lines, never on them (see the chart look tests).
  Play("click UpDown8 up 10");
  auto* chart = Main().Registry().Get<Chart>("Chart13");
  const DataInset inset = InsetOf(chart->yAxis, -15, 15);
  EXPECT_NEAR(inset.atLower, kCurveInsetPixels, 1);
  EXPECT_NEAR(inset.atUpper, kCurveInsetPixels, 1);
}

// Typing small frequencies one key at a time: a large run's storage serves the next large run,
// and is handed back once a spinner-sized run has filled it.
TEST_F(ComparatorPageTest, ALargeRunsStorageServesTheNextAndIsHandedBackAfterSmallRuns) {
  auto* field = Main().Registry().Get<MaskEdit>("MaskEdit25");
  const Series& input = SeriesNamed("Series14");
  Play("show TabSheet3");
  field->setFocus();
  field->selectAll();
  QTest::keyClicks(field, "0.0031");
  ASSERT_EQ(input.Count(), 645'162u);
  const SeriesPoint* storage = input.Points().data();
  QTest::keyClicks(field, "1");  // 0.00311 kHz
  ASSERT_EQ(input.Count(), 643'087u);
  EXPECT_EQ(input.Points().data(), storage);
  field->selectAll();
  QTest::keyClicks(field, "2");  // the run still fills the large storage
  ASSERT_EQ(input.Count(), 1000u);
  QTest::keyClick(field, Qt::Key_Backspace);
  QTest::keyClicks(field, "5");  // this run hands it back first
  ASSERT_EQ(input.Count(), 400u);
  for (const char* name : {"Series14", "Series15", "Series16"})
    EXPECT_LT(SeriesNamed(name).Points().capacity(), 2001u) << name;
}

}  // namespace
