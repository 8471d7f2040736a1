#pragma once

#include "circuit_page.h"
#include "controls.h"
#include "page_context.h"
#include "page_control.h"
#include "series.h"
#include "window_description.h"

// The antilogarithmic amplifier: an inverting stage with a diode at its input and R in feedback.
class AntilogAmpPage : public CircuitPage {
 public:
  AntilogAmpPage(PageContext& context, TabSheet* sheet);

  void CalcAntilogAmp();

  struct Controls : BoundControls {
    MaskEdit* inputFrom = nullptr;
    MaskEdit* inputTo = nullptr;
    MaskEdit* feedbackResistance = nullptr;
    Series* characteristic = nullptr;
  };

 private:
  PageContext& context_;
  Controls controls_;
};
