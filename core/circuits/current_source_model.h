#pragma once

#include "series.h"

// Working values of the constant-current generator, in the units of its fields.
struct CurrentSourceValues {
  double Uo;  // input voltage, V
  double Ro;  // resistor from the inverting input to ground, kOhm
  double K;   // open-loop gain of the op-amp (above 1)
};

// What the routine worked the curves out with, kept for the page's formulas.
struct CurrentSourceWorking {
  double I0;                // the ideal load current, A (1 uA for no input)
  double Rmax;              // the largest load the output's 10 V can drive, Ohm
  double Rmid;              // the middle of the load range, Ohm, at which the instability is taken
  double flatMicroamperes;  // the flat part of the current curve, in whole uA
};

// The load current over loads from 1 to 50 kOhm (x in kOhm, y in uA): the ideal current in whole
// microamperes while the output stays within 10 V, the finite-gain current beyond; and the
// relative instability of the current over the relative change of the load (both in per cent).
CurrentSourceWorking CurrentSourceCurves(CurrentSourceValues values, Series& current,
                                         Series& instability);
