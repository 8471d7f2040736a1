/*
 * Declares a page that keeps three text fields and two plotted series as pointers; they start
 * null, so they must be bound before CalcCurrentSource can use them.
 */
#pragma once

#include "circuit_page.h"
#include "controls.h"
#include "page_context.h"
#include "page_control.h"
#include "series.h"
#include "window_description.h"

// The constant-current generator: a non-inverting stage whose feedback resistor is the load.
class CurrentSourcePage : public CircuitPage {
 public:
  CurrentSourcePage(PageContext& context, TabSheet* sheet);

  void CalcCurrentSource();

  struct Controls : BoundControls {
    MaskEdit* inputVoltage = nullptr;
    MaskEdit* groundResistance = nullptr;
    MaskEdit* openLoopGain = nullptr;
    Series* current = nullptr;
    Series* instability = nullptr;
  };

 private:
  // Held by reference, so the context must outlive the page.
  PageContext& context_;
  Controls controls_;
};
