#pragma once

#include <cstddef>
#include <vector>

#include "series.h"

// The points from index `first` up to, not including, `last`.
struct PointSlice {
  std::size_t first = 0;
  std::size_t last = 0;
  friend bool operator==(const PointSlice&, const PointSlice&) = default;
};

// The points a key axis from `lower` to `upper` shows, and one on each side so that lines reach
// the edges. Points are kept in x order, so these are one slice found by two binary searches.
PointSlice VisibleSlice(const std::vector<SeriesPoint>& points, double lower, double upper);
