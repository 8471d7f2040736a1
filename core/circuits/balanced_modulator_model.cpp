#include "balanced_modulator_model.h"

#include <cmath>

#include "circuit_math.h"
#include "modulated_waveform.h"
#include "spectral_lines.h"

namespace {

// The carrier in volts times Roc; times a conductance in mS it gives volts.
double CarrierScale(const BalancedModulatorValues& values) {
  return 0.001 * values.Roc * values.Uc1;
}

// The transistor path's 0.5 mS at the working point less the direct path's 1/R1; zero at 2 kOhm.
double CarrierConductance(const BalancedModulatorValues& values) {
  return 0.5 - 1 / values.R1k;
}

}  // namespace

void AddBalancedModulatorWaveform(const BalancedModulatorValues& values, double scale,
                                  Series& waveform) {
  const double carrierScale = CarrierScale(values);
  const double carrierConductance = CarrierConductance(values);
  AddModulatedWaveform(scale, values.F2, waveform, [&](double t) -> double {
    const long double conductance =
        carrierConductance - Cosine(kTwoPi * 1000 * values.F2 * t) * values.Uc2 / values.Uoff;
    return Cosine(kTwoPi * 1000 * values.F1 * t) * carrierScale * conductance;
  });
}

BalancedModulatorWorking BalancedModulatorCurves(const BalancedModulatorValues& values,
                                                 double scale, Series& waveform, Series& lowerSide,
                                                 Series& upperSide, Series& carrier) {
  waveform.Clear();
  lowerSide.Clear();
  upperSide.Clear();
  carrier.Clear();
  AddBalancedModulatorWaveform(values, scale, waveform);
  // The waveform has worked out the conductance already, with whatever fault it raises.
  const double carrierConductance = CarrierConductance(values);
  if (values.F1 < values.F2) return {carrierConductance, 0, 0, false};

  const double carrierHeight = std::fabs(values.Roc * values.Uc1 * 0.001 * carrierConductance);
  const double sideHeight = 0.5 * values.Uc1 * values.Uc2 * 0.001 * values.Roc / values.Uoff;
  AddSpectralLines({
      {lowerSide, values.F1 - values.F2, sideHeight},
      {upperSide, values.F1 + values.F2, sideHeight},
      {carrier, values.F1, carrierHeight},
  });
  return {carrierConductance, carrierHeight, sideHeight, true};
}

double SteppedR1(double ohms, Arrow arrow) {
  const double sign = arrow == Arrow::Up ? 1 : -1;
  double stepped = ohms;
  if (ohms >= 4000) {
    stepped += sign * 2000;
    // Coming down off the coarse part lands on the last fine value, not on 2000.
    if (stepped < 4000) stepped = 3900;
  } else {
    stepped += sign * 100;
  }
  if (stepped < 100) stepped = 100;
  if (stepped > 100'000) stepped = 100'000;
  return stepped;
}
