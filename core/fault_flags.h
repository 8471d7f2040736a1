#pragma once

#include <cfenv>
#include <cmath>

// The three floating-point faults the guard reports, as flags. Where the floating-point environment
// has them (x86, ARM) they are the processor's own. WebAssembly has none: there the flags live in
// software, and only what RaiseFaultFlags raises is seen, never a division by zero the arithmetic
// itself performed, except in a division written as FlaggedQuotient or a result passed through
// Flagged: the models write so those whose operands the user chooses freely. There a point that
// is not finite raises the flag as well, since the operation that made it would have.
#if defined(FE_INVALID) && defined(FE_DIVBYZERO) && defined(FE_OVERFLOW)

inline constexpr int kInvalidFault = FE_INVALID;
inline constexpr int kDivisionByZeroFault = FE_DIVBYZERO;
inline constexpr int kOverflowFault = FE_OVERFLOW;
using SavedFaultFlags = std::fexcept_t;

inline int TestFaultFlags(int flags) {
  return std::fetestexcept(flags);
}
inline void RaiseFaultFlags(int flags) {
  std::feraiseexcept(flags);
}
// Every flag, the inexact and underflow ones too.
inline void ClearFaultFlags() {
  std::feclearexcept(FE_ALL_EXCEPT);
}
inline void SaveFaultFlags(SavedFaultFlags& saved) {
  std::fegetexceptflag(&saved, FE_ALL_EXCEPT);
}
inline void RestoreFaultFlags(const SavedFaultFlags& saved) {
  std::fesetexceptflag(&saved, FE_ALL_EXCEPT);
}
inline double FlaggedQuotient(double dividend, double divisor) {
  return dividend / divisor;
}
inline double Flagged(double result) {
  return result;
}

#else

#define OPAMP_SOFTWARE_FAULT_FLAGS 1

inline constexpr int kInvalidFault = 1;
inline constexpr int kDivisionByZeroFault = 2;
inline constexpr int kOverflowFault = 4;
using SavedFaultFlags = int;

inline thread_local int softwareFaultFlags = 0;

inline int TestFaultFlags(int flags) {
  return softwareFaultFlags & flags;
}
inline void RaiseFaultFlags(int flags) {
  softwareFaultFlags |= flags;
}
inline void ClearFaultFlags() {
  softwareFaultFlags = 0;
}
inline void SaveFaultFlags(SavedFaultFlags& saved) {
  saved = softwareFaultFlags;
}
inline void RestoreFaultFlags(const SavedFaultFlags& saved) {
  softwareFaultFlags = saved;
}
// The quotient, raising the flag the processor's division raises: an invalid 0/0, a finite number
// over zero, or a quotient past the double range.
inline double FlaggedQuotient(double dividend, double divisor) {
  const double quotient = dividend / divisor;
  if (std::isnan(quotient) && !std::isnan(dividend) && !std::isnan(divisor)) {
    RaiseFaultFlags(kInvalidFault);
  } else if (std::isinf(quotient) && std::isfinite(dividend)) {
    RaiseFaultFlags(divisor == 0 ? kDivisionByZeroFault : kOverflowFault);
  }
  return quotient;
}
// A result of finite operands as the processor flags it: an infinity is an overflow, a NaN an
// invalid operation. The models pass through it what a typed value can push past the double range.
inline double Flagged(double result) {
  if (std::isnan(result)) {
    RaiseFaultFlags(kInvalidFault);
  } else if (std::isinf(result)) {
    RaiseFaultFlags(kOverflowFault);
  }
  return result;
}

#endif
