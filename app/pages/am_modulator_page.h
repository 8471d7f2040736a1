#pragma once

#include "circuit_page.h"
#include "circuits/am_modulator_model.h"
#include "controls.h"
#include "modulator_page.h"
#include "page_context.h"
#include "page_control.h"
#include "series.h"
#include "window_description.h"

// The amplitude modulator: a field-effect transistor as a gate-controlled conductance at the input
// of an inverting stage; the waveform over one or two modulation periods and its line spectrum.
class AmModulatorPage : public ModulatorPage {
 public:
  AmModulatorPage(PageContext& context, TabSheet* sheet);

  bool Calculate(int Mode) override;

  struct Controls : SharedControls {
    MaskEdit* maximumConductance = nullptr;
    MaskEdit* feedbackResistance = nullptr;
    Series* waveform = nullptr;
    Series* lowerSideLine = nullptr;
    Series* carrierLine = nullptr;
    Series* upperSideLine = nullptr;
  };

 private:
  void AddWaveform(Series& curve) const override;

  Controls controls_;
  AmModulatorValues values_{};
};
