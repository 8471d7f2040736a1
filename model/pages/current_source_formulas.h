#pragma once

#include "circuits/current_source_model.h"
#include "formula.h"
#include "routine_record.h"

// What CalcCurrentSource last worked with.
struct CurrentSourceRun {
  CurrentSourceValues values;
  CurrentSourceWorking working;
};

// The ideal current I0, the load range Rmax and its middle, the load current and its instability.
FormulaPanel CurrentSourceFormulas(const RoutineRecord<CurrentSourceRun>& record);
