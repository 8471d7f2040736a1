#pragma once

#include "waveform_window.h"

// The enlarged output waveform of the amplitude modulator, hidden until its page's waveform chart
// is double-clicked.
class TForm2 : public WaveformWindow {
 public:
  TForm2();
};
