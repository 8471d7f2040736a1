#pragma once

#include "circuit_page.h"
#include "controls.h"
#include "page_context.h"
#include "page_control.h"
#include "series.h"
#include "window_description.h"

// The comparator: a sine on the inverting input against a reference on the other.
class ComparatorPage : public CircuitPage {
 public:
  ComparatorPage(PageContext& context, TabSheet* sheet);

  void CalcComparator();

  struct Controls : BoundControls {
    MaskEdit* inputAmplitude = nullptr;
    MaskEdit* referenceVoltage = nullptr;
    MaskEdit* frequency = nullptr;
    Series* input = nullptr;
    Series* output = nullptr;
    Series* reference = nullptr;
  };

 private:
  PageContext& context_;
  Controls controls_;
};
