#pragma once

#include "controls.h"
#include "page_control.h"
#include "series.h"

class TForm1;

// The extremum detector: two op-amps that flip the output between two levels at every maximum
// and minimum of the input sine.
class ExtremumPage {
 public:
  ExtremumPage(TForm1& form, TabSheet* sheet);

  void CalcExtremum();

 private:
  void Recompute(Arrow) { CalcExtremum(); }

  TForm1& form_;
  MaskEdit* MaskEdit8;
  MaskEdit* MaskEdit9;
  MaskEdit* MaskEdit26;
  Series* Series5;
  Series* Series17;
  Series* Series18;
  Series* Series19;
};
