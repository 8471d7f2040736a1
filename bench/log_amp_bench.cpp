#include <benchmark/benchmark.h>

#include <cmath>

#include "bench_support.h"
#include "circuits/log_amp_model.h"

namespace {

// 1 ... 999 mV: the page's largest run, 111 points.
const LogAmpValues kValues{1, 999};

void CalcLogAmpArithmetic(benchmark::State& state) {
  Series characteristic("Series3", {});
  for (auto _ : state) {
    LogAmpCurve(kValues, characteristic);
    benchmark::DoNotOptimize(characteristic.Points().data());
  }
  state.counters["points"] = static_cast<double>(characteristic.Count());
}
BENCHMARK(CalcLogAmpArithmetic);

// Floor: the same formula into reused storage, without the series.
void CalcLogAmpFloor(benchmark::State& state) {
  std::vector<SeriesPoint> characteristic;
  for (auto _ : state) {
    characteristic.clear();
    for (double U = kValues.Ufrom; U <= kValues.Uto; U += 9)
      characteristic.push_back({U, 60 * std::log10(U / 1000)});
    benchmark::DoNotOptimize(characteristic.data());
  }
}
BENCHMARK(CalcLogAmpFloor);

void LogAmpRepaint(benchmark::State& state) {
  MainWindow& form = *BenchWindows().mainWindow;
  LogAmpCurve(kValues, *form.Registry().GetSeries("Series3"));
  auto* chart = form.Registry().Get<Chart>("Chart3");
  for (auto _ : state) RepaintNow(*chart);
}
BENCHMARK(LogAmpRepaint);

void LogAmpRepaintFloor(benchmark::State& state) {
  MainWindow& form = *BenchWindows().mainWindow;
  const auto& characteristic = form.Registry().GetSeries("Series3")->Points();
  QImage image(561, 489, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    image.fill(Qt::white);
    DrawFloorPolyline(characteristic, image);
  }
}
BENCHMARK(LogAmpRepaintFloor);

}  // namespace
