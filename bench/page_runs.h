#pragma once

#include <benchmark/benchmark.h>

#include "circuits/am_modulator_model.h"
#include "circuits/antilog_amp_model.h"
#include "circuits/balanced_modulator_model.h"
#include "circuits/comparator_model.h"
#include "circuits/conductance_model.h"
#include "circuits/current_source_model.h"
#include "circuits/extremum_model.h"
#include "circuits/log_amp_model.h"
#include "circuits/summator_model.h"
#include "circuits/voltage_converter_model.h"

class WaveformWindow;

// Where a run's points go: into storage kept from the iteration before, or into storage never
// touched, as the first large run of a session does.
enum class Storage { Kept, Fresh };

// The values each page's benchmarks run on: the largest run its spinners reach and, where the
// point budget lets a typed value through a larger one, that run too; beside each page its
// arithmetic floors (the same formulas into reused storage, without the series) and the
// benchmarks of its own.

// Uc1 = 1 mV at 1 kHz: the page's largest run, 4000 time points and 2000 frequency points.
inline constexpr SummatorValues kSummatorRun{1, 1, 1, 1, 0, 1};
void SummatorArithmeticFloor(benchmark::State& state);

// Uc = 999 mV against Eop = 500 mV at 1 kHz: the page's largest spinner run, 2001 passes.
inline constexpr ComparatorValues kComparatorRun{999, 500, 1};
// A typed F of 0.0010001 kHz: 1,999,801 passes, the largest run the point budget lets through.
inline constexpr ComparatorValues kComparatorLargest{999, 500, 0.0010001};
void ComparatorArithmeticFloor(benchmark::State& state, ComparatorValues values,
                               Storage storage = Storage::Kept);
void ComparatorLargestKeyPressToRepaint(benchmark::State& state);

// Uo = 1 V, Ro = 1 kOhm, K = 10: flat to 9 kOhm, then the finite-gain curve; always 491 loads.
inline constexpr CurrentSourceValues kCurrentSourceRun{1, 1, 10};
void CurrentSourceArithmeticFloor(benchmark::State& state);

// 1 ... 999 mV: the page's largest run, 111 points.
inline constexpr LogAmpValues kLogAmpRun{1, 999};
void LogAmpArithmeticFloor(benchmark::State& state);

// 0 ... 200 mV at R = 1 kOhm, the spinners' largest run (201 points), a typed range of a
// million points from -1000000 mV, and the largest typed range the point budget lets through.
inline constexpr AntilogAmpValues kAntilogAmpRun{0, 200, 1};
inline constexpr AntilogAmpValues kAntilogAmpMillion{-1'000'000, 0, 1};
inline constexpr AntilogAmpValues kAntilogAmpLargest{-1'999'998, 0, 1};
void AntilogAmpArithmeticFloor(benchmark::State& state, AntilogAmpValues values,
                               Storage storage = Storage::Kept);

// Ко just above 99 with Uп = 10000 mV: the page's largest run, about 1,010,000 points in each
// characteristic series.
inline constexpr CharacteristicValues kVoltageConverterLargest{10000, 99.001};
inline constexpr WaveformValues kVoltageConverterWaveforms{990, 2};
void VoltageConverterLargestArithmeticFloor(benchmark::State& state,
                                            Storage storage = Storage::Kept);
void VoltageConverterWaveformsArithmeticFloor(benchmark::State& state);
void VoltageConverterLargestRoutineToRepaint(benchmark::State& state);
void VoltageConverterLargestZoomedRepaint(benchmark::State& state);

// Gmax = 2 mS, -Uзи = 1 V, G = 1 mS, R = 1 kOhm, Ko = 100000; every run has 1000 frequency points.
inline constexpr ConductanceValues kConductanceRun{2, 1, 1, 1, 100000};
void ConductanceArithmeticFloor(benchmark::State& state);

// A = 1 V, S = 100 mV, F = 1 kHz: the page's largest run, 2858 samples of the input.
inline constexpr ExtremumValues kExtremumRun{1, 100, 1};
void ExtremumArithmeticFloor(benchmark::State& state);

// F2 = 1 kHz over two modulation periods: each modulator's largest run, 2001 microsecond samples.
inline constexpr double kModulatorScale = 2;
// Amplitude: Uc1 = 1000 mV, Uc2 = 50 mV, F1 = 250 kHz, Gmax = 2 mS, R = 3 kOhm, Uoff = 200 mV.
inline constexpr AmModulatorValues kAmModulatorRun{1000, 50, 250, 1, 2, 3, 200};
// Balanced: Uc1 = 1000 mV, Uc2 = 50 mV, F1 = 250 kHz, R1 = 100 Ohm, Roc = 1 kOhm, Uoff = 100 mV.
inline constexpr BalancedModulatorValues kBalancedModulatorRun{1000, 50, 250, 1, 0.1, 1, 100};
void AmModulatorArithmeticFloor(benchmark::State& state);
void BalancedModulatorArithmeticFloor(benchmark::State& state);
// The enlarged windows filled with the same runs.
WaveformWindow& FilledAmWaveformWindow();
WaveformWindow& FilledBalancedWaveformWindow();
