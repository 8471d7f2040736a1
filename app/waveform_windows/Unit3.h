#pragma once

#include "waveform_window.h"

// The enlarged output waveform of the balanced modulator, hidden until its page's waveform chart
// is double-clicked.
class TForm3 : public WaveformWindow {
 public:
  TForm3();
};
