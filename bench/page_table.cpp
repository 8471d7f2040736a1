/*
 * Describes the benchmarks of ten circuit pages as constant tables and registers them while static
 * objects are initialised. Each run pairs a function that fills the page's series from fixed
 * values with an arithmetic floor and the charts that show the result. kPages joins those runs
 * with a page's own benchmarks, its window fillers and, for three pages, the script and last key
 * that lead up to the cold run. Templates build the runs that differ only in values, storage or
 * names.
 */
#include "page_benchmarks.h"
#include "page_runs.h"

namespace {

// The lambda addresses series by position, so s[0] has to be the first output of SummatorCurves
// and s[1] the second; here that is also the order in which the charts name them.
constexpr PageRun kSummatorRuns[] = {
    {.curves = [](SeriesList s) { SummatorCurves(kSummatorRun, *s[0], *s[1]); },
     .arithmeticFloor = SummatorArithmeticFloor,
     .charts = {{"Chart11", 393, 321, {"Series12"}}, {"Chart10", 385, 321, {"Series13"}}}},
};

// The spinners' largest run and the largest one typed: the same series and charts.
template <const ComparatorValues& values, Storage storage = Storage::Kept>
constexpr PageRun ComparatorRun(const char* name, benchmark::TimeUnit unit) {
  // The lambdas capture nothing because values and storage are template arguments, which lets them
  // sit in a constexpr table. The series are spelled out since the charts name them as 14, 16, 15,
  // while ComparatorCurves takes 14, 15, 16, the order ComparatorPage passes too.
  return {.name = name,
          .curves = [](SeriesList s) { ComparatorCurves(values, *s[0], *s[1], *s[2]); },
          .arithmeticFloor =
              [](benchmark::State& state) { ComparatorArithmeticFloor(state, values, storage); },
          .charts = {{"Chart12", 417, 273, {"Series14", "Series16"}},
                     {"Chart13", 425, 225, {"Series15"}}},
          .series = {"Series14", "Series15", "Series16"},
          .unit = unit,
          .storage = storage};
}

// Largest and LargestCold share values, charts and unit and differ only in storage, so comparing
// them shows what fresh storage costs.
constexpr PageRun kComparatorRuns[] = {
    ComparatorRun<kComparatorRun>("", benchmark::kNanosecond),
    ComparatorRun<kComparatorLargest>("Largest", benchmark::kMillisecond),
    ComparatorRun<kComparatorLargest, Storage::Fresh>("LargestCold", benchmark::kMillisecond),
};
constexpr PageBenchmark kComparatorOwn[] = {
    {"ComparatorLargestClickToRepaint", ComparatorLargestKeyPressToRepaint,
     benchmark::kMillisecond},
};

constexpr PageRun kCurrentSourceRuns[] = {
    {.curves = [](SeriesList s) { CurrentSourceCurves(kCurrentSourceRun, *s[0], *s[1]); },
     .arithmeticFloor = CurrentSourceArithmeticFloor,
     .charts = {{"Chart1", 393, 321, {"Series1"}}, {"Chart2", 385, 321, {"Series2"}}}},
};

constexpr PageRun kLogAmpRuns[] = {
    {.curves = [](SeriesList s) { LogAmpCurve(kLogAmpRun, *s[0]); },
     .arithmeticFloor = LogAmpArithmeticFloor,
     .charts = {{"Chart3", 561, 489, {"Series3"}}}},
};

// The spinners' run and the million-point one, told apart by an argument, and the largest typed
// range as a session's first large run.
template <const AntilogAmpValues& values, Storage storage = Storage::Kept>
constexpr PageRun AntilogAmpRun(const char* name, const char* argument) {
  // The unit follows the storage: the Fresh run reports milliseconds, the two Kept runs
  // nanoseconds.
  return {.name = name,
          .argument = argument,
          .curves = [](SeriesList s) { AntilogAmpCurve(values, *s[0]); },
          .arithmeticFloor =
              [](benchmark::State& state) { AntilogAmpArithmeticFloor(state, values, storage); },
          .charts = {{"Chart4", 561, 489, {"Series4"}}},
          .unit = storage == Storage::Fresh ? benchmark::kMillisecond : benchmark::kNanosecond,
          .storage = storage};
}

// Unlike the comparator's, the largest range is listed here only with fresh storage; its distinct
// name makes an argument unnecessary.
constexpr PageRun kAntilogAmpRuns[] = {
    AntilogAmpRun<kAntilogAmpRun>("", "/0"),
    AntilogAmpRun<kAntilogAmpMillion>("", "/1"),
    AntilogAmpRun<kAntilogAmpLargest, Storage::Fresh>("LargestCold", ""),
};

template <Storage storage>
constexpr PageRun VoltageConverterLargestRun(const char* name) {
  // Storage reaches the floor as a run-time argument. With Fresh the floor hands back both vectors
  // before refilling them in every iteration; with Kept it only clears them and reuses their
  // capacity.
  return {
      .name = name,
      .curves =
          [](SeriesList s) { ConverterCharacteristic(kVoltageConverterLargest, *s[0], *s[1]); },
      .arithmeticFloor =
          [](benchmark::State& state) { VoltageConverterLargestArithmeticFloor(state, storage); },
      .charts = {{"Chart6", 385, 261, {"Series6"}}, {"Chart9", 385, 261, {"Series9"}}},
      .unit = benchmark::kMillisecond,
      .storage = storage};
}

constexpr PageRun kVoltageConverterRuns[] = {
    VoltageConverterLargestRun<Storage::Kept>("Largest"),
    VoltageConverterLargestRun<Storage::Fresh>("LargestCold"),
    {.name = "Waveforms",
     .curves = [](SeriesList s) { ConverterWaveforms(kVoltageConverterWaveforms, *s[0], *s[1]); },
     .arithmeticFloor = VoltageConverterWaveformsArithmeticFloor,
     .charts = {{"Chart16", 385, 241, {"Series20", "Series21"}}},
     .countedSeries = 0},
};
constexpr PageBenchmark kVoltageConverterOwn[] = {
    {"VoltageConverterLargestRoutineToRepaint", VoltageConverterLargestRoutineToRepaint,
     benchmark::kMillisecond},
    {"VoltageConverterLargestZoomedRepaint", VoltageConverterLargestZoomedRepaint,
     benchmark::kMillisecond},
};

constexpr PageRun kConductanceRuns[] = {
    {.curves =
         [](SeriesList s) {
           // Position decides the role, not the number in the name: s[4] is Series37, s[5] is
           // Series32 and s[7] is Series46. Reordering the series list below would silently send
           // curves to the wrong series.
           ConductanceCurves(kConductanceRun,
                             {*s[0], *s[1], *s[2], *s[3], *s[4], *s[5], *s[6], *s[7]});
         },
     .arithmeticFloor = ConductanceArithmeticFloor,
     .charts = {{"Chart7", 393, 325, {"Series7"}}, {"Chart8", 393, 325, {"Series8"}}},
     .series = {"Series7", "Series8", "Series10", "Series11", "Series37", "Series32", "Series33",
                "Series46"},
     .countedSeries = 0},
};

constexpr PageRun kExtremumRuns[] = {
    {.curves =
         [](SeriesList s) {
           // The series list starts with Series5 although the first chart shows Series17, so s[0]
           // is Series5 and s[1] is Series17. Series19 is filled as well but named by no chart
           // entry.
           ExtremumCurves(kExtremumRun, {*s[0], *s[1], *s[2], *s[3]});
         },
     .arithmeticFloor = ExtremumArithmeticFloor,
     .charts = {{"Chart14", 417, 273, {"Series17"}},
                {"Chart5", 369, 273, {"Series5"}},
                {"Chart15", 425, 225, {"Series18"}}},
     .series = {"Series5", "Series17", "Series18", "Series19"},
     .countedSeries = 0},
};

// Both modulators draw the waveform (the first series, and the only one counted) on a chart of
// their own and the three spectral lines on the spectrum chart.
template <auto curves, const auto& values>
constexpr PageRun ModulatorRun(void (*arithmeticFloor)(benchmark::State& state),
                               const char* const (&series)[4], const char* waveformChart,
                               const char* spectrumChart) {
  // The curve function and its values are template arguments, so one body serves both modulators.
  // countedSeries is a count and not an index: 1 covers series[0] alone.
  return {
      .curves = [](SeriesList s) { curves(values, kModulatorScale, *s[0], *s[1], *s[2], *s[3]); },
      .arithmeticFloor = arithmeticFloor,
      .charts = {{waveformChart, 465, 321, {series[0]}},
                 {spectrumChart, 313, 321, {series[1], series[2], series[3]}}},
      .countedSeries = 1};
}

constexpr PageRun kAmModulatorRuns[] = {ModulatorRun<AmModulatorCurves, kAmModulatorRun>(
    AmModulatorArithmeticFloor, {"Series22", "Series23", "Series24", "Series25"}, "Chart17",
    "Chart18")};
constexpr PageRun kBalancedModulatorRuns[] = {
    ModulatorRun<BalancedModulatorCurves, kBalancedModulatorRun>(
        BalancedModulatorArithmeticFloor, {"Series28", "Series29", "Series30", "Series38"},
        "Chart19", "Chart20")};

// One key short of each page's largest run: F = 0.001000 kHz, which the point budget refuses, a
// digit before 0.0010001; a range of 1,999,999 points before the first digit of R; Ко = 99.00,
// which the check refuses, a digit before 99.001 with Uп at its top.
constexpr const char* kComparatorFirstRunSetup =
    "click UpDown8 up 5\nclick UpDown9 up 2\npaste MaskEdit25 0.001000";
// The range holds 0 - (-1999998) = 1,999,998 steps of 1 mV plus the starting point. R is still
// empty, so CalcAntilogAmp returns before drawing; the key 1 that kPages sends to MaskEdit7
// completes the input and starts the first large run.
constexpr const char* kAntilogAmpFirstRunSetup =
    "show TabSheet6\npaste MaskEdit5 -1999998\npaste MaskEdit6 0";
// The field is cleared first so that nothing of its old text stays in front of 99.00. The key 1
// then makes Ко 99.001; with Uп at 10000 the sweep ends at 0.001 * 10000 / 99.001, about 0.101,
// and steps of 1e-7 give some 1.01 million points.
constexpr const char* kVoltageConverterFirstRunSetup =
    "click UpDown29 up 100\nclear MaskEdit11\ntype MaskEdit11 99.00";

// Every page: its runs (the model on fixed values, the charts that show them) and its own
// benchmarks; the clicks on its spinners are in bench/clicks.json.
constexpr BenchedPage kPages[] = {
    {"Summator", kSummatorRuns},
    {"Comparator",
     kComparatorRuns,
     kComparatorOwn,
     {},
     {"LargestCold", kComparatorFirstRunSetup, "MaskEdit25", '1'}},
    {"CurrentSource", kCurrentSourceRuns},
    {"LogAmp", kLogAmpRuns},
    {"AntilogAmp",
     kAntilogAmpRuns,
     {},
     {},
     {"LargestCold", kAntilogAmpFirstRunSetup, "MaskEdit7", '1'}},
    {"VoltageConverter",
     kVoltageConverterRuns,
     kVoltageConverterOwn,
     {},
     {"LargestCold", kVoltageConverterFirstRunSetup, "MaskEdit11", '1'}},
    {"Conductance", kConductanceRuns},
    {"Extremum", kExtremumRuns},
    {"AmModulator", kAmModulatorRuns, {}, {"AmWaveformWindow", FilledAmWaveformWindow}},
    {"BalancedModulator",
     kBalancedModulatorRuns,
     {},
     {"BalancedWaveformWindow", FilledBalancedWaveformWindow}},
};

// The comma expression gives the call an initialiser to run in, before main starts. kPages is
// constexpr and therefore complete by then, whatever the order in which other files initialise
// their objects.
const bool kRegistered = (RegisterPageBenchmarks(kPages), true);

}  // namespace
