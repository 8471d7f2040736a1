/*
 * Gives the extremum page's sampled sine as bare arithmetic; each sample is computed once and
 * pushed to two reused vectors, whole and divided by 10.
 */
#include <vector>

#include "circuit_math.h"
#include "page_runs.h"

// The sampled input and its tenth.
void ExtremumArithmeticFloor(benchmark::State& state) {
  std::vector<SeriesPoint> input, rangeInput;
  for (auto _ : state) {
    input.clear();
    rangeInput.clear();
    for (double t = 0; t <= 2 / 1000.0; t += 7e-7) {
      const double v = static_cast<double>(Sine(kTwoPi * 1000.0 * t));
      input.push_back({t * 1e6, v});
      rangeInput.push_back({t * 1e6, v / 10});
    }
    benchmark::DoNotOptimize(input.data());
  }
}
