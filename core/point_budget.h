#pragma once

// The most points one run may add to one series. The largest legitimate run, the voltage
// converter's characteristic at its smallest gain and largest sweep, adds about 1,010,000.
#include "fault_flags.h"

inline constexpr double kPointBudget = 2'000'000;

// A loop from 0 to `span` by `step` adds about span / step + 1 points; a run whose estimate is over
// the budget is refused before it clears anything. NaN spans are left to the arithmetic guard.
inline bool FitsPointBudget(double span, double step) {
  return !(Flagged(span / step + 1) > kPointBudget);
}
