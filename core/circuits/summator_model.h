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

// The amplifier's unity-gain frequency, which sets the frequency curve's roll-off.
inline constexpr double kSummatorGainBandwidthHz = 15'000'000;

// What the routine worked the curves out with, kept for the page's formulas.
struct SummatorWorking {
  double amplitude;  // A, mV
  double gain;       // G, the output amplitude over the inputs' sum (1 when it is 0)
  double cornerHz;   // where the frequency curve falls to A/sqrt(2)
};

// Two periods of the inverted output (x in us, y in mV) and the output amplitude over frequency
// with the amplifier's 15 MHz gain-bandwidth roll-off (x in kHz, y in mV).
SummatorWorking SummatorCurves(SummatorValues values, Series& timeCurve, Series& frequencyCurve);
