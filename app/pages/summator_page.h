#pragma once

#include "controls.h"
#include "page_control.h"
#include "series.h"

class TForm1;

// The inverting summator: two sine inputs through R1 and R2, feedback R.
class SummatorPage {
 public:
  SummatorPage(TForm1& form, TabSheet* sheet);

  void CalcSummator();

 private:
  void Recompute(Arrow) { CalcSummator(); }

  TForm1& form_;
  MaskEdit* MaskEdit17;
  MaskEdit* MaskEdit18;
  MaskEdit* MaskEdit19;
  MaskEdit* MaskEdit20;
  MaskEdit* MaskEdit21;
  MaskEdit* MaskEdit22;
  Series* Series12;
  Series* Series13;
};
