/*
 * Declares the summator page, whose recompute request and spinner handlers end in one routine that
 * works through the bound control pointers.
 */
#pragma once

#include "circuit_page.h"
#include "page_context.h"
#include "page_description.h"
#include "series.h"

// The inverting summator: two sine inputs through R1 and R2, feedback R.
class SummatorPage : public CircuitPage {
 public:
  explicit SummatorPage(PageContext& context);

  void Recompute() override { CalcSummator(); }

  void CalcSummator();

  // The pointers stay null until the constructor binds them.
  struct Controls : BoundControls {
    Field* feedbackResistance = nullptr;
    Field* firstInputResistance = nullptr;
    Field* secondInputResistance = nullptr;
    Field* firstInputAmplitude = nullptr;
    Field* secondInputAmplitude = nullptr;
    Field* frequency = nullptr;
    Series* timeCurve = nullptr;
    Series* frequencyCurve = nullptr;
  };

 private:
  // Held by reference, so the context must outlive the page.
  PageContext& context_;
  Controls controls_;
};
