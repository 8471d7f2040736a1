#pragma once

#include "circuits/am_modulator_model.h"
#include "formula.h"
#include "routine_record.h"

// What CalcAmModulator last drew with.
struct AmModulatorRun {
  AmModulatorValues values;
  AmModulatorWorking working;
};

// The carrier's amplitude, the modulation depth, the side lines' heights and frequencies and the
// waveform.
FormulaPanel AmModulatorFormulas(const RoutineRecord<AmModulatorRun>& record);
