#include <benchmark/benchmark.h>

#include <string>

#include "bench_support.h"
#include "circuit_math.h"
#include "circuits/am_modulator_model.h"
#include "circuits/balanced_modulator_model.h"
#include "waveform_windows/waveform_window.h"

namespace {

// F2 = 1 kHz over two modulation periods: each page's largest run, 2001 microsecond samples.
constexpr double kScale = 2;
// Amplitude: Uc1 = 1000 mV, Uc2 = 50 mV, F1 = 250 kHz, Gmax = 2 mS, R = 3 kOhm, Uoff = 200 mV.
constexpr AmModulatorValues kAmValues{1000, 50, 250, 1, 2, 3, 200};
// Balanced: Uc1 = 1000 mV, Uc2 = 50 mV, F1 = 250 kHz, R1 = 100 Ohm, Roc = 1 kOhm, Uoff = 100 mV.
constexpr BalancedModulatorValues kBalancedValues{1000, 50, 250, 1, 0.1, 1, 100};

// What tells the two modulators apart: the model run on the page's four series (the waveform
// first), the waveform alone, the same formula for the floor, and where the page and the window
// draw it.
struct Modulator {
  const char* page;    // "AmModulator": the benchmarks' names
  const char* window;  // "AmWaveformWindow"
  const char* series[4];
  const char* waveformChart;
  const char* spectrumChart;
  void (*curves)(Series& waveform, Series& first, Series& second, Series& third);
  void (*addWaveform)(Series& waveform);
  double (*sample)(double t);  // the output at t seconds
  WaveformWindow& (*windowOf)(Application& windows);
};

const Modulator kModulators[] = {
    {"AmModulator",
     "AmWaveformWindow",
     {"Series22", "Series23", "Series24", "Series25"},
     "Chart17",
     "Chart18",
     [](Series& waveform, Series& lowerSide, Series& carrier, Series& upperSide) {
       AmModulatorCurves(kAmValues, kScale, waveform, lowerSide, carrier, upperSide);
     },
     [](Series& waveform) { AddAmModulatorWaveform(kAmValues, kScale, waveform); },
     [](double t) {
       const long double envelope = 1 - 0.5 * Cosine(kTwoPi * 1000 * t);
       return static_cast<double>(-3 * envelope * Cosine(kTwoPi * 250'000 * t));
     },
     [](Application& windows) -> WaveformWindow& { return *windows.amWaveformWindow; }},
    {"BalancedModulator",
     "BalancedWaveformWindow",
     {"Series28", "Series29", "Series30", "Series38"},
     "Chart19",
     "Chart20",
     [](Series& waveform, Series& lowerSide, Series& upperSide, Series& carrier) {
       BalancedModulatorCurves(kBalancedValues, kScale, waveform, lowerSide, upperSide, carrier);
     },
     [](Series& waveform) { AddBalancedModulatorWaveform(kBalancedValues, kScale, waveform); },
     [](double t) {
       const long double conductance = -9.5 - Cosine(kTwoPi * 1000 * t) * 50 / 100;
       return static_cast<double>(Cosine(kTwoPi * 250'000 * t) * 1.0 * conductance);
     },
     [](Application& windows) -> WaveformWindow& { return *windows.balancedWaveformWindow; }},
};

void DrawPage(const Modulator& modulator, ControlRegistry& controls) {
  modulator.curves(
      *controls.GetSeries(modulator.series[0]), *controls.GetSeries(modulator.series[1]),
      *controls.GetSeries(modulator.series[2]), *controls.GetSeries(modulator.series[3]));
}

void Arithmetic(benchmark::State& state, const Modulator& modulator) {
  Series waveform(modulator.series[0], {}), first(modulator.series[1], {}),
      second(modulator.series[2], {}), third(modulator.series[3], {});
  for (auto _ : state) {
    modulator.curves(waveform, first, second, third);
    benchmark::DoNotOptimize(waveform.Points().data());
  }
  state.counters["points"] = static_cast<double>(waveform.Count());
}

// Floor: the same waveform formula into a reused vector.
void ArithmeticFloor(benchmark::State& state, const Modulator& modulator) {
  std::vector<SeriesPoint> waveform;
  for (auto _ : state) {
    waveform.clear();
    for (double t = 0; t <= kScale / 1000.0; t += 0.000001) {
      waveform.push_back({t * 1e6, modulator.sample(t)});
    }
    benchmark::DoNotOptimize(waveform.data());
  }
}

void Repaint(benchmark::State& state, const Modulator& modulator) {
  ControlRegistry& controls = BenchWindows().mainWindow->Registry();
  DrawPage(modulator, controls);
  auto* waveform = controls.Get<Chart>(modulator.waveformChart);
  auto* spectrum = controls.Get<Chart>(modulator.spectrumChart);
  for (auto _ : state) {
    RepaintNow(*waveform);
    RepaintNow(*spectrum);
  }
}

void RepaintFloor(benchmark::State& state, const Modulator& modulator) {
  ControlRegistry& controls = BenchWindows().mainWindow->Registry();
  DrawPage(modulator, controls);
  const auto& waveform = controls.GetSeries(modulator.series[0])->Points();
  QImage waveformImage(465, 321, QImage::Format_ARGB32_Premultiplied);
  QImage spectrumImage(313, 321, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    waveformImage.fill(Qt::white);
    spectrumImage.fill(Qt::white);
    DrawFloorPolyline(waveform, waveformImage);
    for (int line = 1; line < 4; ++line)
      DrawFloorPolyline(controls.GetSeries(modulator.series[line])->Points(), spectrumImage);
  }
}

// The enlarged window over the whole work area, beside a polyline of the same size.
WaveformWindow& FilledWindow(const Modulator& modulator) {
  WaveformWindow& window = modulator.windowOf(BenchWindows());
  window.ShowOverWorkArea();
  window.Curve()->Clear();
  modulator.addWaveform(*window.Curve());
  return window;
}

void WindowRepaint(benchmark::State& state, const Modulator& modulator) {
  WaveformWindow& window = FilledWindow(modulator);
  auto* chart = window.Registry().Get<Chart>("Chart17");
  for (auto _ : state) RepaintNow(*chart);
  window.hide();
}

void WindowRepaintFloor(benchmark::State& state, const Modulator& modulator) {
  WaveformWindow& window = FilledWindow(modulator);
  QImage image(window.Registry().Find("Chart17")->size(), QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    image.fill(Qt::white);
    DrawFloorPolyline(window.Curve()->Points(), image);
  }
  window.hide();
}

// Each benchmark beside its floor, per modulator, under the names the benchmark table reads.
const bool kRegistered = [] {
  for (const Modulator& modulator : kModulators) {
    const std::string page = modulator.page;
    const std::string window = modulator.window;
    benchmark::RegisterBenchmark(("Calc" + page + "Arithmetic").c_str(), Arithmetic, modulator);
    benchmark::RegisterBenchmark(("Calc" + page + "Floor").c_str(), ArithmeticFloor, modulator);
    benchmark::RegisterBenchmark((page + "Repaint").c_str(), Repaint, modulator);
    benchmark::RegisterBenchmark((page + "RepaintFloor").c_str(), RepaintFloor, modulator);
    benchmark::RegisterBenchmark((window + "Repaint").c_str(), WindowRepaint, modulator);
    benchmark::RegisterBenchmark((window + "RepaintFloor").c_str(), WindowRepaintFloor, modulator);
  }
  return true;
}();

}  // namespace
