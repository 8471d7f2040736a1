#pragma once

#include "series.h"

// Working values of the characteristic: the sweep limit Uп in mV and the op-amps' open-loop gain
// Ко (above 99).
struct CharacteristicValues {
  double Up;  // sweep limit, mV: the sweep ends where Ко times the input reaches it
  double Ko;  // open-loop gain
};

// What the characteristic was worked out with, kept for the page's formulas.
struct CharacteristicWorking {
  double sweepEndVolts;       // Xend, where Ко times the input reaches Uп
  bool crosses;               // the exponential rises above the ideal line within the sweep
  double crossingMicrovolts;  // the first input at which the curve follows the ideal line
};

// The transfer characteristic near zero input, x and y in uV, in steps of 0.1 uV. `wide` takes the
// exponential part only and closes with one point of the ideal line at five times the sweep's end;
// `characteristic` follows the exponential up to the ideal line and the ideal line beyond it.
CharacteristicWorking ConverterCharacteristic(CharacteristicValues values, Series& wide,
                                              Series& characteristic);

// Working values of the waveforms: the input amplitude Uc in mV and the resistor R1 in kOhm (at
// least 2).
struct WaveformValues {
  double Uc;  // input amplitude, mV
  double R1;  // input resistor of the summing stage, kOhm
};

// The gains of the two half-waves, kept for the page's formulas.
struct WaveformWorking {
  double negativeGain;  // for u < 0: 2 - 2R/R1
  double positiveGain;  // for u >= 0: -2R/R1
};

// Two periods of the 1 kHz input and of the converter's output, x in us, y in mV, 2001 points each.
WaveformWorking ConverterWaveforms(WaveformValues values, Series& input, Series& output);
