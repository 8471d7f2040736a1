#include "antilog_amp_model.h"

#include <cmath>

void AntilogAmpCurve(AntilogAmpValues values, Series& characteristic) {
  double R = values.R;
  // Compared in extended precision, a typed 0.1 is not below the limit and stays as it is.
  if (R < 0.1L) R = 0.1;
  const double outputAtZeroInput = ((R * 1000) * 5) * 0.000001;
  const double millivoltsPerDecade = 60;

  characteristic.Clear();

  for (double U = values.Ufrom; U <= values.Uto; U += kAntilogAmpInputStep) {
    // The power is kept in extended precision, so the output overflows only as a double, near
    // 18.6 V of input for R = 1 kOhm, not where the power alone leaves the double range.
    const long double gain = powl(10.0L, U / millivoltsPerDecade);
    characteristic.AddXY(U, static_cast<double>(gain * outputAtZeroInput));
  }
}
