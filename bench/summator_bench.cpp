#include <benchmark/benchmark.h>

#include <cmath>

#include "bench_support.h"
#include "circuit_math.h"
#include "circuits/summator_model.h"

namespace {

// Uc1 = 1 mV at 1 kHz: the page's largest run, 4000 time points and 2000 frequency points.
const SummatorValues kValues{1, 1, 1, 1, 0, 1};

void CalcSummatorArithmetic(benchmark::State& state) {
  Series time("Series12", {});
  Series frequency("Series13", {});
  for (auto _ : state) {
    SummatorCurves(kValues, time, frequency);
    benchmark::DoNotOptimize(time.Points().data());
  }
  state.counters["points"] = static_cast<double>(time.Count() + frequency.Count());
}
BENCHMARK(CalcSummatorArithmetic);

// Floor: the same formulas into reused storage, without the series.
void CalcSummatorFloor(benchmark::State& state) {
  std::vector<SeriesPoint> time, frequency;
  for (auto _ : state) {
    time.clear();
    frequency.clear();
    for (double t = 0; t <= 2 / 1000.0; t += 5e-7)
      time.push_back({t * 1e6, static_cast<double>(-Sine(kTwoPi * 1000.0 * t))});
    for (double f = 1000; f <= 1e7; f += 5000) {
      const double relative = f / 15e6;
      frequency.push_back({f / 1000, 1 / std::sqrt(relative * relative + 1)});
    }
    benchmark::DoNotOptimize(time.data());
  }
}
BENCHMARK(CalcSummatorFloor);

void SummatorRepaint(benchmark::State& state) {
  MainWindow& form = *BenchWindows().mainWindow;
  SummatorCurves(kValues, *form.Registry().GetSeries("Series12"),
                 *form.Registry().GetSeries("Series13"));
  auto* time = form.Registry().Get<Chart>("Chart11");
  auto* frequency = form.Registry().Get<Chart>("Chart10");
  for (auto _ : state) {
    RepaintNow(*time);
    RepaintNow(*frequency);
  }
}
BENCHMARK(SummatorRepaint);

void SummatorRepaintFloor(benchmark::State& state) {
  MainWindow& form = *BenchWindows().mainWindow;
  const auto& time = form.Registry().GetSeries("Series12")->Points();
  const auto& frequency = form.Registry().GetSeries("Series13")->Points();
  QImage timeImage(393, 321, QImage::Format_ARGB32_Premultiplied);
  QImage frequencyImage(385, 321, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    timeImage.fill(Qt::white);
    frequencyImage.fill(Qt::white);
    DrawFloorPolyline(time, timeImage);
    DrawFloorPolyline(frequency, frequencyImage);
  }
}
BENCHMARK(SummatorRepaintFloor);

}  // namespace
