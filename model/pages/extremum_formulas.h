#pragma once

#include "circuits/extremum_model.h"
#include "formula.h"
#include "routine_record.h"

// What CalcExtremum last worked with.
struct ExtremumRun {
  ExtremumValues values;
  ExtremumWorking working;
};

// The input sine, the detector's flips, where the sine comes within S of its peak and the
// detection error of each extremum.
FormulaPanel ExtremumFormulas(const RoutineRecord<ExtremumRun>& record);
