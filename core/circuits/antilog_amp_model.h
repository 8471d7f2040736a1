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

// The transfer characteristic every millivolt from Ufrom up to Uto: R times a 5 uA current scale,
// ten times larger for every 60 mV of input (x in mV, y in V).
void AntilogAmpCurve(AntilogAmpValues values, Series& characteristic);
