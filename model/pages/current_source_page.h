#pragma once

#include "circuit_page.h"
#include "current_source_formulas.h"
#include "page_context.h"
#include "page_description.h"
#include "series.h"

// The constant-current generator: a non-inverting stage whose feedback resistor is the load.
class CurrentSourcePage : public CircuitPage {
 public:
  explicit CurrentSourcePage(PageContext& context);

  void Recompute() override { CalcCurrentSource(); }
  FormulaPanel Formulas() const override { return CurrentSourceFormulas(lastRun_); }

  void CalcCurrentSource();

  struct Controls : BoundControls {
    Field* inputVoltage = nullptr;
    Field* groundResistance = nullptr;
    Field* openLoopGain = nullptr;
    Series* current = nullptr;
    Series* instability = nullptr;
  };

 private:
  PageContext& context_;
  Controls controls_;
  RoutineRecord<CurrentSourceRun> lastRun_;
};
