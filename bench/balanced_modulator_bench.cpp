/*
 * Times the balanced modulator at three levels: the bare arithmetic, the repaint of the page's two
 * charts and the repaint of the enlarged window. Each has a floor beside it that does comparable
 * work with a plain loop or polyline, so the pair shows what the real code costs above the
 * minimum. All of them use the same input values, and the repaint runs fill their series before
 * the timed loop so that only drawing is measured.
 */
#include <benchmark/benchmark.h>

#include "bench_support.h"
#include "circuit_math.h"
#include "circuits/balanced_modulator_model.h"
#include "waveform_windows/waveform_window.h"

namespace {

// F2 = 1 kHz over two modulation periods: the page's largest run, 2001 microsecond samples.
// Uc1 = 1000 mV, Uc2 = 50 mV, F1 = 250 kHz, R1 = 100 Ohm, Roc = 1 kOhm, Uoff = 100 mV.
constexpr BalancedModulatorValues kValues{1000, 50, 250, 1, 0.1, 1, 100};
constexpr double kScale = 2;

// Fills the page's own series directly, without going through its fields, so the repaint runs do
// not depend on the texts in them.
void DrawPage(ControlRegistry& controls) {
  BalancedModulatorCurves(kValues, kScale, *controls.GetSeries("Series28"),
                          *controls.GetSeries("Series29"), *controls.GetSeries("Series30"),
                          *controls.GetSeries("Series38"));
}

void CalcBalancedModulatorArithmetic(benchmark::State& state) {
  // These series belong to no chart, so the figure holds no drawing.
  Series waveform("Series28", {}), lowerSide("Series29", {}), upperSide("Series30", {}),
      carrier("Series38", {});
  for (auto _ : state) {
    BalancedModulatorCurves(kValues, kScale, waveform, lowerSide, upperSide, carrier);
    // Keeps the compiler from dropping a result that nothing else reads.
    benchmark::DoNotOptimize(waveform.Points().data());
  }
  state.counters["points"] = static_cast<double>(waveform.Count());
}
BENCHMARK(CalcBalancedModulatorArithmetic);

// Floor: the same waveform formula into a reused vector.
void CalcBalancedModulatorFloor(benchmark::State& state) {
  std::vector<SeriesPoint> waveform;
  for (auto _ : state) {
    // Clearing keeps the capacity, so after the first pass the loop no longer pays for allocation.
    waveform.clear();
    for (double t = 0; t <= kScale / 1000.0; t += 0.000001) {
      // The inputs are folded in as numbers: 50 / 100 is Uc2 over Uoff. At t = 0 both cosines are
      // 1, so this gives -9.5 - 0.5 = -10; half a modulation period later it is -9.5 + 0.5 = -9.
      // The carrier's amplitude therefore swings between 10 and 9.
      const long double conductance = -9.5 - Cosine(kTwoPi * 1000 * t) * 50 / 100;
      const double output = Cosine(kTwoPi * 250'000 * t) * 1.0 * conductance;
      waveform.push_back({t * 1e6, output});
    }
    benchmark::DoNotOptimize(waveform.data());
  }
}
BENCHMARK(CalcBalancedModulatorFloor);

void BalancedModulatorRepaint(benchmark::State& state) {
  ControlRegistry& controls = BenchWindows().mainWindow->Registry();
  DrawPage(controls);
  auto* waveform = controls.Get<Chart>("Chart19");
  auto* spectrum = controls.Get<Chart>("Chart20");
  for (auto _ : state) {
    RepaintNow(*waveform);
    RepaintNow(*spectrum);
  }
}
BENCHMARK(BalancedModulatorRepaint);

void BalancedModulatorRepaintFloor(benchmark::State& state) {
  ControlRegistry& controls = BenchWindows().mainWindow->Registry();
  DrawPage(controls);
  // Taken after DrawPage, so the points are those of the run just drawn.
  const auto& waveform = controls.GetSeries("Series28")->Points();
  const char* lines[] = {"Series29", "Series30", "Series38"};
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
BENCHMARK(BalancedModulatorRepaintFloor);

// The enlarged window over the whole work area, beside a polyline of the same size.
void BalancedWaveformWindowRepaint(benchmark::State& state) {
  WaveformWindow& window = *BenchWindows().balancedWaveformWindow;
  window.ShowOverWorkArea();
  window.Curve()->Clear();
  AddBalancedModulatorWaveform(kValues, kScale, *window.Curve());
  auto* chart = window.Registry().Get<Chart>("Chart17");
  for (auto _ : state) RepaintNow(*chart);
  // Hidden again so that this stay-on-top window is not left over the others for the benchmarks
  // that follow.
  window.hide();
}
BENCHMARK(BalancedWaveformWindowRepaint);

void BalancedWaveformWindowRepaintFloor(benchmark::State& state) {
  WaveformWindow& window = *BenchWindows().balancedWaveformWindow;
  window.ShowOverWorkArea();
  window.Curve()->Clear();
  AddBalancedModulatorWaveform(kValues, kScale, *window.Curve());
  // The size is read only after the window has been stretched, so the image matches the chart that
  // the paired benchmark paints.
  const QSize size = window.Registry().Find("Chart17")->size();
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    image.fill(Qt::white);
    DrawFloorPolyline(window.Curve()->Points(), image);
  }
  window.hide();
}
BENCHMARK(BalancedWaveformWindowRepaintFloor);

}  // namespace
