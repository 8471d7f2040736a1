#include <cmath>
#include <tuple>

#include "axis_ranges.h"
#include "chart_pixels.h"
#include "page_fixture.h"

namespace {

using ConductanceTest = PageTest;

TEST_F(ConductanceTest, RangePointWidensTheLeftAxisAndMarkersDoNot) {
  Play("click UpDown30 up");
  const double K0dB = 20 * std::log10(100000.0 / 50001);  // Kdc = Ko / (Ko / 2 + 1)
  auto* response = Main().Registry().Get<Chart>("Chart8");
  EXPECT_EQ(response->xAxis->scaleType(), QCPAxis::stLogarithmic);
  // The fixed 1 kHz stays the lower end; the last point, at 9991 kHz, stands a few pixels inside.
  EXPECT_EQ(response->xAxis->range().lower, 1);
  EXPECT_NEAR(InsetOf(response->xAxis, 1, 9991).atUpper, kCurveInsetPixels, 1);
  // The invisible Series46 reaches 1 dB above K0dB; the lowest point is the response at 9991 kHz.
  const DataInset levels =
      InsetOf(response->yAxis, SeriesNamed("Series8").Points().back().y, K0dB + 1);
  EXPECT_NEAR(levels.atLower, kCurveInsetPixels, 1);
  EXPECT_NEAR(levels.atUpper, kCurveInsetPixels, 1);
  // The conductance chart spans its lines with the inset alone: the 3 x 3 dots add no margin.
  auto* conductance = Main().Registry().Get<Chart>("Chart7");
  for (const auto& [axis, lower, upper] :
       {std::tuple{conductance->xAxis, -2.0, 0.0}, std::tuple{conductance->yAxis, 0.0, 2.0}}) {
    const DataInset inset = InsetOf(axis, lower, upper);
    EXPECT_NEAR(inset.atLower, kCurveInsetPixels, 1);
    EXPECT_NEAR(inset.atUpper, kCurveInsetPixels, 1);
  }
}

TEST_F(ConductanceTest, OperatingPointMovesTheConductanceChartOnly) {
  Play("click UpDown30 up 4");
  const std::vector<SeriesPoint> response = SeriesNamed("Series8").Points();
  const std::vector<SeriesPoint> markers = SeriesNamed("Series37").Points();
  Play("click UpDown35 up\nclick UpDown36 up");
  const auto& after = SeriesNamed("Series8").Points();
  ASSERT_EQ(after.size(), response.size());
  for (std::size_t i = 0; i < after.size(); ++i) {
    EXPECT_EQ(after[i].x, response[i].x);
    EXPECT_EQ(after[i].y, response[i].y);
  }
  // -Uзи = 2 V, G = 2 mS of Gmax = 5 mS: U0 = -2 / 0.6 V, the operating point at (-2, 2).
  ASSERT_EQ(SeriesNamed("Series37").Count(), 2u);
  EXPECT_NE(SeriesNamed("Series37").Points()[1].x, markers[1].x);
  EXPECT_EQ(SeriesNamed("Series37").Points()[1].x, -2);
  EXPECT_EQ(SeriesNamed("Series37").Points()[1].y, 2);
  EXPECT_NEAR(SeriesNamed("Series7").Points()[0].x, -2 / 0.6, 1e-12);
}

TEST_F(ConductanceTest, CutOffAtTheFirstGridPointWhenTheCornerIsBelowIt) {
  // Gmax = 999 mS, R = 999 kOhm: Kdc about 90 900, corner near 165 Hz. The response at 1 kHz is
  // already 15.8 dB below K0dB, so fc = 1 kHz and the -3 dB line lies above the whole curve.
  Play("click UpDown30 up 998\nclick UpDown13 up 998");
  EXPECT_EQ(Text("MaskEdit12"), "999");
  EXPECT_EQ(Text("MaskEdit16"), "999");
  const Series& marker = SeriesNamed("Series33");
  ASSERT_EQ(marker.Count(), 1u);
  EXPECT_EQ(marker.Points()[0].x, 1);
  EXPECT_NEAR(marker.Points()[0].y, 96.1706, 1e-4);
  EXPECT_NEAR(SeriesNamed("Series8").Points().front().y, 83.4051, 1e-4);
  const auto& lines = SeriesNamed("Series32").Points();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[1].x, 1);
  EXPECT_EQ(lines[2].x, 1);
  EXPECT_EQ(lines[2].y, SeriesNamed("Series8").Points().back().y);
}

}  // namespace
