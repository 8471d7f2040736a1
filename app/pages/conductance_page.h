#pragma once

#include "controls.h"
#include "page_control.h"
#include "series.h"

class TForm1;

// The conductance converter: an inverting stage whose input resistor is a FET channel, its
// conductance set by the gate-source voltage.
class ConductancePage {
 public:
  ConductancePage(TForm1& form, TabSheet* sheet);

  void CalcConductance();

 private:
  void Recompute(Arrow) { CalcConductance(); }

  TForm1& form_;
  MaskEdit* MaskEdit12;
  MaskEdit* MaskEdit13;
  MaskEdit* MaskEdit14;
  MaskEdit* MaskEdit15;
  MaskEdit* MaskEdit16;
  Series* Series7;
  Series* Series8;
  Series* Series10;
  Series* Series11;
  Series* Series37;
  Series* Series32;
  Series* Series33;
  Series* Series46;
};
