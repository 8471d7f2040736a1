#include <benchmark/benchmark.h>

#include <cmath>

#include "bench_support.h"
#include "circuits/current_source_model.h"

namespace {

// Uo = 1 V, Ro = 1 kOhm, K = 10: flat to 9 kOhm, then the finite-gain curve; always 491 loads.
const CurrentSourceValues kValues{1, 1, 10};

void CalcCurrentSourceArithmetic(benchmark::State& state) {
  Series current("Series1", {});
  Series instability("Series2", {});
  for (auto _ : state) {
    CurrentSourceCurves(kValues, current, instability);
    benchmark::DoNotOptimize(current.Points().data());
  }
  state.counters["points"] = static_cast<double>(current.Count() + instability.Count());
}
BENCHMARK(CalcCurrentSourceArithmetic);

// Floor: the same formulas into reused storage, without the series.
void CalcCurrentSourceFloor(benchmark::State& state) {
  std::vector<SeriesPoint> current, instability;
  for (auto _ : state) {
    current.clear();
    instability.clear();
    const double Rmax = 9000, Rmid = 5000;
    for (double Rn = 1000; Rn <= 50000; Rn += 100) {
      const double load = 1 / ((1 / 10.0 * (Rn / 1000 + 1) + 1) * 1000);
      const double deltaR = std::fabs(Rn - 1000) / Rn;
      instability.push_back({deltaR * 100, deltaR / ((1000 / Rmid) * 11 + 1) * 100});
      current.push_back({Rn * 0.001, Rn > Rmax ? load * 1e6 : 1000});
    }
    benchmark::DoNotOptimize(current.data());
  }
}
BENCHMARK(CalcCurrentSourceFloor);

void CurrentSourceRepaint(benchmark::State& state) {
  MainWindow& form = *BenchWindows().mainWindow;
  CurrentSourceCurves(kValues, *form.Registry().GetSeries("Series1"),
                      *form.Registry().GetSeries("Series2"));
  auto* currentChart = form.Registry().Get<Chart>("Chart1");
  auto* instabilityChart = form.Registry().Get<Chart>("Chart2");
  for (auto _ : state) {
    RepaintNow(*currentChart);
    RepaintNow(*instabilityChart);
  }
}
BENCHMARK(CurrentSourceRepaint);

void CurrentSourceRepaintFloor(benchmark::State& state) {
  MainWindow& form = *BenchWindows().mainWindow;
  const auto& current = form.Registry().GetSeries("Series1")->Points();
  const auto& instability = form.Registry().GetSeries("Series2")->Points();
  QImage currentImage(393, 321, QImage::Format_ARGB32_Premultiplied);
  QImage instabilityImage(385, 321, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    currentImage.fill(Qt::white);
    instabilityImage.fill(Qt::white);
    DrawFloorPolyline(current, currentImage);
    DrawFloorPolyline(instability, instabilityImage);
  }
}
BENCHMARK(CurrentSourceRepaintFloor);

}  // namespace
