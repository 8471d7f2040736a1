/*
 * Checks the balanced modulator's R1 stepping and its four curves, the waveform and three spectrum
 * lines. The curve tests share one set of input values and vary R1, the modulation amplitude or
 * the carrier frequency, then compare the drawn points with values worked out by hand or from the
 * product of two cosines. Drawing replaces what a series held before, which the tests that draw
 * twice into the same series rely on.
 */
#include "circuits/balanced_modulator_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

struct BmSeries {
  Series waveform{"Series28", {}};
  Series lowerSide{"Series29", {}};
  Series upperSide{"Series30", {}};
  Series carrier{"Series38", {}};

  void Draw(const BalancedModulatorValues& values, double scale = 1) {
    BalancedModulatorCurves(values, scale, waveform, lowerSide, upperSide, carrier);
  }
};

// Uc1 = 1000 mV, Uc2 = 40 mV, F1 = 100 kHz, F2 = 10 kHz, Roc = 2 kOhm, Uoff = 200 mV:
// B = 0.001 * 2 * 1000 = 2, side lines B * 40 / (2 * 200) = 0.2 V.
BalancedModulatorValues Values(double R1k, double Uc2 = 40) {
  // The values are positional, with R1 in kilohms fifth, between F2 and Roc; the stepping tests
  // below use ohms instead.
  return {1000, Uc2, 100, 10, R1k, 2, 200};
}

// The step is 100 Ohm below 4000 and 2000 Ohm above, so at 4000 itself it depends on the
// direction: down gives 3900, up gives 6000.
TEST(BalancedModulatorModel, R1StepsOnItsGridAndStopsAtItsEnds) {
  struct Case {
    double ohms;
    Arrow arrow;
    double stepped;
  };
  const Case cases[] = {
      {100, Arrow::Up, 200},       {100, Arrow::Down, 100},      {200, Arrow::Down, 100},
      {1900, Arrow::Up, 2000},     {3900, Arrow::Up, 4000},      {4000, Arrow::Down, 3900},
      {4000, Arrow::Up, 6000},     {6000, Arrow::Down, 4000},    {98000, Arrow::Up, 100000},
      {100000, Arrow::Up, 100000}, {100000, Arrow::Down, 98000},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SteppedR1(c.ohms, c.arrow), c.stepped)
        << c.ohms << (c.arrow == Arrow::Up ? " up" : " down");
  }
}

TEST(BalancedModulatorModel, R1GridHoldsEightyEightValuesEitherWay) {
  std::vector<double> up{100};
  // The walk ends when a step returns its own argument, so it relies on the grid stopping at its
  // ends.
  while (SteppedR1(up.back(), Arrow::Up) != up.back())
    up.push_back(SteppedR1(up.back(), Arrow::Up));
  std::vector<double> down{100000};
  while (SteppedR1(down.back(), Arrow::Down) != down.back())
    down.push_back(SteppedR1(down.back(), Arrow::Down));
  ASSERT_EQ(up.size(), 88u);  // 39 fine values 100 ... 3900, 49 coarse 4000 ... 100000
  EXPECT_EQ(up[38], 3900);
  EXPECT_EQ(up[39], 4000);
  EXPECT_EQ(up.back(), 100000);
  // Equality with the reversed downward walk shows that both directions visit the same values.
  EXPECT_EQ(std::vector<double>(down.rbegin(), down.rend()), up);
}

TEST(BalancedModulatorModel, CarrierLineFollowsR1AndCancelsAtTwoKilohms) {
  struct Case {
    double R1k;
    // The height is the magnitude |0.5 - 1 / R1k| * B with B = 2, so it is positive on both sides
    // of the balance: 1 kOhm gives |0.5 - 1| * 2 = 1.
    double carrierHeight;
  };
  const Case cases[] = {
      {0.1, 9.5 * 2},  // 0.5 - 10 = -9.5 mS: the carrier dominates
      {2, 0},          // balance: 0.5 - 0.5
      {4, 0.25 * 2},   // above the balance the carrier term turns positive
      {1, 0.5 * 2},
  };
  for (const Case& c : cases) {
    BmSeries series;
    series.Draw(Values(c.R1k));
    const std::pair<const Series*, SeriesPoint> tops[] = {
        {&series.lowerSide, {90, 0.2}},
        {&series.upperSide, {110, 0.2}},
        {&series.carrier, {100, c.carrierHeight}},
    };
    for (const auto& [line, top] : tops) {
      // Each line is a foot at zero and a top. At balance the carrier keeps both points, with the
      // top at zero too, rather than becoming empty.
      ASSERT_EQ(line->Count(), 2u) << c.R1k;
      EXPECT_EQ(line->Points()[0].x, top.x);
      EXPECT_EQ(line->Points()[0].y, 0);
      EXPECT_EQ(line->Points()[1].x, top.x);
      EXPECT_NEAR(line->Points()[1].y, top.y, 1e-12) << c.R1k << ' ' << line->Name();
    }
  }
}

TEST(BalancedModulatorModel, AtBalanceTheWaveformIsTheProductOfTheTwoCosines) {
  BmSeries series;
  series.Draw(Values(2));
  ASSERT_EQ(series.waveform.Count(), 101u);
  for (const SeriesPoint& point : series.waveform.Points()) {
    const double t = point.x / 1e6;
    const double product =
        std::cos(2 * std::numbers::pi * 10'000 * t) * std::cos(2 * std::numbers::pi * 100'000 * t);
    // The amplitude 2 * 40 / 200 = 0.4 splits into two cosines of 0.2 at 90 and 110 kHz, the
    // heights of the side lines.
    EXPECT_NEAR(point.y, -2 * (40.0 / 200) * product, 1e-12) << point.x;
  }
  // The envelope touches zero twice a modulation period, at 25 and 75 us.
  EXPECT_NEAR(series.waveform.Points()[25].y, 0, 1e-12);
  // The carrier cosine is -1 at both instants, after 2.5 and 7.5 periods, so the zero comes from
  // the modulation factor alone.
  EXPECT_NEAR(series.waveform.Points()[75].y, 0, 1e-12);

  // At balance without modulation neither term is left, so the curve is exactly zero.
  series.Draw(Values(2, 0));
  for (const SeriesPoint& point : series.waveform.Points()) EXPECT_EQ(point.y, 0) << point.x;
}

TEST(BalancedModulatorModel, CarrierBelowTheModulationLeavesTheSpectrumEmpty) {
  BmSeries series;
  // This first draw fills the spectrum lines, so finding them empty later proves that they were
  // cleared.
  series.Draw(Values(0.1));
  BalancedModulatorValues below = Values(0.1);
  // 9 kHz lies under F2 = 10 kHz, which would put the lower side line at -1 kHz.
  below.F1 = 9;
  series.Draw(below, 2);
  // Scale 2 gives 201 points; appending to the first draw's 101 would give 302.
  EXPECT_EQ(series.waveform.Count(), 201u);
  EXPECT_TRUE(series.lowerSide.Empty());
  EXPECT_TRUE(series.upperSide.Empty());
  EXPECT_TRUE(series.carrier.Empty());
}

}  // namespace
