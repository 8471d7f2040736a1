#pragma once

#include "balanced_modulator_formulas.h"
#include "circuits/balanced_modulator_model.h"
#include "modulator_page.h"

// The balanced modulator: the transistor modulator's output less a share of the carrier taken
// through R1; at R1 = 2 kOhm the carrier cancels and only the side lines remain.
class BalancedModulatorPage : public ModulatorPage {
 public:
  BalancedModulatorPage(PageContext& context);

  // The values kept for the enlarged window hold R1 in kOhm.
  bool Calculate(Run run) override;
  FormulaPanel Formulas() const override { return BalancedModulatorFormulas(lastRun_); }

  struct Controls : SharedControls {
    Field* carrierPathResistance = nullptr;
  };

 private:
  void AddWaveform(Series& curve) const override;
  void OnCarrierPathResistanceStepped(Arrow arrow);

  Controls controls_;
  RoutineRecord<BalancedModulatorRun> lastRun_;
  BalancedModulatorValues values_{};
};
