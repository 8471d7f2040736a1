#include "chart.h"
#include "page_fixture.h"

namespace {

using AntilogAmpPageTest = PageTest;

TEST_F(AntilogAmpPageTest, LogarithmicAxisTakesInputsAtAndBelowZero) {
  Play("paste MaskEdit5 -60\ntype MaskEdit7 1");
  ASSERT_EQ(SeriesNamed("Series4").Count(), 61u);
  auto* chart = Main().Registry().Get<Chart>("Chart4");
  // Drawn without failing, whatever the axis does with points it has no place for.
  EXPECT_FALSE(chart->grab().isNull());
  EXPECT_EQ(chart->xAxis->scaleType(), QCPAxis::stLogarithmic);
  EXPECT_GT(chart->xAxis->range().lower, 0);
}

TEST_F(AntilogAmpPageTest, TypedRangeWaitsForTheNextClickOrChangeOfR) {
  Play("type MaskEdit7 1\npaste MaskEdit6 50");
  EXPECT_EQ(SeriesNamed("Series4").Count(), 0u);
  EXPECT_EQ(Calls("CalcAntilogAmp"), 1);
  // The editable associate's whole number is taken first: 50 + 10.
  Play("click UpDown34 up");
  EXPECT_EQ(Text("MaskEdit6"), "60");
  EXPECT_EQ(SeriesNamed("Series4").Count(), 61u);
}

}  // namespace
