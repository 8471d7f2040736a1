#pragma once

#include "series.h"

// Working values of the transistor amplitude modulator, in the units of its fields.
struct AmModulatorValues {
  double Uc1;   // carrier amplitude, mV
  double Uc2;   // modulating-signal amplitude, mV
  double F1;    // carrier frequency, kHz
  double F2;    // modulating frequency, kHz (at least 1)
  double Gmax;  // maximum channel conductance of the transistor, mS
  double R;     // feedback resistance, kOhm
  double Uoff;  // magnitude of the gate-source cut-off voltage, mV (positive)
};

// `scale` periods of the modulating signal of the stage's output, sampled every microsecond and
// added to `waveform` (x in us, y in V). The page's chart and the enlarged window share it.
void AddAmModulatorWaveform(const AmModulatorValues& values, double scale, Series& waveform);

// What the routine worked the curves out with, kept for the page's formulas.
struct AmModulatorWorking {
  double carrierAmplitude;  // Uн, V: the carrier line's height
  double depth;             // m, the modulation depth
  double sideHeight;        // Uб, V: each side line's height
  bool spectrumDrawn;       // false when the carrier lies below the modulating frequency
};

// Clears the four series, then draws the waveform and, unless the carrier lies below the
// modulating frequency, the carrier and the two side lines as vertical segments (x in kHz, y in V).
AmModulatorWorking AmModulatorCurves(const AmModulatorValues& values, double scale,
                                     Series& waveform, Series& lowerSide, Series& carrier,
                                     Series& upperSide);
