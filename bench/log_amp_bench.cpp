/*
 * Gives the log amplifier page's characteristic as bare arithmetic into a reused vector.
 */
#include <cmath>
#include <vector>

#include "page_runs.h"

void LogAmpArithmeticFloor(benchmark::State& state) {
  std::vector<SeriesPoint> characteristic;
  for (auto _ : state) {
    characteristic.clear();
    // The last U is 991, as 1000 passes Uto.
    for (double U = kLogAmpRun.Ufrom; U <= kLogAmpRun.Uto; U += 9)
      characteristic.push_back({U, 60 * std::log10(U / 1000)});
    benchmark::DoNotOptimize(characteristic.data());
  }
}
