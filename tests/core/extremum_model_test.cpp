#include "circuits/extremum_model.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Curves {
  Series error{"Series5", {}};
  Series input{"Series17", {}};
  Series output{"Series18", {}};
  Series rangeInput{"Series19", {}};

  explicit Curves(ExtremumValues values) {
    ExtremumCurves(values, {error, input, output, rangeInput});
  }
};

TEST(ExtremumModel, OutputFlipsAtTheFirstSamplePastNinetyNinePerCent) {
  struct Case {
    double F;                         // kHz
    std::vector<SeriesPoint> output;  // t in us, mV
  };
  const Case cases[] = {
      // 1 kHz: each flip about 22 us before the extremum at 250, 750, 1250 and 1750 us; the
      // closing point half a microsecond before the first sample past 2 ms.
      {1,
       {{0, 600},
        {227.5, 600},
        {227.5, -600},
        {728.0, -600},
        {728.0, 600},
        {1227.8, 600},
        {1227.8, -600},
        {1727.6, -600},
        {1727.6, 600},
        {2000.1, 600}}},
      // 100 kHz: no sample near the first crest, so the first flip is at the trough.
      {100,
       {{0, 600},
        {7.7, -600},
        {7.7, 600},
        {12.6, 600},
        {12.6, -600},
        {17.5, -600},
        {17.5, 600},
        {19.8, 600}}},
      {200, {{0, 600}, {6.3, 600}, {6.3, -600}, {10.0, 600}}},
      // 999 kHz: samples at 0, 0.7 and 1.4 us only, none past 99 per cent.
      {999, {{0, 600}, {1.6, 600}}},
  };
  for (const Case& c : cases) {
    const Curves curves({1, 0, c.F});
    ASSERT_EQ(curves.output.Count(), c.output.size()) << c.F;
    for (std::size_t i = 0; i < c.output.size(); ++i) {
      EXPECT_NEAR(curves.output.Points()[i].x, c.output[i].x, 1e-6) << c.F << ' ' << i;
      EXPECT_EQ(curves.output.Points()[i].y, c.output[i].y) << c.F << ' ' << i;
    }
  }
}

TEST(ExtremumModel, InputAndItsTenthOverTwoPeriodsInStepsOfSevenTenthsOfAMicrosecond) {
  const Curves curves({7, 0, 1});
  // 2000 us / 0.7 us = 2857.1: samples 0 to 2857.
  ASSERT_EQ(curves.input.Count(), 2858u);
  ASSERT_EQ(curves.rangeInput.Count(), 2858u);
  EXPECT_NEAR(curves.input.Points().back().x, 1999.9, 1e-6);
  for (std::size_t i = 0; i < curves.input.Count(); ++i) {
    EXPECT_NEAR(curves.input.Points()[i].x, 0.7 * static_cast<double>(i), 1e-6);
    EXPECT_NEAR(curves.rangeInput.Points()[i].y, curves.input.Points()[i].y / 10, 1e-12);
  }
  EXPECT_NEAR(curves.input.MaxY(), 7, 1e-3);
  EXPECT_NEAR(curves.input.MinY(), -7, 1e-3);
}

TEST(ExtremumModel, DetectionErrorFallsAsOneOverFourNPlusOne) {
  struct Case {
    double A, S;
    std::vector<double> errors;  // per cent, for n = 0, 0.5, ..., 4.5 (or the first ones)
  };
  const Case cases[] = {
      {1, 0, std::vector<double>(10, 0.0)},
      {1, 100, {29.1232, 9.7077, 5.8246, 4.1605, 3.2359, 2.6476, 2.2402, 1.9415, 1.7131, 1.5328}},
      {1,
       999,
       {153.5112, 51.1704, 30.7022, 21.9302, 17.0568, 13.9556, 11.8086, 10.2341, 9.0301, 8.0795}},
      {10, 100, {9.0229}},
  };
  for (const Case& c : cases) {
    const Curves curves({c.A, c.S, 1});
    ASSERT_EQ(curves.error.Count(), 10u);
    for (std::size_t i = 0; i < c.errors.size(); ++i) {
      EXPECT_EQ(curves.error.Points()[i].x, 0.5 * static_cast<double>(i));
      EXPECT_NEAR(curves.error.Points()[i].y, c.errors[i], 5e-5) << c.A << ' ' << c.S << ' ' << i;
    }
  }
}

}  // namespace
