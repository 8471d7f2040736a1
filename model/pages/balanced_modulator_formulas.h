#pragma once

#include "circuits/balanced_modulator_model.h"
#include "formula.h"
#include "routine_record.h"

// What CalcBalancedModulator last drew with.
struct BalancedModulatorRun {
  BalancedModulatorValues values;
  BalancedModulatorWorking working;
};

// The carrier's conductance and line, the side lines' heights and frequencies and the waveform.
FormulaPanel BalancedModulatorFormulas(const RoutineRecord<BalancedModulatorRun>& record);
