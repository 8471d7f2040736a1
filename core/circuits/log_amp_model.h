#pragma once

#include "series.h"

// Working values of the logarithmic amplifier: the input range in mV, Uto above Ufrom.
struct LogAmpValues {
  double Ufrom;
  double Uto;
};

// The transfer characteristic every 9 mV from Ufrom up to Uto: 60 mV of output per decade of
// input, crossing zero at 1 V (x and y in mV).
void LogAmpCurve(LogAmpValues values, Series& characteristic);
