#pragma once

#include "circuit_page.h"
#include "controls.h"
#include "page_context.h"
#include "page_control.h"
#include "series.h"
#include "window_description.h"

// The logarithmic amplifier: an inverting stage with a diode in its feedback path.
class LogAmpPage : public CircuitPage {
 public:
  LogAmpPage(PageContext& context, TabSheet* sheet);

  void CalcLogAmp();

  struct Controls : BoundControls {
    MaskEdit* inputFrom = nullptr;
    MaskEdit* inputTo = nullptr;
    Series* characteristic = nullptr;
  };

 private:
  PageContext& context_;
  Controls controls_;
};
