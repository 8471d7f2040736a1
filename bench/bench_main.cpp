#include <benchmark/benchmark.h>

#include <QApplication>

#include "application.h"

// The repaint benchmarks need the real windows, so one application on the offscreen platform
// lives for the whole run. The benchmark flags are read before the application hands the user's
// locale to the C library: the benchmark library reads --benchmark_min_time=0.2 with strtod.
int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  PrepareApplicationLook();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
