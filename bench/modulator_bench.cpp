#include <benchmark/benchmark.h>

#include "bench_support.h"
#include "circuit_math.h"
#include "circuits/am_modulator_model.h"
#include "waveform_windows/waveform_window.h"

namespace {

// F2 = 1 kHz over two modulation periods: the page's largest run, 2001 microsecond samples.
// Uc1 = 1000 mV, Uc2 = 50 mV, F1 = 250 kHz, Gmax = 2 mS, R = 3 kOhm, Uoff = 200 mV.
constexpr AmModulatorValues kValues{1000, 50, 250, 1, 2, 3, 200};
constexpr double kScale = 2;

void DrawPage(ControlRegistry& controls) {
  AmModulatorCurves(kValues, kScale, *controls.GetSeries("Series22"),
                    *controls.GetSeries("Series23"), *controls.GetSeries("Series24"),
                    *controls.GetSeries("Series25"));
}

void CalcAmModulatorArithmetic(benchmark::State& state) {
  Series waveform("Series22", {}), lowerSide("Series23", {}), carrier("Series24", {}),
      upperSide("Series25", {});
  for (auto _ : state) {
    AmModulatorCurves(kValues, kScale, waveform, lowerSide, carrier, upperSide);
    benchmark::DoNotOptimize(waveform.Points().data());
  }
  state.counters["points"] = static_cast<double>(waveform.Count());
}
BENCHMARK(CalcAmModulatorArithmetic);

// Floor: the same waveform formula into a reused vector.
void CalcAmModulatorFloor(benchmark::State& state) {
  std::vector<SeriesPoint> waveform;
  for (auto _ : state) {
    waveform.clear();
    for (double t = 0; t <= kScale / 1000.0; t += 0.000001) {
      const long double envelope = 1 - 0.5 * Cosine(kTwoPi * 1000 * t);
      const double output = -3 * envelope * Cosine(kTwoPi * 250'000 * t);
      waveform.push_back({t * 1e6, output});
    }
    benchmark::DoNotOptimize(waveform.data());
  }
}
BENCHMARK(CalcAmModulatorFloor);

void AmModulatorRepaint(benchmark::State& state) {
  ControlRegistry& controls = BenchWindows().mainWindow->Registry();
  DrawPage(controls);
  auto* waveform = controls.Get<Chart>("Chart17");
  auto* spectrum = controls.Get<Chart>("Chart18");
  for (auto _ : state) {
    RepaintNow(*waveform);
    RepaintNow(*spectrum);
  }
}
BENCHMARK(AmModulatorRepaint);

void AmModulatorRepaintFloor(benchmark::State& state) {
  ControlRegistry& controls = BenchWindows().mainWindow->Registry();
  DrawPage(controls);
  const auto& waveform = controls.GetSeries("Series22")->Points();
  const char* lines[] = {"Series23", "Series24", "Series25"};
  QImage waveformImage(465, 321, QImage::Format_ARGB32_Premultiplied);
  QImage spectrumImage(313, 321, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    waveformImage.fill(Qt::white);
    spectrumImage.fill(Qt::white);
    DrawFloorPolyline(waveform, waveformImage);
    for (const char* line : lines)
      DrawFloorPolyline(controls.GetSeries(line)->Points(), spectrumImage);
  }
}
BENCHMARK(AmModulatorRepaintFloor);

// The enlarged window over the whole work area, beside a polyline of the same size.
void AmWaveformWindowRepaint(benchmark::State& state) {
  WaveformWindow& window = *BenchWindows().amWaveformWindow;
  window.ShowOverWorkArea();
  window.Curve()->Clear();
  AddAmModulatorWaveform(kValues, kScale, *window.Curve());
  auto* chart = window.Registry().Get<Chart>("Chart17");
  for (auto _ : state) RepaintNow(*chart);
  window.hide();
}
BENCHMARK(AmWaveformWindowRepaint);

void AmWaveformWindowRepaintFloor(benchmark::State& state) {
  WaveformWindow& window = *BenchWindows().amWaveformWindow;
  window.ShowOverWorkArea();
  window.Curve()->Clear();
  AddAmModulatorWaveform(kValues, kScale, *window.Curve());
  const QSize size = window.Registry().Find("Chart17")->size();
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    image.fill(Qt::white);
    DrawFloorPolyline(window.Curve()->Points(), image);
  }
  window.hide();
}
BENCHMARK(AmWaveformWindowRepaintFloor);

}  // namespace
