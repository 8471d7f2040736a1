#pragma once

#include "circuits/log_amp_model.h"
#include "formula.h"
#include "routine_record.h"

// What CalcLogAmp last worked with.
struct LogAmpRun {
  LogAmpValues values;
  LogAmpWorking working;
};

// The characteristic, 60 mV a decade through zero at 1 V, and the output at both ends of the range.
FormulaPanel LogAmpFormulas(const RoutineRecord<LogAmpRun>& record);
