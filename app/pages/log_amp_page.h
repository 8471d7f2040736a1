#pragma once

#include "controls.h"
#include "page_control.h"
#include "series.h"

class TForm1;

// The logarithmic amplifier: an inverting stage with a diode in its feedback path.
class LogAmpPage {
 public:
  LogAmpPage(TForm1& form, TabSheet* sheet);

  void CalcLogAmp();

 private:
  void Recompute(Arrow) { CalcLogAmp(); }

  TForm1& form_;
  MaskEdit* MaskEdit3;
  MaskEdit* MaskEdit4;
  Series* Series3;
};
