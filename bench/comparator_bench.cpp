#include <benchmark/benchmark.h>

#include "bench_support.h"
#include "circuit_math.h"
#include "circuits/comparator_model.h"

namespace {

// Uc = 999 mV against Eop = 500 mV at 1 kHz: the page's largest spinner run, 2001 passes.
const ComparatorValues kValues{999, 500, 1};

void CalcComparatorArithmetic(benchmark::State& state) {
  Series input("Series14", {});
  Series output("Series15", {});
  Series reference("Series16", {});
  for (auto _ : state) {
    ComparatorCurves(kValues, input, output, reference);
    benchmark::DoNotOptimize(output.Points().data());
  }
  state.counters["points"] =
      static_cast<double>(input.Count() + output.Count() + reference.Count());
}
BENCHMARK(CalcComparatorArithmetic);

// Floor: the same formulas into reused storage, without the series.
void CalcComparatorFloor(benchmark::State& state) {
  std::vector<SeriesPoint> input, output, reference;
  for (auto _ : state) {
    input.clear();
    output.clear();
    reference.clear();
    output.push_back({0, 15});
    for (double t = 0; 2 / 1000.0 >= t; t += 0.000001) {
      const long double signal = kValues.Uc * Sine(kTwoPi * 1000.0 * t);
      const double microseconds = t * 1e6;
      input.push_back({microseconds, static_cast<double>(signal)});
      reference.push_back({microseconds, kValues.Eop});
      output.push_back({microseconds, signal > kValues.Eop ? -15.0 : 15.0});
    }
    benchmark::DoNotOptimize(output.data());
  }
}
BENCHMARK(CalcComparatorFloor);

void ComparatorRepaint(benchmark::State& state) {
  MainWindow& form = *BenchWindows().mainWindow;
  ComparatorCurves(kValues, *form.Registry().GetSeries("Series14"),
                   *form.Registry().GetSeries("Series15"), *form.Registry().GetSeries("Series16"));
  auto* inputChart = form.Registry().Get<Chart>("Chart12");
  auto* outputChart = form.Registry().Get<Chart>("Chart13");
  for (auto _ : state) {
    RepaintNow(*inputChart);
    RepaintNow(*outputChart);
  }
}
BENCHMARK(ComparatorRepaint);

void ComparatorRepaintFloor(benchmark::State& state) {
  MainWindow& form = *BenchWindows().mainWindow;
  const auto& input = form.Registry().GetSeries("Series14")->Points();
  const auto& reference = form.Registry().GetSeries("Series16")->Points();
  const auto& output = form.Registry().GetSeries("Series15")->Points();
  QImage inputImage(417, 273, QImage::Format_ARGB32_Premultiplied);
  QImage outputImage(425, 225, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    inputImage.fill(Qt::white);
    outputImage.fill(Qt::white);
    DrawFloorPolyline(input, inputImage);
    DrawFloorPolyline(reference, inputImage);
    DrawFloorPolyline(output, outputImage);
  }
}
BENCHMARK(ComparatorRepaintFloor);

}  // namespace
