#include "visible_slice.h"

#include <algorithm>

PointSlice VisibleSlice(const std::vector<SeriesPoint>& points, double lower, double upper) {
  auto first = std::lower_bound(points.begin(), points.end(), lower,
                                [](const SeriesPoint& p, double key) { return p.x < key; });
  auto last = std::upper_bound(points.begin(), points.end(), upper,
                               [](double key, const SeriesPoint& p) { return key < p.x; });
  if (first != points.begin()) --first;
  if (last != points.end()) ++last;
  return {static_cast<std::size_t>(first - points.begin()),
          static_cast<std::size_t>(last - points.begin())};
}
