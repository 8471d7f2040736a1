#pragma once

#include "circuit_page.h"
#include "controls.h"
#include "page_context.h"
#include "page_control.h"
#include "series.h"
#include "window_description.h"

// The conductance converter: an inverting stage whose input resistor is a FET channel, its
// conductance set by the gate-source voltage.
class ConductancePage : public CircuitPage {
 public:
  ConductancePage(PageContext& context, TabSheet* sheet);

  void CalcConductance();

  struct Controls : BoundControls {
    MaskEdit* maximumConductance = nullptr;
    MaskEdit* gateVoltage = nullptr;
    MaskEdit* operatingConductance = nullptr;
    MaskEdit* openLoopGain = nullptr;
    MaskEdit* feedbackResistance = nullptr;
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
};
