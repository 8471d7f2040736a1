/*
 * Times the summator page's arithmetic alone, storing a time sweep and a frequency sweep in plain
 * vectors.
 */
#include <cmath>
#include <vector>

#include "circuit_math.h"
#include "page_runs.h"

void SummatorArithmeticFloor(benchmark::State& state) {
  std::vector<SeriesPoint> time, frequency;
  for (auto _ : state) {
    // clear() keeps the capacity, so later iterations need no new allocation.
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
