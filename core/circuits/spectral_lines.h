#pragma once

#include <initializer_list>

#include "series.h"

// One line of a modulator's spectrum: a vertical segment from 0 up to its height at its frequency.
struct SpectralLine {
  Series& series;
  double frequency;
  double height;
};

inline void AddSpectralLines(std::initializer_list<SpectralLine> lines) {
  for (const SpectralLine& line : lines) {
    line.series.AddXY(line.frequency, 0);
    line.series.AddXY(line.frequency, line.height);
  }
}
