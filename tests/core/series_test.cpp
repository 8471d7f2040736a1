#include "series.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "arithmetic_fault.h"
#include "point_budget.h"

namespace {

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
  Series::Subscription subscription = series.Subscribe([&] { ++notices; });
  series.Clear();
  for (int i = 0; i < 100; ++i) series.AddXY(i, i);
  EXPECT_EQ(notices, 1);
  subscription.MarkSynchronized();
  series.AddXY(100, 0);
  EXPECT_EQ(notices, 2);
}

// Two listeners, a chart and a change report, each synchronized on its own schedule: each hears
// of the first change after its own synchronizing, none hears after it has gone.
TEST(Series, EachListenerHearsOnItsOwnSchedule) {
  enum Step { AddPoint, SyncFirst, SyncSecond, DropSecond };
  struct Case {
    std::vector<Step> steps;
    int first, second;
  };
  const Case cases[] = {
      {{AddPoint, AddPoint}, 1, 1},
      {{AddPoint, SyncFirst, AddPoint}, 2, 1},
      {{AddPoint, SyncSecond, AddPoint, AddPoint}, 1, 2},
      {{AddPoint, SyncFirst, SyncSecond, AddPoint}, 2, 2},
      {{DropSecond, AddPoint, SyncFirst, AddPoint}, 2, 0},
      {{AddPoint, DropSecond, SyncFirst, AddPoint}, 2, 1},
      {{SyncFirst, SyncSecond, AddPoint}, 1, 1},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    Series series("s", {});
    int first = 0;
    int second = 0;
    Series::Subscription firstHold = series.Subscribe([&] { ++first; });
    Series::Subscription secondHold = series.Subscribe([&] { ++second; });
    double x = 0;
    for (const Step step : cases[i].steps) {
      switch (step) {
        case AddPoint:
          series.AddXY(++x, 0);
          break;
        case SyncFirst:
          firstHold.MarkSynchronized();
          break;
        case SyncSecond:
          secondHold.MarkSynchronized();
          break;
        case DropSecond:
          secondHold = {};
          break;
      }
    }
    EXPECT_EQ(first, cases[i].first) << "case " << i;
    EXPECT_EQ(second, cases[i].second) << "case " << i;
  }
}

TEST(Series, SubscriptionMovedKeepsListeningAndEndsWithItsLastHolder) {
  Series series("s", {});
  int notices = 0;
  std::optional<Series::Subscription> moved;
  {
    Series::Subscription held = series.Subscribe([&] { ++notices; });
    moved.emplace(std::move(held));
  }
  series.AddXY(1, 0);
  EXPECT_EQ(notices, 1);
  moved->MarkSynchronized();
  moved.reset();
  series.AddXY(2, 0);
  EXPECT_EQ(notices, 1);
}

// A copy is a new series that nobody listens to yet.
TEST(Series, ACopyHoldsThePointsAndNoneOfTheListeners) {
  Series series("s", {}, "Uвых(t)");
  int notices = 0;
  Series::Subscription subscription = series.Subscribe([&] { ++notices; });
  series.AddXY(1, 2);
  subscription.MarkSynchronized();
  Series copy = series;
  copy.AddXY(3, 4);
  EXPECT_EQ(notices, 1);
  EXPECT_EQ(copy.Count(), 2u);
  EXPECT_EQ(copy.CurveName(), "Uвых(t)");
  EXPECT_EQ(copy.MaxY(), 4);
  series.AddXY(5, 6);
  EXPECT_EQ(notices, 2);
}

TEST(PointBudget, RefusesRunsOverTwoMillionPoints) {
  EXPECT_TRUE(FitsPointBudget(2e-3, 1e-6));   // 2001 points
  EXPECT_TRUE(FitsPointBudget(0.101, 1e-7));  // about 1,010,000 points
  EXPECT_FALSE(FitsPointBudget(20, 1e-6));    // 20 s in microsteps
  EXPECT_FALSE(FitsPointBudget(std::numeric_limits<double>::infinity(), 1e-6));
  Series series("s", {});
  const auto refused = RunGuarded([&] {
    // The loop tries one point more than the budget. That last addition is refused, yet RunGuarded
    // returns no fault text and the earlier points stay.
    for (int i = 0; i <= static_cast<int>(kPointBudget); ++i) series.AddXY(i, 0);
  });
  EXPECT_EQ(refused, std::nullopt);
  EXPECT_EQ(series.Count(), static_cast<std::size_t>(kPointBudget));
}

}  // namespace
