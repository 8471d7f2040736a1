#include "comparator_model.h"

#include "circuit_math.h"
#include "extended_sine.h"
#include "run_storage.h"

void ComparatorCurves(ComparatorValues values, Series& input, Series& output, Series& reference) {
  const double frequencyHz = Flagged(values.F * 1000);
  const double saturation = 15;

  input.Clear();
  output.Clear();
  reference.Clear();

  // The running sum of the step may end a pass early or late; one more than the span holds is
  // room enough, and a run the budget would refuse reserves nothing.
  const double passes = Flagged(2 / frequencyHz / kComparatorTimeStep + 2);
  if (passes > 0 && passes <= kPointBudget) {
    const auto room = static_cast<std::size_t>(passes);
    ReserveForRun(input, room);
    ReserveForRun(reference, room);
    ReserveForRun(output, room + 1);
  }

  output.AddXY(0, saturation);
  // Nothing in the loop can fault: the frequency is finite here, or clearing would have faulted.
  const long double angularFrequency = kTwoPi * frequencyHz;
  for (double t = 0; 2 / frequencyHz >= t; t += kComparatorTimeStep) {
    // The input is compared with the reference before it is rounded to a double for the chart.
    const ScaledSine signal = ScaledSineAgainstLevel(values.Uc, angularFrequency * t, values.Eop);
    const double microseconds = t * 1'000'000;
    input.AddXYUntested(microseconds, signal.shown);
    reference.AddXYUntested(microseconds, values.Eop);
    output.AddXYUntested(microseconds, signal.above ? -saturation : saturation);
  }
}
