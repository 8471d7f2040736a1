#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "axis_ranges.h"
#include "series.h"

// How an axis turns its coordinates into pixels and back, as the chart draws it.
struct AxisPixels {
  std::function<double(double)> toPixel;
  std::function<double(double)> toCoordinate;
};

// An axis drawn over `length` pixels from `origin` (a negative length runs upwards, as a value
// axis does), its span evenly, or evenly in decades where logarithmic.
AxisPixels DrawnAxisPixels(AxisSpan span, double origin, double length, bool logarithmic);

// The point nearest to a pixel in x as the axis draws it (so on a logarithmic axis in decades, not
// in raw units); among points sharing that x, the one nearest in y. A logarithmic axis leaves out
// points at or below zero, which it cannot show. None for no point.
std::optional<std::size_t> NearestPointIndex(const std::vector<SeriesPoint>& points, double pixelX,
                                             double pixelY, const AxisPixels& keys,
                                             const AxisPixels& values, bool positiveKeysOnly);
