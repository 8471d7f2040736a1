#include "circuits/comparator_model.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

#include "arithmetic_fault.h"
#include "circuit_math.h"

namespace {

struct Curves {
  Series input{"Series14", {}};
  Series output{"Series15", {}};
  Series reference{"Series16", {}};
};

TEST(ComparatorModel, PassCountsFollowTheAccumulatedMicrosecond) {
  // Two periods in steps of 1 us summed into t: where the sum lands just above 2 / f the last
  // pass is lost (2 kHz: no point at 1000 us).
  const int passes[] = {2001, 1000, 667, 500, 400, 334, 286, 251, 223, 201};
  for (int F = 1; F <= 10; ++F) {
    Curves curves;
    ComparatorCurves({0, 0, static_cast<double>(F)}, curves.input, curves.output, curves.reference);
    const std::size_t expected = passes[F - 1];
    EXPECT_EQ(curves.input.Count(), expected) << F;
    EXPECT_EQ(curves.reference.Count(), expected) << F;
    EXPECT_EQ(curves.output.Count(), expected + 1) << F;
  }
}

TEST(ComparatorModel, OutputSaturatesNegativeWhileTheInputExceedsTheReference) {
  struct Case {
    double Uc, Eop;
    double atCrest, atTrough;  // output at 250 us and 750 us of a 1 kHz sine
  };
  const Case cases[] = {
      {0, 0, 15, 15},       // u = 0 is not above a reference of 0
      {5, 5, 15, 15},       // the crest only reaches the reference
      {5, 999, 15, 15},     // Uc <= Eop: +15 V throughout
      {5, 0, -15, 15},      // positive half-waves above a zero reference
      {999, 998, -15, 15},  // a reference just under the amplitude leaves a sliver at the crest
  };
  for (const Case& c : cases) {
    Curves curves;
    ComparatorCurves({c.Uc, c.Eop, 1}, curves.input, curves.output, curves.reference);
    const auto& output = curves.output.Points();
    // The first output point is the starting (0, 15); pass k sits at index k + 1.
    EXPECT_EQ(output[1 + 250].y, c.atCrest) << c.Uc << ' ' << c.Eop;
    EXPECT_EQ(output[1 + 750].y, c.atTrough) << c.Uc << ' ' << c.Eop;
    EXPECT_EQ(output[1].y, 15) << "at t = 0 the input is 0";
  }
}

TEST(ComparatorModel, CrestsOnlyWhenTheReferenceIsBetweenZeroAndTheAmplitude) {
  Curves curves;
  ComparatorCurves({10, 5, 1}, curves.input, curves.output, curves.reference);
  const auto& output = curves.output.Points();
  const auto& input = curves.input.Points();
  ASSERT_EQ(output.size(), input.size() + 1);
  EXPECT_EQ(output[0].x, 0);
  EXPECT_EQ(output[0].y, 15);
  for (std::size_t i = 0; i < input.size(); ++i) {
    EXPECT_EQ(output[i + 1].x, input[i].x);
    EXPECT_EQ(output[i + 1].y, input[i].y > 5 ? -15 : 15) << input[i].x;
  }
  // sin > 1/2 from 1/12 to 5/12 of a period: 83.3 to 416.7 us, 333 samples in each period.
  int negative = 0;
  for (const auto& point : output) negative += point.y == -15;
  EXPECT_EQ(negative, 2 * 333);
  for (const auto& point : curves.reference.Points()) EXPECT_EQ(point.y, 5);
}

TEST(ComparatorModel, NegativeFrequencyLeavesOnlyTheStartingPoint) {
  Curves curves;
  ComparatorCurves({10, 0, -1}, curves.input, curves.output, curves.reference);
  EXPECT_TRUE(curves.input.Empty());
  EXPECT_TRUE(curves.reference.Empty());
  ASSERT_EQ(curves.output.Count(), 1u);
  EXPECT_EQ(curves.output.Points()[0].y, 15);
}

// A frequency whose loop bound 2 / f is no finite number faults at the loop's first test: the
// series were cleared and the output holds only its starting point.
TEST(ComparatorModel, AFrequencyWithoutAFiniteSpanFaultsAtTheFirstLoopTest) {
  const struct {
    double F;
    const char* fault;
  } cases[] = {
      {0, "Floating point division by zero"},
      {-0.0, "Floating point division by zero"},
      {1e-320, "Floating point overflow"},  // 2 / f beyond the double range
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.F);
    EXPECT_FALSE(ComparatorSpanIsFinite(c.F));
    Curves curves;
    curves.input.AddXY(1, 1);
    curves.reference.AddXY(1, 1);
    curves.output.AddXY(1, 1);
    const auto fault = RunGuarded([&] {
      ComparatorCurves({5, 0, c.F}, curves.input, curves.output, curves.reference);
    });
    ASSERT_TRUE(fault.has_value());
    EXPECT_EQ(*fault, c.fault);
    EXPECT_TRUE(curves.input.Empty());
    EXPECT_TRUE(curves.reference.Empty());
    ASSERT_EQ(curves.output.Count(), 1u);
    EXPECT_EQ(curves.output.Points()[0].x, 0);
    EXPECT_EQ(curves.output.Points()[0].y, 15);
  }
  EXPECT_TRUE(ComparatorSpanIsFinite(1e-300));
  EXPECT_TRUE(ComparatorSpanIsFinite(-1));
}

// The curves as the plain loop draws them with the library's sinl at every pass, to compare the
// routine's output with bit for bit.
std::vector<SeriesPoint> ReferenceInput(ComparatorValues values, std::vector<SeriesPoint>& output) {
  std::vector<SeriesPoint> input;
  output = {{0, 15}};
  const double f = values.F * 1000;
  for (double t = 0; 2 / f >= t; t += 0.000001) {
    const long double u = values.Uc * Sine(kTwoPi * f * t);
    input.push_back({t * 1000000, static_cast<double>(u)});
    output.push_back({t * 1000000, u > values.Eop ? -15.0 : 15.0});
  }
  return input;
}

void ExpectSameBits(const std::vector<SeriesPoint>& actual,
                    const std::vector<SeriesPoint>& expected, double F) {
  ASSERT_EQ(actual.size(), expected.size()) << F;
  for (std::size_t i = 0; i < actual.size(); ++i) {
    ASSERT_EQ(std::bit_cast<std::uint64_t>(actual[i].x),
              std::bit_cast<std::uint64_t>(expected[i].x))
        << F << ' ' << i;
    ASSERT_EQ(std::bit_cast<std::uint64_t>(actual[i].y),
              std::bit_cast<std::uint64_t>(expected[i].y))
        << F << ' ' << i;
  }
}

TEST(ComparatorModel, CurvesAreThoseOfTheLibrarySineToTheBit) {
  // The spinner's frequencies, fractions, and the largest typed run under the point budget.
  const ComparatorValues cases[] = {
      {999, 500, 1}, {999, 0, 7}, {0, 0, 3}, {5, 5, 2.5}, {999, 998, 0.37}, {1, 0, 0.0031},
  };
  for (const ComparatorValues& values : cases) {
    Curves curves;
    ComparatorCurves(values, curves.input, curves.output, curves.reference);
    std::vector<SeriesPoint> output;
    const std::vector<SeriesPoint> input = ReferenceInput(values, output);
    ExpectSameBits(curves.input.Points(), input, values.F);
    ExpectSameBits(curves.output.Points(), output, values.F);
    EXPECT_EQ(curves.reference.Count(), input.size());
  }
}

}  // namespace
