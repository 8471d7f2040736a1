#include "comparator_model.h"

#include "circuit_math.h"

void ComparatorCurves(ComparatorValues values, Series& input, Series& output, Series& reference) {
  const double frequencyHz = values.F * 1000;
  const double saturation = 15;

  input.Clear();
  output.Clear();
  reference.Clear();

  output.AddXY(0, saturation);
  for (double t = 0; 2 / frequencyHz >= t; t += kComparatorTimeStep) {
    // The input is compared with the reference before it is rounded to a double for the chart.
    const long double signal = values.Uc * Sine(kTwoPi * frequencyHz * t);
    const double microseconds = t * 1'000'000;
    input.AddXY(microseconds, static_cast<double>(signal));
    reference.AddXY(microseconds, values.Eop);
    output.AddXY(microseconds, signal > values.Eop ? -saturation : saturation);
  }
}
