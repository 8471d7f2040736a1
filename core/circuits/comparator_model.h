#pragma once

#include <cmath>
#include <limits>

#include "series.h"

// Working values of the comparator, in the units of its fields.
struct ComparatorValues {
  double Uc;   // amplitude of the input sine, mV
  double Eop;  // reference voltage, mV
  double F;    // frequency of the input sine, kHz
};

// The time step of the comparator's curves: one microsecond.
inline constexpr double kComparatorTimeStep = 0.000001;

// Two periods of the input sine, in seconds, the span the curves are sampled over.
inline double ComparatorTimeSpan(double F) {
  return Flagged(2 / Flagged(F * 1000));
}

// Whether two periods of F span a finite time, found without raising a fault. An F of 0, or one so
// small that 2 / f passes the double range, does not: such a run faults at its first loop test.
inline bool ComparatorSpanIsFinite(double F) {
  const double frequencyHz = F * 1000;
  return std::fabs(frequencyHz) >= 2 / std::numeric_limits<double>::max();
}

// What the routine worked the curves out with, kept for the page's formulas.
struct ComparatorWorking {
  bool crossesReference;     // the sine rises above the reference somewhere: Uc > Eоп
  double pulseMicroseconds;  // how long in each period the output stays at -15 V
};

// Two periods of the input sine (x in us, y in mV), the reference level beside it and the output
// of an ideal comparator with the signal on its inverting input (y in V, saturating at +-15 V).
// An F of 0 faults at the loop bound 2 / f, the three series cleared and the output holding its
// starting point (0, 15).
ComparatorWorking ComparatorCurves(ComparatorValues values, Series& input, Series& output,
                                   Series& reference);
