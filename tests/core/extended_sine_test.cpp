#include "extended_sine.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>

#include "circuit_math.h"

namespace {

// Arguments where a sine is hardest: zero, the nearest extended values to multiples of pi/2
// (where the reduction cancels almost every bit), tiny and large magnitudes.
std::vector<long double> Arguments() {
  std::vector<long double> arguments = {0.0L, 1e-30L, -1e-30L, 0x1p-70L, 0.5L, 1.0L, 999999.0L};
  for (int k = -40; k <= 40; ++k) {
    const long double multiple = k * kTwoPi / 4;
    arguments.push_back(multiple);
    arguments.push_back(std::nextafter(multiple, 100.0L));
    arguments.push_back(std::nextafter(multiple, -100.0L));
  }
  std::mt19937_64 random(14);
  std::uniform_real_distribution<long double> span(-20, 20);
  for (int i = 0; i < 200000; ++i) arguments.push_back(span(random));
  return arguments;
}

TEST(ExtendedSine, LibrarySineLiesWellInsideTheBound) {
  for (const long double x : Arguments()) {
    const auto sine = ExtendedSineWithBound(x);
    ASSERT_TRUE(sine) << static_cast<double>(x);
    const long double difference = std::fabs(sine->value - sinl(x));
    // The bound keeps a margin of four over the worst seen; a slip in a term or a constant
    // would break it by many orders of magnitude.
    EXPECT_LE(difference * 4, sine->error) << static_cast<double>(x);
    // And tight: within a few units in the last place, so that the product with the amplitude
    // rarely lies too near a rounding edge to be decided without sinl.
    EXPECT_LE(sine->error, std::fabs(sine->value) * 0x1p-60L + 0x1p-139L);
  }
}

TEST(ExtendedSine, LargeArgumentsAreLeftToTheLibrary) {
  EXPECT_FALSE(ExtendedSineWithBound(2e6L));
  EXPECT_FALSE(ExtendedSineWithBound(-1e300L));
  EXPECT_FALSE(ExtendedSineWithBound(NAN));
  EXPECT_FALSE(ExtendedSineWithBound(INFINITY));
}

// The scaled sine as the chart shows it and its comparison with a level are sinl's to the bit,
// including the sign of a zero product.
TEST(ExtendedSine, ScaledSineMatchesTheLibraryBitForBit) {
  struct Case {
    double scale, level;
  };
  const Case cases[] = {{0, 0},     {-0.0, 0}, {0, -1},  {5, 0}, {999, 998},
                        {999, 999}, {1, 0.5},  {-3, -1}, {10, 5}};
  for (const Case& c : cases) {
    for (const long double x : Arguments()) {
      const long double product = c.scale * sinl(x);
      const ScaledSine scaled = ScaledSineAgainstLevel(c.scale, x, c.level);
      ASSERT_EQ(std::bit_cast<std::uint64_t>(scaled.shown),
                std::bit_cast<std::uint64_t>(static_cast<double>(product)))
          << c.scale << ' ' << static_cast<double>(x);
      ASSERT_EQ(scaled.above, product > c.level) << c.scale << ' ' << static_cast<double>(x);
    }
  }
}

}  // namespace
