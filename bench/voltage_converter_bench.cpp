#include <benchmark/benchmark.h>

#include <cmath>

#include "bench_support.h"
#include "circuit_math.h"
#include "circuits/voltage_converter_model.h"
#include "pages/voltage_converter_page.h"

namespace {

// Ко just above 99 with Uп = 10000 mV: the page's largest run, about 1,010,000 points in each
// characteristic series.
const CharacteristicValues kLargest{10000, 99.001};
const WaveformValues kWaveforms{990, 2};

void CalcVoltageConverterLargest(benchmark::State& state) {
  Series wide("Series6", {});
  Series characteristic("Series9", {});
  for (auto _ : state) {
    ConverterCharacteristic(kLargest, wide, characteristic);
    benchmark::DoNotOptimize(characteristic.Points().data());
  }
  state.counters["points"] = static_cast<double>(wide.Count() + characteristic.Count());
}
BENCHMARK(CalcVoltageConverterLargest)->Unit(benchmark::kMillisecond);

// Floor: the same loop into reused vectors, without the series.
void CalcVoltageConverterLargestFloor(benchmark::State& state) {
  std::vector<SeriesPoint> wide, characteristic;
  for (auto _ : state) {
    wide.clear();
    characteristic.clear();
    const double sweepEnd = 0.001 * kLargest.Up / kLargest.Ko;
    double x = 0;
    for (; x <= sweepEnd; x += 1e-7) {
      const double X = x * 1e6;
      const double Y = std::exp(2 * kLargest.Ko * x) / 10;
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
BENCHMARK(CalcVoltageConverterLargestFloor)->Unit(benchmark::kMillisecond);

void CalcVoltageConverterWaveforms(benchmark::State& state) {
  Series input("Series20", {});
  Series output("Series21", {});
  for (auto _ : state) {
    ConverterWaveforms(kWaveforms, input, output);
    benchmark::DoNotOptimize(output.Points().data());
  }
}
BENCHMARK(CalcVoltageConverterWaveforms);

void CalcVoltageConverterWaveformsFloor(benchmark::State& state) {
  std::vector<SeriesPoint> input, output;
  for (auto _ : state) {
    input.clear();
    output.clear();
    for (double t = 0; t <= 2 / 1000.0; t += 1e-6) {
      const double u = static_cast<double>(kWaveforms.Uc * Sine(kTwoPi * 1000.0 * t));
      input.push_back({t * 1e6, u});
      output.push_back({t * 1e6, u < 0 ? (2 - 20 / kWaveforms.R1) * u : -20 * u / kWaveforms.R1});
    }
    benchmark::DoNotOptimize(output.data());
  }
}
BENCHMARK(CalcVoltageConverterWaveformsFloor);

Chart& ChartNamed(const char* name) {
  return *BenchWindows().mainWindow->Registry().Get<Chart>(name);
}

void FillLargest() {
  ControlRegistry& controls = BenchWindows().mainWindow->Registry();
  ConverterCharacteristic(kLargest, *controls.GetSeries("Series6"), *controls.GetSeries("Series9"));
}

void VoltageConverterLargestRepaint(benchmark::State& state) {
  FillLargest();
  for (auto _ : state) {
    RepaintNow(ChartNamed("Chart6"));
    RepaintNow(ChartNamed("Chart9"));
  }
}
BENCHMARK(VoltageConverterLargestRepaint)->Unit(benchmark::kMillisecond);

void VoltageConverterLargestRepaintFloor(benchmark::State& state) {
  FillLargest();
  ControlRegistry& controls = BenchWindows().mainWindow->Registry();
  const auto& wide = controls.GetSeries("Series6")->Points();
  const auto& characteristic = controls.GetSeries("Series9")->Points();
  QImage wideImage(385, 261, QImage::Format_ARGB32_Premultiplied);
  QImage characteristicImage(385, 261, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    wideImage.fill(Qt::white);
    characteristicImage.fill(Qt::white);
    DrawFloorPolyline(wide, wideImage);
    DrawFloorPolyline(characteristic, characteristicImage);
  }
}
BENCHMARK(VoltageConverterLargestRepaintFloor)->Unit(benchmark::kMillisecond);

// The whole click: the routine as the page runs it (fields read, checked, both series refilled
// into their kept storage), then both characteristic charts repainted.
void VoltageConverterLargestClickToRepaint(benchmark::State& state) {
  MainWindow& form = *BenchWindows().mainWindow;
  ControlRegistry& controls = form.Registry();
  controls.Get<MaskEdit>("MaskEdit10")->setText("10000");
  controls.Get<MaskEdit>("MaskEdit11")->setText("99.001");
  for (auto _ : state) {
    form.PageOfType<VoltageConverterPage>().CalcVoltageConverter(0);
    RepaintNow(ChartNamed("Chart6"));
    RepaintNow(ChartNamed("Chart9"));
  }
  controls.Get<MaskEdit>("MaskEdit10")->setText("0");
  controls.Get<MaskEdit>("MaskEdit11")->setText("100000");
}
BENCHMARK(VoltageConverterLargestClickToRepaint)->Unit(benchmark::kMillisecond);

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
BENCHMARK(VoltageConverterLargestZoomedRepaint)->Unit(benchmark::kMillisecond);

void VoltageConverterWaveformsRepaint(benchmark::State& state) {
  ControlRegistry& controls = BenchWindows().mainWindow->Registry();
  ConverterWaveforms(kWaveforms, *controls.GetSeries("Series20"), *controls.GetSeries("Series21"));
  for (auto _ : state) RepaintNow(ChartNamed("Chart16"));
}
BENCHMARK(VoltageConverterWaveformsRepaint);

void VoltageConverterWaveformsRepaintFloor(benchmark::State& state) {
  ControlRegistry& controls = BenchWindows().mainWindow->Registry();
  const auto& input = controls.GetSeries("Series20")->Points();
  const auto& output = controls.GetSeries("Series21")->Points();
  QImage image(385, 241, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    image.fill(Qt::white);
    DrawFloorPolyline(input, image);
    DrawFloorPolyline(output, image);
  }
}
BENCHMARK(VoltageConverterWaveformsRepaintFloor);

}  // namespace
