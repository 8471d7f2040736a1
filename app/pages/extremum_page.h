#pragma once

#include "circuit_page.h"
#include "controls.h"
#include "page_context.h"
#include "page_control.h"
#include "series.h"
#include "window_description.h"

// The extremum detector: two op-amps that flip the output between two levels at every maximum
// and minimum of the input sine.
class ExtremumPage : public CircuitPage {
 public:
  ExtremumPage(PageContext& context, TabSheet* sheet);

  void CalcExtremum();

  struct Controls : BoundControls {
    MaskEdit* inputAmplitude = nullptr;
    MaskEdit* sensitivity = nullptr;
    MaskEdit* frequency = nullptr;
    Series* error = nullptr;
    Series* input = nullptr;
    Series* output = nullptr;
    Series* rangeInput = nullptr;
  };

 private:
  PageContext& context_;
  Controls controls_;
};
