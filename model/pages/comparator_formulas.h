#pragma once

#include "circuits/comparator_model.h"
#include "formula.h"
#include "routine_record.h"

// What CalcComparator last worked with.
struct ComparatorRun {
  ComparatorValues values;
  ComparatorWorking working;
};

// The input sine, the switching rule with the branch that holds, and the width of the output's
// pulses at -15 V.
FormulaPanel ComparatorFormulas(const RoutineRecord<ComparatorRun>& record);
