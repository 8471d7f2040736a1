#include <benchmark/benchmark.h>

#include <cmath>

#include "bench_support.h"
#include "circuit_math.h"
#include "circuits/extremum_model.h"

namespace {

// A = 1 V, S = 100 mV, F = 1 kHz: the page's largest run, 2858 samples of the input.
const ExtremumValues kValues{1, 100, 1};

ExtremumSeries SeriesOf(ControlRegistry& controls) {
  return {*controls.GetSeries("Series5"), *controls.GetSeries("Series17"),
          *controls.GetSeries("Series18"), *controls.GetSeries("Series19")};
}

void CalcExtremumArithmetic(benchmark::State& state) {
  Series error("Series5", {}), input("Series17", {}), output("Series18", {}),
      rangeInput("Series19", {});
  for (auto _ : state) {
    ExtremumCurves(kValues, {error, input, output, rangeInput});
    benchmark::DoNotOptimize(input.Points().data());
  }
}
BENCHMARK(CalcExtremumArithmetic);

// Floor: the sampled input and its tenth into reused vectors.
void CalcExtremumFloor(benchmark::State& state) {
  std::vector<SeriesPoint> input, rangeInput;
  for (auto _ : state) {
    input.clear();
    rangeInput.clear();
    for (double t = 0; t <= 2 / 1000.0; t += 7e-7) {
      const double v = static_cast<double>(Sine(kTwoPi * 1000.0 * t));
      input.push_back({t * 1e6, v});
      rangeInput.push_back({t * 1e6, v / 10});
    }
    benchmark::DoNotOptimize(input.data());
  }
}
BENCHMARK(CalcExtremumFloor);

void ExtremumRepaint(benchmark::State& state) {
  ControlRegistry& controls = BenchWindows().mainWindow->Registry();
  ExtremumCurves(kValues, SeriesOf(controls));
  auto* input = controls.Get<Chart>("Chart14");
  auto* error = controls.Get<Chart>("Chart5");
  auto* output = controls.Get<Chart>("Chart15");
  for (auto _ : state) {
    RepaintNow(*input);
    RepaintNow(*error);
    RepaintNow(*output);
  }
}
BENCHMARK(ExtremumRepaint);

void ExtremumRepaintFloor(benchmark::State& state) {
  ControlRegistry& controls = BenchWindows().mainWindow->Registry();
  const auto& input = controls.GetSeries("Series17")->Points();
  const auto& error = controls.GetSeries("Series5")->Points();
  const auto& output = controls.GetSeries("Series18")->Points();
  QImage inputImage(417, 273, QImage::Format_ARGB32_Premultiplied);
  QImage errorImage(369, 273, QImage::Format_ARGB32_Premultiplied);
  QImage outputImage(425, 225, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    inputImage.fill(Qt::white);
    errorImage.fill(Qt::white);
    outputImage.fill(Qt::white);
    DrawFloorPolyline(input, inputImage);
    DrawFloorPolyline(error, errorImage);
    DrawFloorPolyline(output, outputImage);
  }
}
BENCHMARK(ExtremumRepaintFloor);

}  // namespace
