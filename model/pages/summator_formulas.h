#pragma once

#include "circuits/summator_model.h"
#include "formula.h"
#include "routine_record.h"

// What CalcSummator last worked with: the fields' values and the working values of the curves.
struct SummatorRun {
  SummatorValues values;
  SummatorWorking working;
};

// The summator's amplitude, gain, corner frequency and both curves, with the last run's values.
FormulaPanel SummatorFormulas(const RoutineRecord<SummatorRun>& record);
