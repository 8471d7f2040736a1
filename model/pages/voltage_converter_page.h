#pragma once

#include "circuit_page.h"
#include "page_context.h"
#include "page_description.h"
#include "series.h"
#include "voltage_converter_formulas.h"

// The precision full-wave converter: two op-amps, two diodes. The routine draws either the transfer
// characteristic near zero input or the waveforms of a 1 kHz sine.
class VoltageConverterPage : public CircuitPage {
 public:
  explicit VoltageConverterPage(PageContext& context);

  void Recompute() override { CalcVoltageConverter(Drawing::Characteristic); }
  FormulaPanel Formulas() const override { return VoltageConverterFormulas(lastRun_); }

  enum class Drawing { Characteristic, Waveforms };
  void CalcVoltageConverter(Drawing drawing);

  struct Controls : BoundControls {
    Field* sweepLimit = nullptr;
    Field* openLoopGain = nullptr;
    Field* inputAmplitude = nullptr;
    Field* inputResistance = nullptr;
    Series* wideCharacteristic = nullptr;
    Series* characteristic = nullptr;
    Series* input = nullptr;
    Series* output = nullptr;
  };

 private:
  void RecomputeCharacteristic() { CalcVoltageConverter(Drawing::Characteristic); }
  void RecomputeWaveforms() { CalcVoltageConverter(Drawing::Waveforms); }
  void OnSweepLimitStepped(Arrow arrow);

  PageContext& context_;
  Controls controls_;
  // Each drawing's last values, which a run of the other drawing keeps.
  VoltageConverterRun shown_;
  RoutineRecord<VoltageConverterRun> lastRun_;
};
