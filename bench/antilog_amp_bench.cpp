#include <cmath>
#include <vector>

#include "bench_support.h"
#include "page_runs.h"

// A plain double exponential per point: the cheapest way to a million exponentials, if not to the
// general power function's digits.
void AntilogAmpArithmeticFloor(benchmark::State& state, AntilogAmpValues values, Storage storage) {
  const double nepersPerMillivolt = std::log(10.0) / 60;
  std::vector<SeriesPoint> characteristic;
  for (auto _ : state) {
    if (storage == Storage::Fresh) HandBackStorage(state, characteristic);
    characteristic.clear();
    characteristic.reserve(static_cast<std::size_t>(values.Uto - values.Ufrom + 1));
    for (double U = values.Ufrom; U <= values.Uto; U += 1)
      characteristic.push_back({U, std::exp(U * nepersPerMillivolt) * 0.005});
    benchmark::DoNotOptimize(characteristic.data());
  }
}
