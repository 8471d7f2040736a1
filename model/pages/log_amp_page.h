#pragma once

#include "circuit_page.h"
#include "log_amp_formulas.h"
#include "page_context.h"
#include "page_description.h"
#include "series.h"

// The logarithmic amplifier: an inverting stage with a diode in its feedback path.
class LogAmpPage : public CircuitPage {
 public:
  explicit LogAmpPage(PageContext& context);

  void Recompute() override { CalcLogAmp(); }
  FormulaPanel Formulas() const override { return LogAmpFormulas(lastRun_); }

  void CalcLogAmp();

  struct Controls : BoundControls {
    Field* inputFrom = nullptr;
    Field* inputTo = nullptr;
    Series* characteristic = nullptr;
  };

 private:
  PageContext& context_;
  Controls controls_;
  RoutineRecord<LogAmpRun> lastRun_;
};
