/*
 * Declares the page that turns six field values into one curve over time and one over frequency.
 */
#pragma once

#include "circuit_page.h"
#include "controls.h"
#include "page_context.h"
#include "page_control.h"
#include "series.h"
#include "window_description.h"

// The inverting summator: two sine inputs through R1 and R2, feedback R.
class SummatorPage : public CircuitPage {
 public:
  SummatorPage(PageContext& context, TabSheet* sheet);

  void CalcSummator();

  // The pointers start as null, so none of them may be used before the binding has filled it.
  struct Controls : BoundControls {
    MaskEdit* feedbackResistance = nullptr;
    MaskEdit* firstInputResistance = nullptr;
    MaskEdit* secondInputResistance = nullptr;
    MaskEdit* firstInputAmplitude = nullptr;
    MaskEdit* secondInputAmplitude = nullptr;
    MaskEdit* frequency = nullptr;
    Series* timeCurve = nullptr;
    Series* frequencyCurve = nullptr;
  };

 private:
  PageContext& context_;
  Controls controls_;
};
