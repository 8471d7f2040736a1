/*
 * Checks the curve that LogAmpCurve adds to a series for an input range in millivolts: 60 *
 * log10(x / 1000), sampled every 9 mV from the lower end.
 */
#include "circuits/log_amp_model.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(LogAmpModel, NineMillivoltStepsUpToTheLastOneWithinTheRange) {
  struct Case {
    double Ufrom, Uto;
    // For 1 to 999, 998 / 9 is 110.9, so there are 111 points and the last lies at 1 + 9 * 110 =
    // 991.
    std::size_t points;  // whole part of (Uto - Ufrom) / 9, plus one
    SeriesPoint first, last;
  };
  const Case cases[] = {
      {1, 10, 2, {1, -180}, {10, -120}},
      {1, 100, 12, {1, -180}, {100, -60}},
      {1, 990, 110, {1, -180}, {982, 60 * std::log10(0.982)}},
      {1, 999, 111, {1, -180}, {991, -0.2356}},  // no point at 999 mV
      {999, 1000, 1, {999, 60 * std::log10(0.999)}, {999, 60 * std::log10(0.999)}},
  };
  for (const Case& c : cases) {
    Series series("Series3", {});
    LogAmpCurve({c.Ufrom, c.Uto}, series);
    ASSERT_EQ(series.Count(), c.points) << c.Uto;
    EXPECT_EQ(series.Points().front().x, c.first.x);
    EXPECT_NEAR(series.Points().front().y, c.first.y, 1e-9);
    EXPECT_EQ(series.Points().back().x, c.last.x);
    // The tolerance is this wide because -0.2356 is written to four decimals.
    EXPECT_NEAR(series.Points().back().y, c.last.y, 5e-5);
  }
}

TEST(LogAmpModel, SixtyMillivoltsPerDecadeThroughZeroAtOneVolt) {
  Series series("Series3", {});
  LogAmpCurve({1, 1000}, series);
  // 1 + 9k passes 10, 100 and 1000 mV exactly: k = 1, 11, 111.
  const auto& points = series.Points();
  // Index k holds 1 + 9k mV, so points[1] is 10 mV, two decades below one volt: -120.
  EXPECT_EQ(points[1].y, -120);
  EXPECT_EQ(points[11].y, -60);
  EXPECT_EQ(points[111].x, 1000);
  EXPECT_EQ(points[111].y, 0);
}

}  // namespace
