/*
 * Gives the conductance page's frequency sweep as bare arithmetic, refilling one vector that keeps
 * its capacity between iterations.
 */
#include <cmath>
#include <vector>

#include "page_runs.h"

// The frequency sweep alone.
void ConductanceArithmeticFloor(benchmark::State& state) {
  std::vector<SeriesPoint> response;
  for (auto _ : state) {
    response.clear();
    const double Kdc = 100000 / (100000 / 2.0 + 1);
    // The last step lands on 9,991,000, so the loop pushes 1000 points.
    for (double f = 1000; f <= 1e7; f += 10000) {
      const double relative = f * Kdc / 15e6;
      response.push_back({f / 1000, 20 * std::log10(Kdc / std::sqrt(1 + relative * relative))});
    }
    benchmark::DoNotOptimize(response.data());
  }
}
