#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "series.h"

// How an axis turns its coordinates into pixels and back, as the chart draws it.
struct AxisPixels {
  std::function<double(double)> toPixel;
  std::function<double(double)> toCoordinate;
};

// The point nearest to a pixel in x as the axis draws it (so on a logarithmic axis in decades, not
// in raw units); among points sharing that x, the one nearest in y. A logarithmic axis leaves out
// points at or below zero, which it cannot show. None for no point.
std::optional<std::size_t> NearestPointIndex(const std::vector<SeriesPoint>& points, double pixelX,
                                             double pixelY, const AxisPixels& keys,
                                             const AxisPixels& values, bool positiveKeysOnly);
