/*
 * Sweeps the input range in fixed steps, clearing the series first; 100 mV gives 60 * log10(0.1) =
 * -60 mV.
 */
#include "log_amp_model.h"

#include <cmath>

void LogAmpCurve(LogAmpValues values, Series& characteristic) {
  const double millivoltsPerDecade = 60;

  characteristic.Clear();

  for (double U = values.Ufrom; U <= values.Uto; U += 9) {
    const double inputVolts = U / 1000;
    characteristic.AddXY(U, millivoltsPerDecade * std::log10(inputVolts));
  }
}
