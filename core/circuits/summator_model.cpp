#include "summator_model.h"

#include <cmath>
#include <limits>

#include "circuit_math.h"

SummatorWorking SummatorCurves(SummatorValues values, Series& timeCurve, Series& frequencyCurve) {
  const double frequencyHz = Flagged(values.F * 1000);
  // For in-phase inputs the output is -R * (Uc1/R1 + Uc2/R2); A is its amplitude.
  const double amplitude = (values.Uc1 / values.R1 + values.Uc2 / values.R2) * values.R;
  const double inputSum = values.Uc1 + values.Uc2;
  const double gain = inputSum != 0 ? amplitude / inputSum : 1;
  const double gainBandwidthHz = kSummatorGainBandwidthHz;

  timeCurve.Clear();
  frequencyCurve.Clear();

  const double twoPeriods = 2 / frequencyHz;
  for (double t = 0; t <= twoPeriods; t += 5e-7) {
    const double output = -amplitude * Sine(kTwoPi * frequencyHz * t);
    timeCurve.AddXY(t * 1'000'000, output);
  }
  for (double f = 1000; f <= 10'000'000; f += 5000) {
    const double relativeFrequency = f * gain / gainBandwidthHz;
    const double output = amplitude / std::sqrt(relativeFrequency * relativeFrequency + 1);
    frequencyCurve.AddXY(f / 1000, output);
  }
  // A zero gain (inputs that cancel in the output but not in their sum) has no corner; the
  // division would raise a fault the curves never had.
  const double cornerHz =
      gain != 0 ? gainBandwidthHz / gain : std::numeric_limits<double>::infinity();
  return {.amplitude = amplitude, .gain = gain, .cornerHz = cornerHz};
}
