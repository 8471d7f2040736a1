#pragma once

#include "circuits/antilog_amp_model.h"
#include "formula.h"
#include "routine_record.h"

// What CalcAntilogAmp last worked with.
struct AntilogAmpRun {
  AntilogAmpValues values;
  AntilogAmpWorking working;
};

// The resistor as used, the output at zero input, the characteristic, ten times larger every
// 60 mV, and the output at the range's end.
FormulaPanel AntilogAmpFormulas(const RoutineRecord<AntilogAmpRun>& record);
