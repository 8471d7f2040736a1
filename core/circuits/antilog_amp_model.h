#pragma once

#include "series.h"

// Working values of the antilogarithmic amplifier, in the units of its fields.
struct AntilogAmpValues {
  double Ufrom;  // lower end of the input range, mV
  double Uto;    // upper end of the input range, mV (above Ufrom)
  double R;      // feedback resistor, kOhm (below 0.1 it counts as 0.1)
};

// The input step of the characteristic: one millivolt.
inline constexpr double kAntilogAmpInputStep = 1;

// What the routine worked the curve out with, kept for the page's formulas.
struct AntilogAmpWorking {
  double R;                  // the feedback resistor as used, kOhm (0.1 at least)
  double outputAtZeroInput;  // R times the 5 uA current scale, V
  double lastInput;          // the last input of the 1 mV steps, mV
  double lastOutput;         // V
};

// The transfer characteristic every millivolt from Ufrom up to Uto: R times a 5 uA current scale,
// ten times larger for every 60 mV of input (x in mV, y in V).
AntilogAmpWorking AntilogAmpCurve(AntilogAmpValues values, Series& characteristic);
