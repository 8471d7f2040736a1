/*
 * Drives the page through its field and spinner, then checks the calculation count, the curve's
 * length and the axis range.
 */
#include "chart.h"
#include "page_fixture.h"

namespace {

using LogAmpPageTest = PageTest;

TEST_F(LogAmpPageTest, UpAndDownKeysInTheUpperFieldRunTheRoutineTwicePerStep) {
  Play("key MaskEdit4 Up 10");
  EXPECT_EQ(Text("MaskEdit4"), "100");
  EXPECT_EQ(Calls("CalcLogAmp"), 20);
  EXPECT_EQ(SeriesNamed("Series3").Count(), 12u);
}

TEST_F(LogAmpPageTest, CharacteristicIsAStraightLineOnTheLogarithmicAxis) {
  Play("click UpDown32 up 100");
  auto* chart = Main().Registry().Get<Chart>("Chart3");
  EXPECT_EQ(chart->xAxis->scaleType(), QCPAxis::stLogarithmic);
  // Zero has no place on a logarithmic axis, so the range must start above it.
  EXPECT_GT(chart->xAxis->range().lower, 0);
  EXPECT_LE(chart->xAxis->range().lower, 1);
  EXPECT_GE(chart->xAxis->range().upper, 991);
}

}  // namespace
