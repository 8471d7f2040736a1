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
  auto* chart = Form1().Registry().Get<Chart>("Chart13");
  const DataInset inset = InsetOf(chart->yAxis, -15, 15);
  EXPECT_NEAR(inset.atLower, kCurveInsetPixels, 1);
  EXPECT_NEAR(inset.atUpper, kCurveInsetPixels, 1);
}

}  // namespace
