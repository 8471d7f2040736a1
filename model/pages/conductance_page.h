#pragma once

#include "circuit_page.h"
#include "conductance_formulas.h"
#include "page_context.h"
#include "page_description.h"
#include "series.h"

// The conductance converter: an inverting stage whose input resistor is a FET channel, its
// conductance set by the gate-source voltage.
class ConductancePage : public CircuitPage {
 public:
  explicit ConductancePage(PageContext& context);

  void Recompute() override { CalcConductance(); }
  FormulaPanel Formulas() const override { return ConductanceFormulas(lastRun_); }

  void CalcConductance();

  struct Controls : BoundControls {
    Field* maximumConductance = nullptr;
    Field* gateVoltage = nullptr;
    Field* operatingConductance = nullptr;
    Field* openLoopGain = nullptr;
    Field* feedbackResistance = nullptr;
    Series* characteristic = nullptr;
    Series* response = nullptr;
    Series* operatingLines = nullptr;
    Series* halfLines = nullptr;
    Series* markedPoints = nullptr;
    Series* cutoffLines = nullptr;
    Series* cutoffMarker = nullptr;
    Series* responseRangePoint = nullptr;
  };

 private:
  PageContext& context_;
  Controls controls_;
  RoutineRecord<ConductanceRun> lastRun_;
};
