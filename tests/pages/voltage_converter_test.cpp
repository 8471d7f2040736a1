#include "axis_ranges.h"
#include "chart_pixels.h"
#include "page_fixture.h"

namespace {

using VoltageConverterTest = PageTest;

TEST_F(VoltageConverterTest, OutputOfTheBalancedAndUnbalancedConverter) {
  struct Case {
    const char* clicks;        // R1 from the previous case, Uc = 500 mV throughout
    double atCrest, atTrough;  // output at 250 us (u = 500) and 750 us (u = -500), mV
  };
  const Case cases[] = {
      {"click UpDown37 up\nclick UpDown37 down", -5000, 4000},  // R1 = 2: -10u, then -8u
      {"click UpDown37 up 8", -1000, 0},                        // R1 = 10: positive halves only
      {"click UpDown37 up 10", -500, -500},                     // R1 = 20 = 2R: -|u|
  };
  Play("click UpDown14 up 50");
  for (const Case& c : cases) {
    Play(c.clicks);
    const auto& output = SeriesNamed("Series21").Points();
    ASSERT_EQ(output.size(), 2001u) << c.clicks;
    EXPECT_NEAR(output[250].y, c.atCrest, 1e-6) << c.clicks;
    EXPECT_NEAR(output[750].y, c.atTrough, 1e-6) << c.clicks;
    EXPECT_NEAR(SeriesNamed("Series20").Points()[250].y, 500, 1e-9);
  }
  EXPECT_EQ(Text("MaskEdit43"), "20");
}

TEST_F(VoltageConverterTest, LargestSweepIsDrawnWholeWithinThePointBudget) {
  // Uп = 10000 mV first at the default gain, then Ко typed down to just above 99: only the last
  // edit passes the check, and it sweeps to 10 / 99.001 V in steps of 0.1 uV.
  Play("click UpDown29 up 100\nclear MaskEdit11\ntype MaskEdit11 99.001");
  EXPECT_EQ(Text("MaskEdit10"), "10000");
  EXPECT_EQ(Calls("CalcVoltageConverter"), 200 + 1 + 6);
  const Series& characteristic = SeriesNamed("Series9");
  EXPECT_NEAR(static_cast<double>(characteristic.Count()), 1'010'091, 2);
  auto* chart = Main().Registry().Get<Chart>("Chart9");
  EXPECT_NEAR(InsetOf(chart->xAxis, characteristic.MinX(), characteristic.MaxX()).atUpper,
              kCurveInsetPixels, 1);
  EXPECT_NEAR(characteristic.MaxX(), 101'009, 1);
  // The wide chart closes on the ideal line at five times the end of the sweep.
  const SeriesPoint closing = SeriesNamed("Series6").Points().back();
  EXPECT_NEAR(closing.x, 5 * 101'009.1, 1);
  EXPECT_EQ(closing.x, closing.y);
}

TEST_F(VoltageConverterTest, AboveTheCrossingTheCharacteristicIsTheIdealLine) {
  Play("click UpDown29 up 30");
  const auto& characteristic = SeriesNamed("Series9").Points();
  ASSERT_EQ(characteristic.size(), 301u);
  EXPECT_NEAR(characteristic[282].x, 28.2, 1e-9);
  EXPECT_LT(characteristic[282].y, characteristic[282].x);
  for (std::size_t i = 283; i < characteristic.size(); ++i)
    EXPECT_EQ(characteristic[i].y, characteristic[i].x) << i;
}

}  // namespace
