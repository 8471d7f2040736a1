#pragma once

#include "circuits/balanced_modulator_model.h"
#include "controls.h"
#include "page_control.h"
#include "series.h"

class TForm1;

// The balanced modulator: the transistor modulator's output less a share of the carrier taken
// through R1; at R1 = 2 kOhm the carrier cancels and only the side lines remain.
class BalancedModulatorPage {
 public:
  BalancedModulatorPage(TForm1& form, TabSheet* sheet);

  // Mode 0 reads, checks and redraws both charts; Mode 1 only reads and checks, and leaves the
  // values (R1 in kOhm) for the enlarged window. Gives false when the check failed or the run
  // faulted.
  bool CalcBalancedModulator(int Mode);
  // The seven values the last call that passed its check read from the fields.
  const BalancedModulatorValues& LeftValues() const { return values_; }

 private:
  void Recompute(Arrow) { CalcBalancedModulator(0); }
  void UpDown25Click(Arrow arrow);
  void UpDown26Click(Arrow arrow);
  void UpDown23Click(Arrow arrow);
  void BitBtn1Click(Arrow);
  // The double-click on the waveform chart; it fills the enlarged window, so it lives with it.
  void bmod2(Arrow);

  TForm1& form_;
  MaskEdit* MaskEdit32;
  MaskEdit* MaskEdit36;
  MaskEdit* MaskEdit37;
  MaskEdit* MaskEdit38;
  MaskEdit* MaskEdit39;
  MaskEdit* MaskEdit40;
  MaskEdit* MaskEdit41;
  Series* Series28;
  Series* Series29;
  Series* Series30;
  Series* Series38;
  BalancedModulatorValues values_{};
};
