#include <benchmark/benchmark.h>

#include <cmath>

#include "bench_support.h"
#include "circuits/antilog_amp_model.h"

namespace {

// 0 ... 200 mV at R = 1 kOhm, the spinners' largest run (201 points), and a typed range of a
// million points from -1000000 mV, the kind of run the point budget still lets through.
const AntilogAmpValues kRuns[] = {{0, 200, 1}, {-1'000'000, 0, 1}};

void CalcAntilogAmpArithmetic(benchmark::State& state) {
  const AntilogAmpValues values = kRuns[state.range(0)];
  Series characteristic("Series4", {});
  for (auto _ : state) {
    AntilogAmpCurve(values, characteristic);
    benchmark::DoNotOptimize(characteristic.Points().data());
  }
  state.counters["points"] = static_cast<double>(characteristic.Count());
}
BENCHMARK(CalcAntilogAmpArithmetic)->Arg(0)->Arg(1);

// Floor: a plain double exponential per point into reused storage, without the series: the
// cheapest way to a million exponentials, if not to the general power function's digits.
void CalcAntilogAmpFloor(benchmark::State& state) {
  const AntilogAmpValues values = kRuns[state.range(0)];
  const double nepersPerMillivolt = std::log(10.0) / 60;
  std::vector<SeriesPoint> characteristic;
  for (auto _ : state) {
    characteristic.clear();
    for (double U = values.Ufrom; U <= values.Uto; U += 1)
      characteristic.push_back({U, std::exp(U * nepersPerMillivolt) * 0.005});
    benchmark::DoNotOptimize(characteristic.data());
  }
}
BENCHMARK(CalcAntilogAmpFloor)->Arg(0)->Arg(1);

void AntilogAmpRepaint(benchmark::State& state) {
  MainWindow& form = *BenchWindows().mainWindow;
  AntilogAmpCurve(kRuns[state.range(0)], *form.Registry().GetSeries("Series4"));
  auto* chart = form.Registry().Get<Chart>("Chart4");
  for (auto _ : state) RepaintNow(*chart);
}
BENCHMARK(AntilogAmpRepaint)->Arg(0)->Arg(1);

void AntilogAmpRepaintFloor(benchmark::State& state) {
  MainWindow& form = *BenchWindows().mainWindow;
  AntilogAmpCurve(kRuns[state.range(0)], *form.Registry().GetSeries("Series4"));
  const auto& characteristic = form.Registry().GetSeries("Series4")->Points();
  QImage image(561, 489, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    image.fill(Qt::white);
    DrawFloorPolyline(characteristic, image);
  }
}
BENCHMARK(AntilogAmpRepaintFloor)->Arg(0)->Arg(1);

}  // namespace
