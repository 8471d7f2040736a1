#pragma once

#include "circuit_page.h"
#include "page_context.h"
#include "page_description.h"
#include "series.h"

// The antilogarithmic amplifier: an inverting stage with a diode at its input and R in feedback.
class AntilogAmpPage : public CircuitPage {
 public:
  explicit AntilogAmpPage(PageContext& context);

  void Recompute() override { CalcAntilogAmp(); }

  void CalcAntilogAmp();

  struct Controls : BoundControls {
    Field* inputFrom = nullptr;
    Field* inputTo = nullptr;
    Field* feedbackResistance = nullptr;
    Series* characteristic = nullptr;
  };

 private:
  PageContext& context_;
  Controls controls_;
};
