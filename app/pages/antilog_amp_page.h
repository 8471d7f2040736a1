#pragma once

#include "controls.h"
#include "page_control.h"
#include "series.h"

class TForm1;

// The antilogarithmic amplifier: an inverting stage with a diode at its input and R in feedback.
class AntilogAmpPage {
 public:
  AntilogAmpPage(TForm1& form, TabSheet* sheet);

  void CalcAntilogAmp();

 private:
  void Recompute(Arrow) { CalcAntilogAmp(); }

  TForm1& form_;
  MaskEdit* MaskEdit5;
  MaskEdit* MaskEdit6;
  MaskEdit* MaskEdit7;
  Series* Series4;
};
