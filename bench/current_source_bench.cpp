/*
 * Gives the current source page's two load curves as bare arithmetic, both filled in one pass over
 * the loads into reused vectors.
 */
#include <cmath>
#include <vector>

#include "page_runs.h"

void CurrentSourceArithmeticFloor(benchmark::State& state) {
  std::vector<SeriesPoint> current, instability;
  for (auto _ : state) {
    current.clear();
    instability.clear();
    const double Rmax = 9000, Rmid = 5000;
    for (double Rn = 1000; Rn <= 50000; Rn += 100) {
      const double load = 1 / ((1 / 10.0 * (Rn / 1000 + 1) + 1) * 1000);
      const double deltaR = std::fabs(Rn - 1000) / Rn;
      instability.push_back({deltaR * 100, deltaR / ((1000 / Rmid) * 11 + 1) * 100});
      // A load of exactly 9000 still takes the flat 1000; 9100 is the first on the curve.
      current.push_back({Rn * 0.001, Rn > Rmax ? load * 1e6 : 1000});
    }
    benchmark::DoNotOptimize(current.data());
  }
}
