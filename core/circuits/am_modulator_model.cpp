#include "am_modulator_model.h"

#include "circuit_math.h"
#include "fault_flags.h"
#include "modulated_waveform.h"
#include "spectral_lines.h"

namespace {

// Half the maximum conductance at the working point times R, times the carrier in volts.
double CarrierAmplitude(const AmModulatorValues& values) {
  return values.Gmax * values.R * values.Uc1 * 0.001 / 2;
}

// The gate swings the conductance linearly with slope Gmax / Uoff; negative for a positive Uc2.
double ModulationCoefficient(const AmModulatorValues& values) {
  return FlaggedQuotient(-2 * values.Uc2, values.Uoff);
}

}  // namespace

void AddAmModulatorWaveform(const AmModulatorValues& values, double scale, Series& waveform) {
  const double amplitude = CarrierAmplitude(values);
  const double modulation = ModulationCoefficient(values);
  AddModulatedWaveform(scale, values.F2, waveform, [&](double t) -> double {
    const long double envelope = 1 + modulation * Cosine(kTwoPi * 1000 * values.F2 * t);
    return -amplitude * envelope * Cosine(kTwoPi * 1000 * values.F1 * t);
  });
}

AmModulatorWorking AmModulatorCurves(const AmModulatorValues& values, double scale,
                                     Series& waveform, Series& lowerSide, Series& carrier,
                                     Series& upperSide) {
  waveform.Clear();
  lowerSide.Clear();
  carrier.Clear();
  upperSide.Clear();
  AddAmModulatorWaveform(values, scale, waveform);
  // The waveform has worked out both already, with whatever fault they raise.
  const double amplitude = CarrierAmplitude(values);
  const double depth = -ModulationCoefficient(values);
  if (values.F1 < values.F2) return {amplitude, depth, 0, false};
  const double sideHeight = depth / 2 * amplitude;
  AddSpectralLines({
      {lowerSide, values.F1 - values.F2, sideHeight},
      {carrier, values.F1, amplitude},
      {upperSide, values.F1 + values.F2, sideHeight},
  });
  return {amplitude, depth, sideHeight, true};
}
