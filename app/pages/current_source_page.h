#pragma once

#include "controls.h"
#include "page_control.h"
#include "series.h"

class TForm1;

// The constant-current generator: a non-inverting stage whose feedback resistor is the load.
class CurrentSourcePage {
 public:
  CurrentSourcePage(TForm1& form, TabSheet* sheet);

  void CalcCurrentSource();

 private:
  void Recompute(Arrow) { CalcCurrentSource(); }

  TForm1& form_;
  MaskEdit* MaskEdit1;
  MaskEdit* MaskEdit2;
  MaskEdit* MaskEdit42;
  Series* Series1;
  Series* Series2;
};
