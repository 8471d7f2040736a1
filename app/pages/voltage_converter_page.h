#pragma once

#include "controls.h"
#include "page_control.h"
#include "series.h"

class TForm1;

// The precision full-wave converter: two op-amps, two diodes. Mode 0 draws the transfer
// characteristic near zero input, Mode 1 the waveforms of a 1 kHz sine.
class VoltageConverterPage {
 public:
  VoltageConverterPage(TForm1& form, TabSheet* sheet);

  void CalcVoltageConverter(int Mode);

 private:
  void RecomputeCharacteristic(Arrow) { CalcVoltageConverter(0); }
  void RecomputeWaveforms(Arrow) { CalcVoltageConverter(1); }
  void UpDown29Click(Arrow arrow);

  TForm1& form_;
  MaskEdit* MaskEdit10;
  MaskEdit* MaskEdit11;
  MaskEdit* MaskEdit27;
  MaskEdit* MaskEdit43;
  Series* Series6;
  Series* Series9;
  Series* Series20;
  Series* Series21;
};
