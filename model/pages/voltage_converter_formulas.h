#pragma once

#include <optional>

#include "circuits/voltage_converter_model.h"
#include "formula.h"
#include "routine_record.h"

// What CalcVoltageConverter last worked with in each of its drawings; a run draws one of them
// and the other keeps its last values, as its chart keeps its curves.
struct VoltageConverterRun {
  struct Characteristic {
    CharacteristicValues values;
    CharacteristicWorking working;
  };
  struct Waveforms {
    WaveformValues values;
    WaveformWorking working;
  };
  std::optional<Characteristic> characteristic;
  std::optional<Waveforms> waveforms;
};

// The sweep's end, the characteristic's rule with its crossing of the ideal line, the input sine
// and the gains of the two half-waves.
FormulaPanel VoltageConverterFormulas(const RoutineRecord<VoltageConverterRun>& record);
