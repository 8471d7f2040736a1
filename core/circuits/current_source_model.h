#pragma once

#include "series.h"

// Working values of the constant-current generator, in the units of its fields.
struct CurrentSourceValues {
  double Uo;  // input voltage, V
  double Ro;  // resistor from the inverting input to ground, kOhm
  double K;   // open-loop gain of the op-amp (above 1)
};

// The load current over loads from 1 to 50 kOhm (x in kOhm, y in uA): the ideal current in whole
// microamperes while the output stays within 10 V, the finite-gain current beyond; and the
// relative instability of the current over the relative change of the load (both in per cent).
void CurrentSourceCurves(CurrentSourceValues values, Series& current, Series& instability);
