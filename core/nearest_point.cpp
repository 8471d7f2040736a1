#include "nearest_point.h"

#include <algorithm>
#include <cmath>
#include <iterator>

AxisPixels DrawnAxisPixels(AxisSpan span, double origin, double length, bool logarithmic) {
  auto unit = [logarithmic](double coordinate) {
    return logarithmic ? std::log10(coordinate) : coordinate;
  };
  const double low = unit(span.lower);
  const double width = unit(span.upper) - low;
  // A span of no width maps every coordinate to one pixel rather than to none.
  const double pixelsPerUnit = length / (width != 0 ? width : 1);
  auto toPixel = [=](double coordinate) {
    return origin + (unit(coordinate) - low) * pixelsPerUnit;
  };
  auto toCoordinate = [=](double pixel) {
    const double reached = low + (pixel - origin) / length * width;
    return logarithmic ? std::pow(10.0, reached) : reached;
  };
  return {toPixel, toCoordinate};
}

std::optional<std::size_t> NearestPointIndex(const std::vector<SeriesPoint>& points, double pixelX,
                                             double pixelY, const AxisPixels& keys,
                                             const AxisPixels& values, bool positiveKeysOnly) {
  auto begin = points.begin();
  const auto end = points.end();
  if (positiveKeysOnly) {
    // Skips keys up to and including zero: of -1, 0 and 2, the search starts at 2.
    begin = std::upper_bound(begin, end, 0.0,
                             [](double key, const SeriesPoint& point) { return key < point.x; });
  }
  if (begin == end) return std::nullopt;

  auto keyDistance = [&](const SeriesPoint& point) {
    return std::fabs(keys.toPixel(point.x) - pixelX);
  };
  const double key = keys.toCoordinate(pixelX);
  const auto after = std::lower_bound(
      begin, end, key, [](const SeriesPoint& point, double value) { return point.x < value; });
  // Right of the last key the last point is taken; the range is not empty here, so stepping back
  // is valid.
  auto nearest = after == end ? std::prev(after) : after;
  // At equal distances the left neighbour wins.
  if (after != begin && after != end && keyDistance(*std::prev(after)) <= keyDistance(*after)) {
    nearest = std::prev(after);
  }

  // A vertical step has several points at one x; the one nearest the mouse in y is meant.
  const auto sameKey = std::equal_range(
      begin, end, *nearest, [](const SeriesPoint& a, const SeriesPoint& b) { return a.x < b.x; });
  auto valueDistance = [&](const SeriesPoint& point) {
    return std::fabs(values.toPixel(point.y) - pixelY);
  };
  const auto best = std::min_element(sameKey.first, sameKey.second,
                                     [&](const SeriesPoint& a, const SeriesPoint& b) {
                                       return valueDistance(a) < valueDistance(b);
                                     });
  // Counted from the start of the whole vector, so points skipped for their keys still count in
  // the index.
  return static_cast<std::size_t>(best - points.begin());
}
