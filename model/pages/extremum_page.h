#pragma once

#include "circuit_page.h"
#include "extremum_formulas.h"
#include "page_context.h"
#include "page_description.h"
#include "series.h"

// The extremum detector: two op-amps that flip the output between two levels at every maximum
// and minimum of the input sine.
class ExtremumPage : public CircuitPage {
 public:
  explicit ExtremumPage(PageContext& context);

  void Recompute() override { CalcExtremum(); }
  FormulaPanel Formulas() const override { return ExtremumFormulas(lastRun_); }

  void CalcExtremum();

  struct Controls : BoundControls {
    Field* inputAmplitude = nullptr;
    Field* sensitivity = nullptr;
    Field* frequency = nullptr;
    Series* error = nullptr;
    Series* input = nullptr;
    Series* output = nullptr;
    Series* rangeInput = nullptr;
  };

 private:
  PageContext& context_;
  Controls controls_;
  RoutineRecord<ExtremumRun> lastRun_;
};
