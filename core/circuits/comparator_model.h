#pragma once

#include "series.h"

// Working values of the comparator, in the units of its fields.
struct ComparatorValues {
  double Uc;   // amplitude of the input sine, mV
  double Eop;  // reference voltage, mV
  double F;    // frequency of the input sine, kHz (finite, not 0)
};

// The time step of the comparator's curves: one microsecond.
inline constexpr double kComparatorTimeStep = 0.000001;

// Two periods of the input sine, in seconds, the span the curves are sampled over.
inline double ComparatorTimeSpan(double F) {
  return Flagged(2 / Flagged(F * 1000));
}

// Two periods of the input sine (x in us, y in mV), the reference level beside it and the output
// of an ideal comparator with the signal on its inverting input (y in V, saturating at +-15 V).
void ComparatorCurves(ComparatorValues values, Series& input, Series& output, Series& reference);
