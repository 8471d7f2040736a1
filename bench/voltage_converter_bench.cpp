#include <cmath>
#include <vector>

#include "bench_support.h"
#include "circuit_math.h"
#include "controls.h"
#include "page_runs.h"

namespace {

Chart& ChartNamed(const char* name) {
  return *BenchWindows().mainWindow->Registry().Get<Chart>(name);
}

void FillLargest() {
  ControlRegistry& controls = BenchWindows().mainWindow->Registry();
  ConverterCharacteristic(kVoltageConverterLargest, *controls.GetSeries("Series6"),
                          *controls.GetSeries("Series9"));
}

}  // namespace

void VoltageConverterLargestArithmeticFloor(benchmark::State& state, Storage storage) {
  std::vector<SeriesPoint> wide, characteristic;
  const double sweepEnd = 0.001 * kVoltageConverterLargest.Up / kVoltageConverterLargest.Ko;
  const auto points = static_cast<std::size_t>(sweepEnd / 1e-7 + 2);
  for (auto _ : state) {
    if (storage == Storage::Fresh) HandBackStorage(state, wide, characteristic);
    wide.clear();
    characteristic.clear();
    wide.reserve(points);
    characteristic.reserve(points);
    double x = 0;
    for (; x <= sweepEnd; x += 1e-7) {
      const double X = x * 1e6;
      const double Y = std::exp(2 * kVoltageConverterLargest.Ko * x) / 10;
      if (X >= Y || X <= 0.1) {
        wide.push_back({X, Y});
        characteristic.push_back({X, Y});
      } else {
        characteristic.push_back({X, X});
      }
    }
    wide.push_back({5e6 * x, 5e6 * x});
    benchmark::DoNotOptimize(characteristic.data());
  }
}

void VoltageConverterWaveformsArithmeticFloor(benchmark::State& state) {
  const double R1 = kVoltageConverterWaveforms.R1;
  std::vector<SeriesPoint> input, output;
  for (auto _ : state) {
    input.clear();
    output.clear();
    for (double t = 0; t <= 2 / 1000.0; t += 1e-6) {
      const double u =
          static_cast<double>(kVoltageConverterWaveforms.Uc * Sine(kTwoPi * 1000.0 * t));
      input.push_back({t * 1e6, u});
      output.push_back({t * 1e6, u < 0 ? (2 - 20 / R1) * u : -20 * u / R1});
    }
    benchmark::DoNotOptimize(output.data());
  }
}

// The routine as the page runs it (fields read, checked, both series refilled into their kept
// storage), then both characteristic charts repainted: one run without the mouse, where a click on
// the sweep limit's spinner runs it twice (the field's change, then the handler).
void VoltageConverterLargestRoutineToRepaint(benchmark::State& state) {
  MainWindow& form = *BenchWindows().mainWindow;
  ControlRegistry& controls = form.Registry();
  controls.Get<MaskEdit>("MaskEdit10")->setText("10000");
  controls.Get<MaskEdit>("MaskEdit11")->setText("99.001");
  for (auto _ : state) {
    form.Model().PageOn("TabSheet7")->Recompute();
    RepaintNow(ChartNamed("Chart6"));
    RepaintNow(ChartNamed("Chart9"));
  }
  controls.Get<MaskEdit>("MaskEdit10")->setText("0");
  controls.Get<MaskEdit>("MaskEdit11")->setText("100000");
}

// One frame of a zoom into the million-point characteristic: a hundredth of the sweep in view.
void VoltageConverterLargestZoomedRepaint(benchmark::State& state) {
  FillLargest();
  Chart& chart = ChartNamed("Chart9");
  RepaintNow(chart);
  const QCPRange keys = chart.xAxis->range();
  const QCPRange values = chart.yAxis->range();
  const double middle = keys.center();
  chart.ZoomTo({middle, middle + keys.size() / 100}, {values.lower, values.center()});
  for (auto _ : state) RepaintNow(chart);
  chart.UndoZoom();
}
