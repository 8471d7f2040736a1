#include "circuits/current_source_model.h"

#include <gtest/gtest.h>

#include "arithmetic_fault.h"

namespace {

struct Curves {
  Series current{"Series1", {}};
  Series instability{"Series2", {}};
};

Curves Compute(CurrentSourceValues values) {
  Curves curves;
  CurrentSourceCurves(values, curves.current, curves.instability);
  return curves;
}

int FlatPoints(const Series& current) {
  int flat = 0;
  const double level = current.Points().front().y;
  for (const auto& point : current.Points()) flat += point.y == level;
  return flat;
}

TEST(CurrentSourceModel, FlatPartInWholeMicroamperesThenTheFiniteGainCurrent) {
  struct Case {
    CurrentSourceValues values;
    double flatLevel;  // uA, truncated from the extended-precision product
    int flatPoints;
    double at9k1, at50k;    // uA
    double instabilityEnd;  // per cent at a load change of 98 %
  };
  const Case cases[] = {
      // No input: 1 uA stands in, 10^-6 as a double times 10^6 lies just below 1 and cuts to 0;
      // Rmax = 10 MOhm keeps every load on the flat part.
      {{0, 1, 10}, 0, 491, 0, 0, 97.7849},
      // Rmax = 9 kOhm: 81 flat points from 1 to 9 kOhm, then Uo / (Ro (1 + (1 + Rn/Ro) / K)).
      {{1, 1, 10}, 1000, 81, 497.5124, 163.9344, 30.625},
      {{1, 1, 100000}, 1000, 81, 999.8990, 999.4903, 0.0049},
      // 0.0006 A as a double is 599.99999999999994... uA: the flat part lies at 599.
      {{3, 5, 10}, 599, 107, 599, 285.7143, 10.1196},
  };
  for (const Case& c : cases) {
    const Curves curves = Compute(c.values);
    const auto& current = curves.current.Points();
    const auto& instability = curves.instability.Points();
    ASSERT_EQ(current.size(), 491u);
    ASSERT_EQ(instability.size(), 491u);
    EXPECT_EQ(current.front().x, 1);
    EXPECT_EQ(current.front().y, c.flatLevel) << c.values.Uo;
    EXPECT_EQ(FlatPoints(curves.current), c.flatPoints) << c.values.Uo;
    EXPECT_NEAR(current[81].x, 9.1, 1e-12);
    EXPECT_NEAR(current[81].y, c.at9k1, 5e-5) << c.values.Uo;
    EXPECT_EQ(current.back().x, 50);
    EXPECT_NEAR(current.back().y, c.at50k, 5e-5) << c.values.Uo;
    EXPECT_EQ(instability.front().x, 0);
    EXPECT_EQ(instability.front().y, 0);
    EXPECT_NEAR(instability.back().x, 98, 1e-12);
    EXPECT_NEAR(instability.back().y, c.instabilityEnd, 5e-5) << c.values.Uo;
  }
}

TEST(CurrentSourceModel, OutputLimitAtTheFirstLoadLeavesOnePointFlat) {
  // Uo = 5 V, Ro = 1 kOhm: Rmax = 1 kOhm, the next load is already on the finite-gain curve.
  const Curves curves = Compute({5, 1, 10});
  EXPECT_EQ(curves.current.Points()[0].y, 5000);
  EXPECT_NEAR(curves.current.Points()[1].y, 4132.2314, 5e-5);
}

TEST(CurrentSourceModel, AtTenVoltsAndAboveEveryLoadIsOnTheFiniteGainCurve) {
  const Curves curves = Compute({10, 1, 10});
  // Rmax = 0: I = 10 / (1000 (1 + (1 + 1) / 10)) at 1 kOhm.
  EXPECT_NEAR(curves.current.Points()[0].y, 8333.3333, 5e-5);
}

TEST(CurrentSourceModel, ZeroMidLoadDrawsTheInstabilityAtItsLimitOfZero) {
  // Rmax = -1000 Ohm exactly for these pairs, so Rmid = 0 and Ro / Rmid has no value; the
  // instability tends to 0 from both sides and is drawn flat there, without a fault.
  const CurrentSourceValues pairs[] = {{20, 2, 10}, {15, 3, 10}, {12, 6, 10}, {11, 11, 10}};
  for (const CurrentSourceValues& values : pairs) {
    Curves curves;
    const auto fault =
        RunGuarded([&] { CurrentSourceCurves(values, curves.current, curves.instability); });
    EXPECT_EQ(fault, std::nullopt) << values.Uo;
    ASSERT_EQ(curves.instability.Count(), 491u);
    ASSERT_EQ(curves.current.Count(), 491u);
    for (const auto& point : curves.instability.Points()) EXPECT_EQ(point.y, 0) << values.Uo;
    EXPECT_NEAR(curves.instability.Points().back().x, 98, 1e-12);
    // The current itself is the finite-gain curve throughout, as for any Uo above 10 V.
    const double RoOhm = values.Ro * 1000;
    EXPECT_NEAR(curves.current.Points()[0].y,
                values.Uo / (RoOhm * (1 + (1 + 1000 / RoOhm) / 10)) * 1e6, 1e-6);
  }
}

}  // namespace
