#pragma once

#include "circuits/am_modulator_model.h"
#include "controls.h"
#include "page_control.h"
#include "series.h"

class TForm1;

// The amplitude modulator: a field-effect transistor as a gate-controlled conductance at the input
// of an inverting stage; the waveform over one or two modulation periods and its line spectrum.
class AmModulatorPage {
 public:
  AmModulatorPage(TForm1& form, TabSheet* sheet);

  // Mode 0 reads, checks and redraws both charts; Mode 1 only reads and checks, and leaves the
  // values for the enlarged window. Gives false when the check failed or the run faulted.
  bool CalcAmModulator(int Mode);
  // The seven values the last call that passed its check read from the fields.
  const AmModulatorValues& LeftValues() const { return values_; }

 private:
  void Recompute(Arrow) { CalcAmModulator(0); }
  void UpDown15Click(Arrow arrow);
  void UpDown16Click(Arrow arrow);
  void BitBtn2Click(Arrow);
  // The double-click on the waveform chart; it fills the enlarged window, so it lives with it.
  void amod2(Arrow);

  TForm1& form_;
  MaskEdit* MaskEdit28;
  MaskEdit* MaskEdit29;
  MaskEdit* MaskEdit30;
  MaskEdit* MaskEdit31;
  MaskEdit* MaskEdit33;
  MaskEdit* MaskEdit34;
  MaskEdit* MaskEdit35;
  Series* Series22;
  Series* Series23;
  Series* Series24;
  Series* Series25;
  AmModulatorValues values_{};
};
