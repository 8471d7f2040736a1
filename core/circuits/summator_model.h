#pragma once

#include "series.h"

// Working values of the inverting summator, in the units of its fields.
struct SummatorValues {
  double R;    // feedback resistance, kOhm
  double R1;   // first input resistance, kOhm
  double R2;   // second input resistance, kOhm
  double Uc1;  // first input amplitude, mV
  double Uc2;  // second input amplitude, mV
  double F;    // signal frequency, kHz (at least 1)
};

// Two periods of the inverted output (x in us, y in mV) and the output amplitude over frequency
// with the amplifier's 15 MHz gain-bandwidth roll-off (x in kHz, y in mV).
void SummatorCurves(SummatorValues values, Series& timeCurve, Series& frequencyCurve);
