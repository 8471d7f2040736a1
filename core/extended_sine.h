#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>

#include "circuit_math.h"

// The sine in extended precision by a short argument reduction and a polynomial, several times
// faster than sinl, whose reduction is built for arguments of any size. Its value is not always
// sinl's to the last bit, so it comes with a bound: sinl(x) lies within value ± error. Inline, so
// that a loop over a million points keeps its working values in the processor's registers.
struct BoundedSine {
  long double value;
  long double error;
};

namespace extended_sine {

// pi/2 in three parts: the first two have 44 significant bits, so k times either is exact for
// the k below 2^20 this reduction takes; together they hold about 150 bits of pi/2.
inline constexpr long double kHalfPi1 = 0x1.921fb54442e00000p+0L;
inline constexpr long double kHalfPi2 = -0x1.cf72cece67600000p-45L;
inline constexpr long double kHalfPi3 = 0x1.701b839a252049c2p-92L;
inline constexpr long double kLargestReduced = 1.0e6L;

// Adding 1.5 · 2^63 rounds an extended value below 2^62 to a whole number held in the lowest bits
// of the significand; subtracting it again leaves that whole number.
inline constexpr long double kRoundingShift = 0x1.8p63L;

// Taylor terms of sin and cos on |r| <= pi/4: the first left out is below 2^-70 of the result.
inline constexpr long double kSineTerms[] = {
    -1.0L / 6,
    1.0L / 120,
    -1.0L / 5040,
    1.0L / 362880,
    -1.0L / 39916800,
    1.0L / 6227020800,
    -1.0L / 1307674368000,
    1.0L / 355687428096000,
    -1.0L / 121645100408832000,
};
inline constexpr long double kCosineTerms[] = {
    -1.0L / 2,
    1.0L / 24,
    -1.0L / 720,
    1.0L / 40320,
    -1.0L / 3628800,
    1.0L / 479001600,
    -1.0L / 87178291200,
    1.0L / 20922789888000,
    -1.0L / 6402373705728000,
};

// Estrin's scheme: pairs of terms first, then the pairs by z², then by z⁴. The chain of dependent
// operations is three deep instead of Horner's eight, so consecutive points overlap in the
// processor; the rounding stays within the bound, as the terms fall off fast.
inline long double Polynomial(const long double (&terms)[9], long double z) {
  const long double z2 = z * z;
  const long double z4 = z2 * z2;
  const long double pair0 = terms[0] + terms[1] * z;
  const long double pair1 = terms[2] + terms[3] * z;
  const long double pair2 = terms[4] + terms[5] * z;
  const long double pair3 = terms[6] + terms[7] * z;
  const long double low = pair0 + pair1 * z2;
  const long double high = pair2 + pair3 * z2 + terms[8] * z4;
  return low + high * z4;
}

// The 64-bit significand of an extended value (its integer bit included).
inline std::uint64_t Significand(long double value) {
  std::uint64_t significand;
  std::memcpy(&significand, &value, sizeof significand);
  return significand;
}

}  // namespace extended_sine

// For |x| up to a million; beyond that nothing, and sinl is the one to call.
[[gnu::always_inline]] inline std::optional<BoundedSine> ExtendedSineWithBound(long double x) {
  using namespace extended_sine;
  // The rounding shift and the significand's bits are those of the x87's 64-bit significand; a
  // long double of another width (WebAssembly's is 113 bits) goes to sinl.
  if constexpr (std::numeric_limits<long double>::digits != 64) return std::nullopt;
  if (!(std::fabs(x) <= kLargestReduced)) return std::nullopt;
  const long double shifted = x * kTwoOverPi + kRoundingShift;
  const long double k = shifted - kRoundingShift;
  // x - k·P1 is exact (the two are within a factor of two, or k is 0); the rest rounds once or
  // twice, leaving r within about one unit in its last place.
  const long double r = ((x - k * kHalfPi1) - k * kHalfPi2) - k * kHalfPi3;
  const long double z = r * r;
  // k's lowest bits, read without converting k to an integer (which the x87 does slowly, by
  // switching its rounding mode).
  const auto quadrant = static_cast<int>(Significand(shifted) & 3);
  long double value = quadrant % 2 == 0 ? r + r * z * Polynomial(kSineTerms, z)
                                        : 1 + z * Polynomial(kCosineTerms, z);
  if (quadrant >= 2) value = -value;
  // A few units in the last place from the reduction and the polynomial, one more for sinl's own
  // rounding: 2^-61 of the value is nearly three times the worst seen over nine million arguments.
  const long double error = std::fabs(value) * 0x1p-61L + 0x1p-140L;
  return BoundedSine{value, error};
}

// scale · sinl(x) as a double for the chart, and whether that extended product exceeds `level`:
// both exactly as if sinl were called, which it is only where the bound leaves either in doubt.
struct ScaledSine {
  double shown;
  bool above;
};

[[gnu::always_inline]] inline ScaledSine ScaledSineAgainstLevel(double scale, long double x,
                                                                double level) {
  if (const auto sine = ExtendedSineWithBound(x)) {
    const long double product = scale * sine->value;
    // sinl's product lies within 8 units in the last place of this one (the bound, itself nearly
    // three times the worst seen) and two more (the roundings of both products). A product farther
    // than that from the middle between two doubles rounds to the same double as sinl's; the 11
    // bits below a double's last place tell how far it is.
    const auto belowDouble = static_cast<int>(extended_sine::Significand(product) & 0x7FF);
    const bool clearOfTheMiddle = belowDouble < 0x400 - 16 || belowDouble > 0x400 + 16;
    // Zero (whose sign the bound cannot tell) and the double's subnormal range are left to sinl.
    const bool normal = std::fabs(product) > 0x1p-1000L;
    const long double margin = 4 * std::fabs(scale) * sine->error;
    if (clearOfTheMiddle && normal && std::fabs(product - level) > margin)
      return {static_cast<double>(product), product > level};
    // A zero amplitude (the page's first state) gives a zero whose sign is the sine's, which the
    // bound tells wherever the sine is clear of zero: no point need go to sinl.
    if (scale == 0 && std::fabs(sine->value) > sine->error)
      return {static_cast<double>(product), product > level};
  }
  const long double product = scale * Sine(x);
  return {static_cast<double>(product), product > level};
}
