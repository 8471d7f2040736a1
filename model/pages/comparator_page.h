#pragma once

#include "circuit_page.h"
#include "comparator_formulas.h"
#include "page_context.h"
#include "page_description.h"
#include "series.h"

// The comparator: a sine on the inverting input against a reference on the other.
class ComparatorPage : public CircuitPage {
 public:
  explicit ComparatorPage(PageContext& context);

  void Recompute() override { CalcComparator(); }
  FormulaPanel Formulas() const override { return ComparatorFormulas(lastRun_); }

  void CalcComparator();

  struct Controls : BoundControls {
    Field* inputAmplitude = nullptr;
    Field* referenceVoltage = nullptr;
    Field* frequency = nullptr;
    Series* input = nullptr;
    Series* output = nullptr;
    Series* reference = nullptr;
  };

 private:
  PageContext& context_;
  Controls controls_;
  RoutineRecord<ComparatorRun> lastRun_;
};
