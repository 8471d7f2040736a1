#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "arithmetic_fault.h"
#include "point_budget.h"
#include "series.h"
#include "spinner_rule.h"

namespace {

struct SpinnerCase {
  SpinnerSettings spinner;
  Arrow arrow;
  std::optional<std::string_view> typed;
  std::optional<int> moved;
};

TEST(SpinnerRule, ClampsAndRefusesMovesAtTheLimits) {
  const SpinnerCase cases[] = {
      {{0, 999, 1, 0}, Arrow::Up, {}, 1},
      {{0, 999, 1, 0}, Arrow::Down, {}, std::nullopt},  // down at Min does nothing
      {{1, 100, 1, 100}, Arrow::Up, {}, std::nullopt},  // up at Max does nothing
      {{0, 999, 10, 990}, Arrow::Up, {}, 999},          // stops at Max
      {{0, 999, 10, 5}, Arrow::Down, {}, 0},            // stops at Min
      {{0, 10000, 100, 9950}, Arrow::Up, {}, 10000},
      // An editable associate's whole number is adopted first.
      {{1, 999, 1, 1}, Arrow::Up, "50", 51},
      {{1, 999, 1, 1}, Arrow::Up, "2.5", 2},   // not whole: moves from last position
      {{1, 999, 1, 1}, Arrow::Up, "5000", 2},  // out of range: last position
      {{1, 999, 1, 1}, Arrow::Up, "", 2},
      {{1, 999, 1, 1}, Arrow::Up, " 7", 2},
      {{1, 999, 1, 1}, Arrow::Up, "999", std::nullopt},  // adopted at Max: cannot move
      {{1, 10, 1, 3}, Arrow::Down, "1", std::nullopt},
      {{1, 999, 1, 1}, Arrow::Down, "50", 49},
  };
  for (const SpinnerCase& c : cases) {
    EXPECT_EQ(SpinnerClick(c.spinner, c.arrow, c.typed), c.moved)
        << c.spinner.position << ' ' << (c.typed ? *c.typed : "-");
  }
}

TEST(SpinnerRule, AdoptsAWholeNumberWithinItsLimitsAndKeepsItWhenItCannotMove) {
  struct Case {
    SpinnerSettings spinner;
    std::string_view typed;
    int adopted;
  };
  const Case cases[] = {
      {{1, 999, 1, 1}, "999", 999},     // adopted at Max: kept though the up click cannot move
      {{1, 999, 1, 999}, "1000", 999},  // beyond Max: the last position, not the start one
      {{1, 999, 1, 999}, "0", 999},     // below Min
      {{1, 999, 1, 40}, "2.5", 40},    {{1, 999, 1, 40}, "", 40},
      {{1, 999, 1, 40}, "12 ", 40},    {{0, 200, 10, 40}, "0", 0},
  };
  for (const Case& c : cases) {
    const int adopted = AdoptedPosition(c.spinner, c.typed);
    EXPECT_EQ(adopted, c.adopted) << c.typed;
    SpinnerSettings afterwards = c.spinner;
    afterwards.position = adopted;
    EXPECT_EQ(SpinnerClick(afterwards, Arrow::Up), SpinnerClick(c.spinner, Arrow::Up, c.typed))
        << c.typed;
  }
}

TEST(Series, KeepsPointsInXOrder) {
  Series series("s", {});
  const SeriesPoint added[] = {{1, 10}, {3, 30}, {2, 20}, {2, 21}, {0, 0}, {3, 31}};
  for (const auto& point : added) series.AddXY(point.x, point.y);
  // A point goes after the last point whose x is less than or equal to its own.
  const SeriesPoint expected[] = {{0, 0}, {1, 10}, {2, 20}, {2, 21}, {3, 30}, {3, 31}};
  ASSERT_EQ(series.Count(), std::size(expected));
  for (std::size_t i = 0; i < series.Count(); ++i) {
    EXPECT_EQ(series.Points()[i].x, expected[i].x);
    EXPECT_EQ(series.Points()[i].y, expected[i].y);
  }
  EXPECT_EQ(series.MinX(), 0);
  EXPECT_EQ(series.MaxY(), 31);
  series.Clear();
  EXPECT_TRUE(series.Empty());
}

TEST(Series, NotifiesOnceUntilSynchronized) {
  Series series("s", {});
  int notices = 0;
  series.SetChangeListener([&] { ++notices; });
  series.Clear();
  for (int i = 0; i < 100; ++i) series.AddXY(i, i);
  EXPECT_EQ(notices, 1);
  series.MarkSynchronized();
  series.AddXY(100, 0);
  EXPECT_EQ(notices, 2);
}

TEST(ArithmeticFault, EndsTheRoutineKeepingPointsAddedBefore) {
  Series series("s", {});
  volatile double zero = 0;
  struct Case {
    double (*fault)(double);
    const char* text;
  };
  const Case cases[] = {
      {[](double z) { return 1 / z; }, "Floating point division by zero"},
      {[](double z) { return std::sqrt(z - 1); }, "Invalid floating point operation"},
      {[](double z) { return std::exp(z + 1000); }, "Floating point overflow"},
      // The infinity of the first fault meets a zero or another infinity before the guard looks:
      // the first fault names the message.
      {[](double z) { return z * std::exp(z + 1000); }, "Floating point overflow"},
      {[](double z) { return std::exp(z + 1000) - std::exp(z + 1001); }, "Floating point overflow"},
      {[](double z) { return z * (1 / z); }, "Floating point division by zero"},
      {[](double z) { return 1 / z - 1 / z; }, "Floating point division by zero"},
  };
  for (const Case& c : cases) {
    bool reachedAfterFault = false;
    const auto fault = RunGuarded([&] {
      series.Clear();
      series.AddXY(0, 1);
      const double bad = c.fault(zero);
      series.AddXY(1, bad);
      reachedAfterFault = true;
    });
    ASSERT_TRUE(fault.has_value());
    EXPECT_EQ(*fault, c.text);
    EXPECT_FALSE(reachedAfterFault);
    EXPECT_EQ(series.Count(), 1u);
  }
}

TEST(ArithmeticFault, FaultBeforeClearKeepsTheCurve) {
  Series series("s", {});
  series.AddXY(1, 1);
  volatile double huge = 1e308;
  const auto fault = RunGuarded([&] {
    const double overflowed = huge * 10;
    series.Clear();
    series.AddXY(overflowed, 0);
  });
  EXPECT_EQ(fault, "Floating point overflow");
  EXPECT_EQ(series.Count(), 1u);
}

TEST(ArithmeticFault, UnderflowAndCleanRunsAreSilent) {
  volatile double tiny = 1e-300;
  EXPECT_EQ(RunGuarded([&] { (void)(tiny * tiny); }), std::nullopt);
  EXPECT_EQ(RunGuarded([] {}), std::nullopt);
}

TEST(PointBudget, RefusesRunsOverTwoMillionPoints) {
  EXPECT_TRUE(FitsPointBudget(2e-3, 1e-6));   // 2001 points
  EXPECT_TRUE(FitsPointBudget(0.101, 1e-7));  // about 1,010,000 points
  EXPECT_FALSE(FitsPointBudget(20, 1e-6));    // 20 s in microsteps
  EXPECT_FALSE(FitsPointBudget(std::numeric_limits<double>::infinity(), 1e-6));
  Series series("s", {});
  const auto refused = RunGuarded([&] {
    for (int i = 0; i <= static_cast<int>(kPointBudget); ++i) series.AddXY(i, 0);
  });
  EXPECT_EQ(refused, std::nullopt);
  EXPECT_EQ(series.Count(), static_cast<std::size_t>(kPointBudget));
}

}  // namespace
