#include "log_amp_model.h"

#include <cmath>

LogAmpWorking LogAmpCurve(LogAmpValues values, Series& characteristic) {
  const double millivoltsPerDecade = 60;

  characteristic.Clear();

  LogAmpWorking working = {};
  for (double U = values.Ufrom; U <= values.Uto; U += 9) {
    const double inputVolts = U / 1000;
    const double output = millivoltsPerDecade * std::log10(inputVolts);
    characteristic.AddXY(U, output);
    if (U == values.Ufrom) working.firstOutput = output;
    working.lastInput = U;
    working.lastOutput = output;
  }
  return working;
}
