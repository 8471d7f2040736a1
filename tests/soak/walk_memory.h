#pragma once

#include <cstddef>

#include "application.h"

// The walk's memory in the parts it is judged by. The series keep their storage for the next run
// by design, and a person asked for the pinned copies of the curves and for the clipboard's last
// copy; each is held until the next run, pin or copy replaces it. What the heap holds beside them
// is what must stay flat over a long walk.
struct WalkMemory {
  std::size_t heap = 0;       // handed out by the allocator and not taken back
  std::size_t series = 0;     // the series' storage for their points
  std::size_t pinned = 0;     // the pinned copies of the charts' curves
  std::size_t clipboard = 0;  // the clipboard's text

  std::size_t Beside() const;
};

WalkMemory MeasureWalkMemory(Application& windows);
