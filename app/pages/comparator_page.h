#pragma once

#include "controls.h"
#include "page_control.h"
#include "series.h"

class TForm1;

// The comparator: a sine on the inverting input against a reference on the other.
class ComparatorPage {
 public:
  ComparatorPage(TForm1& form, TabSheet* sheet);

  void CalcComparator();

 private:
  void Recompute(Arrow) { CalcComparator(); }

  TForm1& form_;
  MaskEdit* MaskEdit23;
  MaskEdit* MaskEdit24;
  MaskEdit* MaskEdit25;
  Series* Series14;
  Series* Series15;
  Series* Series16;
};
