#pragma once

#include "antilog_amp_formulas.h"
#include "circuit_page.h"
#include "page_context.h"
#include "page_description.h"
#include "series.h"

// The antilogarithmic amplifier: an inverting stage with a diode at its input and R in feedback.
class AntilogAmpPage : public CircuitPage {
 public:
  explicit AntilogAmpPage(PageContext& context);

  void Recompute() override { CalcAntilogAmp(); }
  FormulaPanel Formulas() const override { return AntilogAmpFormulas(lastRun_); }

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
  RoutineRecord<AntilogAmpRun> lastRun_;
};
