#pragma once

#include "series.h"

// Working values of the extremum detector, in the units of its fields.
struct ExtremumValues {
  double A;  // input amplitude, V (at least 1)
  double S;  // sensitivity, mV
  double F;  // input frequency, kHz (at least 1)
};

// The series the model fills, in the order it clears them.
struct ExtremumSeries {
  Series& error;       // relative error in per cent of the extrema n = 0 to 4.5
  Series& input;       // the input in V over t in us
  Series& output;      // the output between +600 and -600 mV over t in us
  Series& rangeInput;  // invisible: a tenth of the input, for the output chart's left axis
};

// What the routine worked the curves out with, kept for the page's formulas.
struct ExtremumWorking {
  double phaseNearPeak;      // φ, rad: where the rising sine comes within S of its peak
  double q;                  // φ's distance from the peak in quarter periods (-1 to 0)
  double firstErrorPercent;  // the detection error of the first maximum
};

// Two periods of the input sampled every 0.7 us, the detector's output flipping at the first
// sample past 99 per cent of each extremum, and the detection error for the first ten extrema.
ExtremumWorking ExtremumCurves(ExtremumValues values, const ExtremumSeries& series);
