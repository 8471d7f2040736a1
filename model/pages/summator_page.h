#pragma once

#include "circuit_page.h"
#include "page_context.h"
#include "page_description.h"
#include "series.h"
#include "summator_formulas.h"

// The inverting summator: two sine inputs through R1 and R2, feedback R.
class SummatorPage : public CircuitPage {
 public:
  explicit SummatorPage(PageContext& context);

  void Recompute() override { CalcSummator(); }
  FormulaPanel Formulas() const override { return SummatorFormulas(lastRun_); }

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
  PageContext& context_;
  Controls controls_;
  RoutineRecord<SummatorRun> lastRun_;
};
