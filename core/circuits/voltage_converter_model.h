#pragma once

#include "series.h"

// Working values of the characteristic: the sweep limit Uп in mV and the op-amps' open-loop gain
// Ко (above 99).
struct CharacteristicValues {
  double Up;  // sweep limit, mV: the sweep ends where Ко times the input reaches it
  double Ko;  // open-loop gain
};

// The transfer characteristic near zero input, x and y in uV, in steps of 0.1 uV. `wide` takes the
// exponential part only and closes with one point of the ideal line at five times the sweep's end;
// `characteristic` follows the exponential up to the ideal line and the ideal line beyond it.
void ConverterCharacteristic(CharacteristicValues values, Series& wide, Series& characteristic);

// Working values of the waveforms: the input amplitude Uc in mV and the resistor R1 in kOhm (at
// least 2).
struct WaveformValues {
  double Uc;  // input amplitude, mV
  double R1;  // input resistor of the summing stage, kOhm
};

// Two periods of the 1 kHz input and of the converter's output, x in us, y in mV, 2001 points each.
void ConverterWaveforms(WaveformValues values, Series& input, Series& output);
