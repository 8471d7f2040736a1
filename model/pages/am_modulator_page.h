#pragma once

#include "am_modulator_formulas.h"
#include "circuits/am_modulator_model.h"
#include "modulator_page.h"

// The amplitude modulator: a field-effect transistor as a gate-controlled conductance at the input
// of an inverting stage; the waveform over one or two modulation periods and its line spectrum.
class AmModulatorPage : public ModulatorPage {
 public:
  AmModulatorPage(PageContext& context);

  bool Calculate(Run run) override;
  FormulaPanel Formulas() const override { return AmModulatorFormulas(lastRun_); }

  struct Controls : SharedControls {
    Field* maximumConductance = nullptr;
  };

 private:
  void AddWaveform(Series& curve) const override;

  Controls controls_;
  RoutineRecord<AmModulatorRun> lastRun_;
  AmModulatorValues values_{};
};
