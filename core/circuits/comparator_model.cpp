#include "comparator_model.h"

#include "arithmetic_fault.h"
#include "circuit_math.h"
#include "extended_sine.h"
#include "run_storage.h"

namespace {

// The part of each period where Uc·sin(2πft) > Eоп, found without a fault for any field values.
ComparatorWorking PulseOf(ComparatorValues values, double frequencyHz) {
  const double periodMicroseconds = 1'000'000 / frequencyHz;
  if (values.Uc <= values.Eop || values.Uc <= -values.Eop)
    return {.crossesReference = values.Uc > values.Eop,
            .pulseMicroseconds = values.Uc > values.Eop ? periodMicroseconds : 0};
  const double pi = 3.141592653589793;
  const double share = (pi - 2 * std::asin(values.Eop / values.Uc)) / (2 * pi);
  return {.crossesReference = true, .pulseMicroseconds = share * periodMicroseconds};
}

}  // namespace

ComparatorWorking ComparatorCurves(ComparatorValues values, Series& input, Series& output,
                                   Series& reference) {
  const double frequencyHz = Flagged(values.F * 1000);
  const double saturation = 15;

  input.Clear();
  output.Clear();
  reference.Clear();

  output.AddXY(0, saturation);
  // The loop bound 2 / f: an F of 0 is a division by zero and ends the run here, before any pass.
  const double bound = FlaggedQuotient(2, frequencyHz);
  ThrowOnArithmeticFault();
  // Outside a guard nothing throws; an endless bound still draws no pass.
  if (std::isinf(bound)) return {};

  // The running sum of the step may end a pass early or late; one more than the span holds is
  // room enough, and a run the budget would refuse reserves nothing.
  if (bound >= 0 && bound < kPointBudget * kComparatorTimeStep) {
    const auto room = static_cast<std::size_t>(bound / kComparatorTimeStep + 2);
    ReserveForRun(input, room);
    ReserveForRun(reference, room);
    ReserveForRun(output, room + 1);
  }

  // Nothing in the loop can fault: the bound is finite here, or the test above would have faulted.
  const long double angularFrequency = kTwoPi * frequencyHz;
  for (double t = 0; bound >= t; t += kComparatorTimeStep) {
    // The input is compared with the reference before it is rounded to a double for the chart.
    const ScaledSine signal = ScaledSineAgainstLevel(values.Uc, angularFrequency * t, values.Eop);
    const double microseconds = t * 1'000'000;
    input.AddXYUntested(microseconds, signal.shown);
    reference.AddXYUntested(microseconds, values.Eop);
    output.AddXYUntested(microseconds, signal.above ? -saturation : saturation);
  }
  return PulseOf(values, frequencyHz);
}
