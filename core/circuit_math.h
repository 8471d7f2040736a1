#pragma once

#include <cfloat>
#include <cmath>

// The constants the models use, to the 19 digits their formulas are written with.
inline constexpr long double kTwoPi = 6.283185307179586477L;
inline constexpr long double kTwoOverPi = 0.6366197723675813431L;

// The processor's sine instruction gives up at 2^63; the models take such a sine as 0.
inline constexpr double kSineLimit = 9223372036854775808.0;

inline double Sine(double x) {
  return std::fabs(x) >= kSineLimit ? 0.0 : std::sin(x);
}
inline double Cosine(double x) {
  return std::fabs(x) >= kSineLimit ? 0.0 : std::cos(x);
}
#if LDBL_MANT_DIG > 64
// Where long double is wider than the processor's extended precision and done in software (a
// 113-bit mantissa in WebAssembly), sinl costs a hundred times a sine of doubles. The argument is
// split into a double and the rest, which is below half its last bit: sin(a + b) is then
// sin a + b cos a to well within a double's precision, all the models keep of it.
inline long double Sine(long double x) {
  if (std::fabs(x) >= kSineLimit) return 0.0L;
  const double whole = static_cast<double>(x);
  const double rest = static_cast<double>(x - whole);
  return std::sin(whole) + rest * std::cos(whole);
}
inline long double Cosine(long double x) {
  if (std::fabs(x) >= kSineLimit) return 0.0L;
  const double whole = static_cast<double>(x);
  const double rest = static_cast<double>(x - whole);
  return std::cos(whole) - rest * std::sin(whole);
}
#else
inline long double Sine(long double x) {
  return std::fabs(x) >= kSineLimit ? 0.0L : sinl(x);
}
inline long double Cosine(long double x) {
  return std::fabs(x) >= kSineLimit ? 0.0L : cosl(x);
}
#endif

// Arc sine as the two-argument arc tangent of x and sqrt(1 - x^2).
inline double ArcSine(double x) {
  return std::atan2(x, std::sqrt(1.0 - x * x));
}
