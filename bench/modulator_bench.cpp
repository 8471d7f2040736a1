#include <vector>

#include "bench_support.h"
#include "circuit_math.h"
#include "page_runs.h"
#include "waveform_windows/waveform_window.h"

namespace {

// The same waveform formula as the model's, sample by sample, into a reused vector.
void WaveformFloor(benchmark::State& state, double (*sample)(double t)) {
  std::vector<SeriesPoint> waveform;
  for (auto _ : state) {
    waveform.clear();
    for (double t = 0; t <= kModulatorScale / 1000.0; t += 0.000001) {
      waveform.push_back({t * 1e6, sample(t)});
    }
    benchmark::DoNotOptimize(waveform.data());
  }
}

WaveformWindow& FilledWindow(const char* window, void (*addWaveform)(Series& curve)) {
  WaveformWindow& filled = *BenchWindows().WaveformWindowNamed(window);
  filled.Contents().Open();
  filled.Curve()->Clear();
  addWaveform(*filled.Curve());
  return filled;
}

// At t = 0 both cosines are 1, so the envelope is 0.5 and the sample -1.5.
double AmModulatorSample(double t) {
  const long double envelope = 1 - 0.5 * Cosine(kTwoPi * 1000 * t);
  return static_cast<double>(-3 * envelope * Cosine(kTwoPi * 250'000 * t));
}

// At t = 0 the conductance is -9.5 - 0.5 = -10, and so is the sample.
double BalancedModulatorSample(double t) {
  const long double conductance = -9.5 - Cosine(kTwoPi * 1000 * t) * 50 / 100;
  return static_cast<double>(Cosine(kTwoPi * 250'000 * t) * 1.0 * conductance);
}

}  // namespace

void AmModulatorArithmeticFloor(benchmark::State& state) {
  WaveformFloor(state, AmModulatorSample);
}

void BalancedModulatorArithmeticFloor(benchmark::State& state) {
  WaveformFloor(state, BalancedModulatorSample);
}

WaveformWindow& FilledAmWaveformWindow() {
  return FilledWindow("Form2", [](Series& curve) {
    AddAmModulatorWaveform(kAmModulatorRun, kModulatorScale, curve);
  });
}

WaveformWindow& FilledBalancedWaveformWindow() {
  return FilledWindow("Form3", [](Series& curve) {
    AddBalancedModulatorWaveform(kBalancedModulatorRun, kModulatorScale, curve);
  });
}
