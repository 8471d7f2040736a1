#pragma once

#include "series.h"
#include "spinner_rule.h"

// Working values of the two-op-amp balanced modulator, in the units of its formulas.
struct BalancedModulatorValues {
  double Uc1;   // carrier amplitude, mV
  double Uc2;   // modulating-signal amplitude, mV
  double F1;    // carrier frequency, kHz
  double F2;    // modulating frequency, kHz (at least 1)
  double R1k;   // resistance of the direct carrier path, kOhm (the field holds ohms)
  double Roc;   // feedback resistance of the output stage, kOhm
  double Uoff;  // magnitude of the gate-source cut-off voltage, mV (positive)
};

// `scale` periods of the modulating signal of the output, sampled every microsecond and added to
// `waveform` (x in us, y in V). The page's chart and the enlarged window share it.
void AddBalancedModulatorWaveform(const BalancedModulatorValues& values, double scale,
                                  Series& waveform);

// What the routine worked the curves out with, kept for the page's formulas.
struct BalancedModulatorWorking {
  double carrierConductance;  // Gн, mS: the two paths' difference, zero at R1 = 2 kOhm
  double carrierHeight;       // Uн, V: the carrier line's height
  double sideHeight;          // Uб, V: each side line's height
  bool spectrumDrawn;         // false when the carrier lies below the modulating frequency
};

// Clears the four series, then draws the waveform and, unless the carrier lies below the
// modulating frequency, the two side lines and the carrier line as vertical segments (x in kHz,
// y in V).
BalancedModulatorWorking BalancedModulatorCurves(const BalancedModulatorValues& values,
                                                 double scale, Series& waveform, Series& lowerSide,
                                                 Series& upperSide, Series& carrier);

// One step of R1 (ohms) on its grid: 100 ... 3900 by 100, then 4000 ... 100000 by 2000, so the
// balance point 2000 lies on the fine part.
double SteppedR1(double ohms, Arrow arrow);
