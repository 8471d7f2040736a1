/*
 * Checks the curves of the amplitude modulator against values worked out by hand from its
 * formulas: the sampling of the waveform, its envelope, the three spectrum lines and the behaviour
 * at the limits. The tests start from one set of inputs and change single values. Where a test
 * draws twice into the same series, the second result also shows that the earlier points were
 * removed.
 */
#include "circuits/am_modulator_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "arithmetic_fault.h"

namespace {

// Holds the four output series in the order AmModulatorCurves takes them. They outlive a Draw
// call, so a second call meets the points of the first.
struct AmSeries {
  Series waveform{"Series22", {}};
  Series lowerSide{"Series23", {}};
  Series carrier{"Series24", {}};
  Series upperSide{"Series25", {}};

  void Draw(const AmModulatorValues& values, double scale = 1) {
    AmModulatorCurves(values, scale, waveform, lowerSide, carrier, upperSide);
  }
};

// Uc1 = 1000 mV, Uc2 = 50 mV, F1 = 100 kHz, F2 = 10 kHz, Gmax = 2 mS, R = 3 kOhm, Uoff = 200 mV:
// A = 2 * 3 * 1 V / 2 = 3 V, m = -2 * 50 / 200 = -0.5, side lines 3 * 50 / 200 = 0.75 V.
constexpr AmModulatorValues kModulated{1000, 50, 100, 10, 2, 3, 200};

// The time shown is scale / F2 in steps of 1 us, both ends included where they fall on a step. At
// 10 kHz one period is 100 us, hence 101 points; at 999 kHz and scale 2 it is 2.002 us, hence
// points at 0, 1 and 2 us.
TEST(AmModulatorModel, SamplesEveryMicrosecondOverScalePeriodsOfTheModulation) {
  struct Case {
    double F2;
    double scale;
    std::size_t points;
    double lastMicroseconds;
  };
  const Case cases[] = {
      {10, 1, 101, 100},                   // 0 ... 100 us
      {10, 2, 201, 200},  {999, 1, 2, 1},  // 1.001 us: t = 0 and 1 us
      {999, 2, 3, 2},     {100, 1, 11, 10},
      {1, 1, 1000, 999},  // a thousand added microseconds land just above 1 ms
      {1, 2, 2001, 2000},
  };
  for (const Case& c : cases) {
    AmSeries series;
    AmModulatorValues values = kModulated;
    values.F2 = c.F2;
    series.Draw(values, c.scale);
    // Fatal on a mismatch, because front and back below must not be called on an empty list.
    ASSERT_EQ(series.waveform.Count(), c.points) << c.F2 << " kHz x" << c.scale;
    EXPECT_EQ(series.waveform.Points().front().x, 0);
    // The first time is exactly 0, but the last is a sum of many small steps and needs a
    // tolerance.
    EXPECT_NEAR(series.waveform.Points().back().x, c.lastMicroseconds, 1e-6) << c.F2;
  }
}

TEST(AmModulatorModel, WaveformIsTheCarrierUnderTheConductanceEnvelope) {
  AmSeries series;
  series.Draw(kModulated);
  for (const SeriesPoint& point : series.waveform.Points()) {
    // The x values are microseconds and the frequencies below are in hertz, so time is turned into
    // seconds.
    const double t = point.x / 1e6;
    const double envelope = 1 - 0.5 * std::cos(2 * std::numbers::pi * 10'000 * t);
    EXPECT_NEAR(point.y, -3 * envelope * std::cos(2 * std::numbers::pi * 100'000 * t), 1e-9)
        << point.x;
  }
  // At t = 0 the envelope is at its narrowest, 3 * (1 - 0.5); half a period later at its widest.
  EXPECT_NEAR(series.waveform.Points()[0].y, -1.5, 1e-12);
  // Point 50 is t = 50 us. The carrier has made five whole periods, so its cosine is 1; the
  // modulation has made half of one, so the envelope is 1 + 0.5 and the output -3 * 1.5.
  EXPECT_NEAR(series.waveform.Points()[50].y, -4.5, 1e-9);
}

TEST(AmModulatorModel, SpectrumIsTheCarrierAndTwoSideLinesAsVerticalSegments) {
  // The side height is A * Uc2 / Uoff, for instance 3 * 150 / 200 = 2.25 V. The start values have
  // Uc1 = 0, so A and all three heights are 0, yet the lines are still drawn.
  struct Case {
    const char* what;
    AmModulatorValues values;
    double sideHeight;
    double carrierHeight;
  };
  const Case cases[] = {
      {"modulated", kModulated, 0.75, 3},
      {"no modulating signal", {1000, 0, 100, 10, 2, 3, 200}, 0, 3},
      // Uc2 above Uoff / 2 over-modulates: the side lines outgrow A / 2.
      {"over-modulated", {1000, 150, 100, 10, 2, 3, 200}, 2.25, 3},
      {"start values, Uoff = 2", {0, 0, 1, 1, 1, 1, 2}, 0, 0},
  };
  for (const Case& c : cases) {
    AmSeries series;
    series.Draw(c.values);
    const double F1 = c.values.F1;
    const double F2 = c.values.F2;
    // Each line has two points at one x, the foot at 0 and the top at its height. For the first
    // case they stand at 90, 100 and 110 kHz.
    const std::pair<const Series*, SeriesPoint> tops[] = {
        {&series.lowerSide, {F1 - F2, c.sideHeight}},
        {&series.carrier, {F1, c.carrierHeight}},
        {&series.upperSide, {F1 + F2, c.sideHeight}},
    };
    for (const auto& [line, top] : tops) {
      ASSERT_EQ(line->Count(), 2u) << c.what;
      EXPECT_EQ(line->Points()[0].x, top.x) << c.what;
      EXPECT_EQ(line->Points()[0].y, 0) << c.what;
      EXPECT_EQ(line->Points()[1].x, top.x) << c.what;
      EXPECT_DOUBLE_EQ(line->Points()[1].y, top.y) << c.what << ' ' << line->Name();
    }
  }
}

// With F1 = 5 and F2 = 10 the lower side line would fall at -5 kHz, and all three lines are left
// out while the waveform keeps its 101 points. Equal frequencies are still drawn.
TEST(AmModulatorModel, CarrierBelowTheModulationLeavesTheSpectrumEmpty) {
  AmSeries series;
  series.Draw(kModulated);
  AmModulatorValues below = kModulated;
  below.F1 = 5;
  series.Draw(below);
  EXPECT_EQ(series.waveform.Count(), 101u);
  EXPECT_TRUE(series.lowerSide.Empty());
  EXPECT_TRUE(series.carrier.Empty());
  EXPECT_TRUE(series.upperSide.Empty());

  AmModulatorValues equal = kModulated;
  equal.F1 = 10;
  series.Draw(equal);
  EXPECT_EQ(series.lowerSide.Points()[0].x, 0);  // the lower side line stands at 0 kHz
}

TEST(AmModulatorModel, ExtremeCutOffOverflowsAfterTheSeriesAreCleared) {
  AmSeries series;
  // Fills the series first; otherwise their emptiness at the end would not prove that clearing
  // comes before the fault.
  series.Draw(kModulated);
  AmModulatorValues extreme = kModulated;
  extreme.Uoff = 1e-307;  // m = -2 * 50 / 1e-307 leaves the double range
  const auto fault = RunGuarded([&] { series.Draw(extreme); });
  ASSERT_TRUE(fault.has_value());
  EXPECT_EQ(*fault, "Floating point overflow");
  EXPECT_TRUE(series.waveform.Empty());
  EXPECT_TRUE(series.upperSide.Empty());
}

}  // namespace
