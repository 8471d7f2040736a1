#include "circuits/voltage_converter_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "arithmetic_fault.h"
#include "point_budget.h"

namespace {

struct Characteristic {
  Series wide{"Series6", {}};
  Series characteristic{"Series9", {}};
};

Characteristic Sweep(double Up, double Ko) {
  Characteristic curves;
  ConverterCharacteristic({Up, Ko}, curves.wide, curves.characteristic);
  return curves;
}

double Exponential(double microvolts, double Ko) {
  return std::exp(2 * Ko * microvolts * 1e-6) / 10;
}

TEST(VoltageConverterModel, ZeroSweepGivesTheZeroInputPointAndTheClosingPoint) {
  const Characteristic curves = Sweep(0, 100000);
  ASSERT_EQ(curves.characteristic.Count(), 1u);
  EXPECT_EQ(curves.characteristic.Points()[0].x, 0);
  EXPECT_DOUBLE_EQ(curves.characteristic.Points()[0].y, 0.1);
  ASSERT_EQ(curves.wide.Count(), 2u);
  // The closing point sits at five times the first input beyond the sweep, 0.1 uV.
  EXPECT_DOUBLE_EQ(curves.wide.Points()[1].x, 0.5);
  EXPECT_DOUBLE_EQ(curves.wide.Points()[1].y, 0.5);
}

TEST(VoltageConverterModel, BelowTheCrossingBothChartsTakeTheExponential) {
  // Up = 100 mV, Ko = 100000: the sweep ends at 1 uV, eleven steps of 0.1 uV.
  const Characteristic curves = Sweep(100, 100000);
  ASSERT_EQ(curves.characteristic.Count(), 11u);
  ASSERT_EQ(curves.wide.Count(), 12u);
  for (std::size_t i = 0; i < 11; ++i) {
    const SeriesPoint point = curves.characteristic.Points()[i];
    EXPECT_NEAR(point.x, 0.1 * static_cast<double>(i), 1e-9);
    EXPECT_NEAR(point.y, Exponential(point.x, 100000), 1e-12);
    EXPECT_EQ(curves.wide.Points()[i].x, point.x);
    EXPECT_EQ(curves.wide.Points()[i].y, point.y);
  }
  EXPECT_NEAR(curves.characteristic.Points().back().y, 0.1221, 5e-5);  // e^0.2 / 10
  EXPECT_NEAR(curves.wide.Points().back().x, 5.5, 1e-9);
  EXPECT_NEAR(curves.wide.Points().back().y, 5.5, 1e-9);
}

TEST(VoltageConverterModel, AboveTheCrossingTheCharacteristicFollowsTheIdealLine) {
  // Ko = 100000: e^(0.2 * X) / 10 crosses X between 28.2 and 28.3 uV; the sweep ends at 30 uV.
  const Characteristic curves = Sweep(3000, 100000);
  ASSERT_EQ(curves.characteristic.Count(), 301u);
  const auto& points = curves.characteristic.Points();
  EXPECT_NEAR(points[282].x, 28.2, 1e-9);
  EXPECT_NEAR(points[282].y, Exponential(28.2, 100000), 1e-9);
  EXPECT_LT(points[282].y, 28.2);
  EXPECT_NEAR(points[283].x, 28.3, 1e-9);
  EXPECT_EQ(points[283].y, points[283].x);
  EXPECT_NEAR(points.back().x, 30, 1e-9);
  EXPECT_EQ(points.back().y, points.back().x);

  // The wide chart keeps the exponential part and closes at five times 30.1 uV.
  ASSERT_EQ(curves.wide.Count(), 284u);
  EXPECT_NEAR(curves.wide.Points()[282].x, 28.2, 1e-9);
  EXPECT_NEAR(curves.wide.Points()[283].x, 150.5, 1e-6);
  EXPECT_NEAR(curves.wide.Points()[283].y, 150.5, 1e-6);
}

TEST(VoltageConverterModel, LargestSweepFitsThePointBudget) {
  // Ko just above 99 and Up = 10000 mV sweep to 10 / 99 V: about 1,010,100 steps of 0.1 uV.
  const Characteristic curves = Sweep(10000, 99.001);
  EXPECT_NEAR(static_cast<double>(curves.characteristic.Count()), 1'010'091, 2);
  EXPECT_LT(static_cast<double>(curves.characteristic.Count()), kPointBudget);
  EXPECT_LE(curves.wide.Count(), curves.characteristic.Count() + 1);
}

TEST(VoltageConverterModel, UntestedSweepPointsLeaveAFaultToTheNextTest) {
  // The sweep stores its points without the flag test; a fault there would still end the routine
  // at the next tested point, with the points stored so far kept.
  Series series("Series6", {});
  volatile double zero = 0;
  const auto fault = RunGuarded([&] {
    series.Clear();
    series.AddXYUntested(1, 1 / zero);
    series.AddXY(2, 2);
  });
  EXPECT_EQ(fault, "Floating point division by zero");
  EXPECT_EQ(series.Count(), 1u);
}

TEST(VoltageConverterModel, WaveformsOfTheBalancedAndUnbalancedConverter) {
  struct Case {
    double Uc, R1;
    std::function<double(double)> output;  // output for an input u, mV
  };
  const Case cases[] = {
      {0, 2, [](double) { return 0.0; }},
      {500, 20, [](double u) { return -std::fabs(u); }},             // R1 = 2R: full wave
      {500, 10, [](double u) { return u >= 0 ? -2 * u : 0.0; }},     // only positive halves
      {500, 2, [](double u) { return u >= 0 ? -10 * u : -8 * u; }},  // start value
      {990, 100, [](double u) { return u >= 0 ? -0.2 * u : 1.8 * u; }},
  };
  for (const Case& c : cases) {
    Series input("Series20", {});
    Series output("Series21", {});
    ConverterWaveforms({c.Uc, c.R1}, input, output);
    ASSERT_EQ(input.Count(), 2001u) << c.R1;
    ASSERT_EQ(output.Count(), 2001u) << c.R1;
    EXPECT_NEAR(input.Points().back().x, 2000, 1e-6);
    // A quarter period in, the input is at its crest; three quarters in, at its trough.
    EXPECT_NEAR(input.Points()[250].y, c.Uc, 1e-9 * (c.Uc + 1));
    EXPECT_NEAR(input.Points()[750].y, -c.Uc, 1e-9 * (c.Uc + 1));
    for (std::size_t i = 0; i < input.Count(); ++i) {
      EXPECT_EQ(output.Points()[i].x, input.Points()[i].x);
      EXPECT_NEAR(output.Points()[i].y, c.output(input.Points()[i].y), 1e-9) << c.R1 << ' ' << i;
    }
  }
}

}  // namespace
