#include "circuits/antilog_amp_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "arithmetic_fault.h"

namespace {

TEST(AntilogAmpModel, TenfoldEverySixtyMillivoltsFromRTimesFiveMicroamperes) {
  struct Case {
    AntilogAmpValues values;
    std::size_t points;  // whole part of Uto - Ufrom, plus one
    SeriesPoint first, last;
  };
  const Case cases[] = {
      {{0, 200, 1}, 201, {0, 0.005}, {200, 10.7722}},
      {{100, 200, 10}, 101, {100, 2.3208}, {200, 107.7217}},
      {{-60, 0, 1}, 61, {-60, 0.0005}, {0, 0.005}},
      {{0.5, 3, 1},
       3,
       {0.5, 0.005 * std::pow(10, 0.5 / 60)},
       {2.5, 0.005 * std::pow(10, 2.5 / 60)}},
      // Below 0.1 kOhm, zero and negative values included, R counts as 0.1 kOhm.
      {{0, 200, 0}, 201, {0, 0.0005}, {200, 1.07722}},
      {{0, 200, -5}, 201, {0, 0.0005}, {200, 1.07722}},
      {{0, 200, 0.05}, 201, {0, 0.0005}, {200, 1.07722}},
      {{0, 200, 0.1}, 201, {0, 0.0005}, {200, 1.07722}},
  };
  for (const Case& c : cases) {
    Series series("Series4", {});
    AntilogAmpCurve(c.values, series);
    ASSERT_EQ(series.Count(), c.points) << c.values.Ufrom << ' ' << c.values.R;
    EXPECT_EQ(series.Points().front().x, c.first.x);
    EXPECT_NEAR(series.Points().front().y, c.first.y, 5e-5 * c.first.y);
    EXPECT_EQ(series.Points().back().x, c.last.x);
    EXPECT_NEAR(series.Points().back().y, c.last.y, 5e-5 * c.last.y);
  }
}

TEST(AntilogAmpModel, OverflowsOnlyWhereTheOutputLeavesTheDoubleRange) {
  // The power is held in extended precision: 10^(U/60) passes the double range near 18.5 V, but
  // the output R * 5 uA * 10^(U/60) only at 18634 mV for R = 1 kOhm, 18694 mV for 0.1 kOhm.
  struct Case {
    double R;
    double firstOverflow;
  };
  const Case cases[] = {{1, 18634}, {0.1, 18694}, {0, 18694}};
  for (const Case& c : cases) {
    Series series("Series4", {});
    const double from = c.firstOverflow - 3;
    const auto fault = RunGuarded([&] { AntilogAmpCurve({from, 20000, c.R}, series); });
    EXPECT_EQ(fault, "Floating point overflow") << c.R;
    ASSERT_EQ(series.Count(), 3u) << c.R;
    EXPECT_EQ(series.Points().back().x, c.firstOverflow - 1);
    EXPECT_TRUE(std::isfinite(series.Points().back().y));
  }
}

// Distance in units in the last place between two doubles of the same sign.
std::int64_t UlpsApart(double a, double b) {
  std::int64_t bitsA = 0, bitsB = 0;
  std::memcpy(&bitsA, &a, sizeof a);
  std::memcpy(&bitsB, &b, sizeof b);
  return bitsA > bitsB ? bitsA - bitsB : bitsB - bitsA;
}

TEST(AntilogAmpModel, AgreesWithTheGeneralPowerFunctionToAnUlpFromZeroToOverflow) {
  // The general power function 10^(U / 60) in extended precision, times the scale, rounded to a
  // double: the characteristic's own definition, point by point from far below the smallest
  // double up to the overflow, and for scales from the smallest R to one near the double range.
  const double resistances[] = {1, 0.1, 10, 3.7, 1e300};
  for (const double R : resistances) {
    Series series("Series4", {});
    const auto fault = RunGuarded([&] { AntilogAmpCurve({-20000.5, 20000, R}, series); });
    EXPECT_EQ(fault, "Floating point overflow") << R;
    const double scale = ((std::max(R, 0.1) * 1000) * 5) * 0.000001;
    std::int64_t worst = 0;
    for (const SeriesPoint& point : series.Points()) {
      const double expected = static_cast<double>(powl(10.0L, point.x / 60) * scale);
      worst = std::max(worst, UlpsApart(point.y, expected));
    }
    EXPECT_LE(worst, 1) << R;
    // The first input past the last point overflows by the general power function too.
    const double next = series.Points().back().x + 1;
    EXPECT_TRUE(std::isinf(static_cast<double>(powl(10.0L, next / 60) * scale))) << R;
  }
}

}  // namespace
