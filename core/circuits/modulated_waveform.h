#pragma once

#include "series.h"

// Adds a modulator's output over `scale` periods of the modulating frequency `F2` (kHz), sampled
// every microsecond from t = 0: at x = t in us, y = sample(t) in V with t in seconds.
template <class Sample>
void AddModulatedWaveform(double scale, double F2, Series& waveform, Sample sample) {
  const double span = scale / (1000 * F2);
  for (double t = 0; t <= span; t += 0.000001) waveform.AddXY(t * 1'000'000, sample(t));
}
