#pragma once

#include "circuits/conductance_model.h"
#include "formula.h"
#include "routine_record.h"

// What CalcConductance last worked with.
struct ConductanceRun {
  ConductanceValues values;
  ConductanceWorking working;
};

// The channel's cut-off voltage U0 and its half point, the stage's gain Kdc, the response and
// its -3 dB frequency.
FormulaPanel ConductanceFormulas(const RoutineRecord<ConductanceRun>& record);
