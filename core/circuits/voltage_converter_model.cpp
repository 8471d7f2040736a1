#include "voltage_converter_model.h"

#include <cmath>

#include "circuit_math.h"
#include "run_storage.h"

CharacteristicWorking ConverterCharacteristic(CharacteristicValues values, Series& wide,
                                              Series& characteristic) {
  const double sweepEnd = 0.001 * values.Up / values.Ko;  // V
  const double step = 1e-7;                               // V

  wide.Clear();
  characteristic.Clear();

  // The sweep's points, one more for the running sum and one for the closing point; the wide
  // series takes fewer of them than the other, but at most as many.
  const double passes = sweepEnd / step + 3;
  if (passes > 0 && passes <= kPointBudget) {
    const auto room = static_cast<std::size_t>(passes);
    ReserveForRun(wide, room);
    ReserveForRun(characteristic, room);
  }

  // The step is accumulated, so the count of points follows the additions, not sweepEnd / step.
  // Nothing in the loop can fault (Ко > 99, the exponent stays at or below 0.002 * Uп), so its up
  // to a million points per series skip the fault test.
  CharacteristicWorking working = {
      .sweepEndVolts = sweepEnd, .crosses = false, .crossingMicrovolts = 0};
  double x = 0;
  for (; x <= sweepEnd; x += step) {
    const double inputMicrovolts = x * 1'000'000;
    // Ко * x stays below 0.001 * Uп; forming 2 * Ко first would overflow for gains near the top
    // of the double range.
    const double exponentialMicrovolts = std::exp(2 * (values.Ko * x)) / 10;
    if (inputMicrovolts >= exponentialMicrovolts || inputMicrovolts <= 0.1) {
      wide.AddXYUntested(inputMicrovolts, exponentialMicrovolts);
      characteristic.AddXYUntested(inputMicrovolts, exponentialMicrovolts);
    } else {
      characteristic.AddXYUntested(inputMicrovolts, inputMicrovolts);
      if (!working.crosses) working = {sweepEnd, true, inputMicrovolts};
    }
  }
  // x is now the first input beyond the sweep; the ideal line at five times that input.
  wide.AddXY(5'000'000 * x, 5'000'000 * x);
  return working;
}

WaveformWorking ConverterWaveforms(WaveformValues values, Series& input, Series& output) {
  const double frequencyHz = 1000;
  // 2R in kOhm, for the R = 10 kOhm resistors of the half-wave stage.
  const double twoR = 20;

  input.Clear();
  output.Clear();

  const double twoPeriods = 2 / frequencyHz;
  for (double t = 0; t <= twoPeriods; t += 1e-6) {
    const double u = values.Uc * Sine(kTwoPi * frequencyHz * t);
    const double microseconds = t * 1'000'000;
    input.AddXY(microseconds, u);
    // ОУ2 sums the input through R1 (gain 2R / R1) and the half-wave output -u through R (gain 2).
    if (u < 0) {
      output.AddXY(microseconds, (2 - twoR / values.R1) * u);
    } else {
      output.AddXY(microseconds, -twoR * u / values.R1);
    }
  }
  // After the curves, which have faulted already if R1 cannot divide.
  return {.negativeGain = 2 - twoR / values.R1, .positiveGain = -twoR / values.R1};
}
