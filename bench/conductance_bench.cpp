#include <benchmark/benchmark.h>

#include <cmath>

#include "bench_support.h"
#include "circuits/conductance_model.h"

namespace {

// Gmax = 2 mS, -Uзи = 1 V, G = 1 mS, R = 1 kOhm, Ko = 100000; every run has 1000 frequency points.
const ConductanceValues kValues{2, 1, 1, 1, 100000};

ConductanceSeries SeriesOf(ControlRegistry& controls) {
  return {*controls.GetSeries("Series7"),  *controls.GetSeries("Series8"),
          *controls.GetSeries("Series10"), *controls.GetSeries("Series11"),
          *controls.GetSeries("Series37"), *controls.GetSeries("Series32"),
          *controls.GetSeries("Series33"), *controls.GetSeries("Series46")};
}

void CalcConductanceArithmetic(benchmark::State& state) {
  std::vector<Series> series;
  for (const char* name : {"7", "8", "10", "11", "37", "32", "33", "46"})
    series.emplace_back(name, SeriesLook{});
  const ConductanceSeries filled{series[0], series[1], series[2], series[3],
                                 series[4], series[5], series[6], series[7]};
  for (auto _ : state) {
    ConductanceCurves(kValues, filled);
    benchmark::DoNotOptimize(series[1].Points().data());
  }
}
BENCHMARK(CalcConductanceArithmetic);

// Floor: the frequency sweep alone into a reused vector.
void CalcConductanceFloor(benchmark::State& state) {
  std::vector<SeriesPoint> response;
  for (auto _ : state) {
    response.clear();
    const double Kdc = 100000 / (100000 / 2.0 + 1);
    for (double f = 1000; f <= 1e7; f += 10000) {
      const double relative = f * Kdc / 15e6;
      response.push_back({f / 1000, 20 * std::log10(Kdc / std::sqrt(1 + relative * relative))});
    }
    benchmark::DoNotOptimize(response.data());
  }
}
BENCHMARK(CalcConductanceFloor);

void ConductanceRepaint(benchmark::State& state) {
  ControlRegistry& controls = BenchWindows().mainWindow->Registry();
  ConductanceCurves(kValues, SeriesOf(controls));
  auto* conductance = controls.Get<Chart>("Chart7");
  auto* response = controls.Get<Chart>("Chart8");
  for (auto _ : state) {
    RepaintNow(*conductance);
    RepaintNow(*response);
  }
}
BENCHMARK(ConductanceRepaint);

void ConductanceRepaintFloor(benchmark::State& state) {
  ControlRegistry& controls = BenchWindows().mainWindow->Registry();
  const auto& characteristic = controls.GetSeries("Series7")->Points();
  const auto& response = controls.GetSeries("Series8")->Points();
  QImage conductanceImage(393, 325, QImage::Format_ARGB32_Premultiplied);
  QImage responseImage(393, 325, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    conductanceImage.fill(Qt::white);
    responseImage.fill(Qt::white);
    DrawFloorPolyline(characteristic, conductanceImage);
    DrawFloorPolyline(response, responseImage);
  }
}
BENCHMARK(ConductanceRepaintFloor);

}  // namespace
