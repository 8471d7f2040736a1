#pragma once

#include "circuit_page.h"
#include "controls.h"
#include "page_context.h"
#include "page_control.h"
#include "series.h"
#include "window_description.h"

// The precision full-wave converter: two op-amps, two diodes. Mode 0 draws the transfer
// characteristic near zero input, Mode 1 the waveforms of a 1 kHz sine.
class VoltageConverterPage : public CircuitPage {
 public:
  VoltageConverterPage(PageContext& context, TabSheet* sheet);

  void CalcVoltageConverter(int Mode);

  struct Controls : BoundControls {
    MaskEdit* sweepLimit = nullptr;
    MaskEdit* openLoopGain = nullptr;
    MaskEdit* inputAmplitude = nullptr;
    MaskEdit* inputResistance = nullptr;
    Series* wideCharacteristic = nullptr;
    Series* characteristic = nullptr;
    Series* input = nullptr;
    Series* output = nullptr;
  };

 private:
  void RecomputeCharacteristic() { CalcVoltageConverter(0); }
  void RecomputeWaveforms() { CalcVoltageConverter(1); }
  void OnSweepLimitStepped(Arrow arrow);

  PageContext& context_;
  Controls controls_;
};
