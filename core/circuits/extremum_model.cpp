#include "extremum_model.h"

#include <cmath>

#include "circuit_math.h"

ExtremumWorking ExtremumCurves(ExtremumValues values, const ExtremumSeries& series) {
  const double frequencyHz = values.F * 1000;
  const double outputLevel = 600;  // mV
  const double threshold = 0.99;   // of the amplitude

  series.error.Clear();
  series.input.Clear();
  series.output.Clear();
  series.rangeInput.Clear();

  series.output.AddXY(0, outputLevel);

  // The phase at which the rising sine comes within S of its peak, and its distance from the peak
  // as a fraction of a quarter period (between -1 and 0).
  const double phaseNearPeak = ArcSine(1 - values.S / (1000 * values.A));
  const double q = kTwoOverPi * phaseNearPeak - 1;
  double firstErrorPercent = 0;
  // Extremum n lies at the phase (4n + 1) * pi / 2: whole n maxima, half-integer n minima.
  for (double n = 0; n <= 4.5; n += 0.5) {
    const double errorPercent = std::fabs(100 * ArcSine(q) / (4 * n + 1));
    series.error.AddXY(n, errorPercent);
    if (n == 0) firstErrorPercent = errorPercent;
  }

  // The last flip: 1 after a maximum, -1 after a minimum, 0 before the first.
  int state = 0;
  const double twoPeriods = 2 / frequencyHz;
  double t = 0;
  for (; t <= twoPeriods; t += 7e-7) {
    const double v = Sine(kTwoPi * frequencyHz * t);
    const double microseconds = t * 1'000'000;
    series.input.AddXY(microseconds, values.A * v);
    series.rangeInput.AddXY(microseconds, values.A * v / 10);
    if (v > threshold && state != 1) {
      series.output.AddXY(microseconds, outputLevel);
      series.output.AddXY(microseconds, -outputLevel);
      state = 1;
    }
    if (v < -threshold && state != -1) {
      series.output.AddXY(microseconds, -outputLevel);
      series.output.AddXY(microseconds, outputLevel);
      state = -1;
    }
  }
  // t is now the first sample time beyond the two periods.
  series.output.AddXY(t * 1'000'000 - 0.5, outputLevel);
  return {.phaseNearPeak = phaseNearPeak, .q = q, .firstErrorPercent = firstErrorPercent};
}
