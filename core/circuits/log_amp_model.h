#pragma once

#include "series.h"

// Working values of the logarithmic amplifier: the input range in mV, Uto above Ufrom.
struct LogAmpValues {
  double Ufrom;
  double Uto;
};

// What the routine worked the curve out with: its first and last points, kept for the formulas.
struct LogAmpWorking {
  double lastInput;    // the last input the 9 mV steps reach without passing Uto, mV
  double firstOutput;  // mV
  double lastOutput;   // mV
};

// The transfer characteristic every 9 mV from Ufrom up to Uto: 60 mV of output per decade of
// input, crossing zero at 1 V (x and y in mV).
LogAmpWorking LogAmpCurve(LogAmpValues values, Series& characteristic);
