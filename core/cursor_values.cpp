/*
 * Reads a curve at a cursor by binary search and interpolation, and works out the figures between
 * two cursors. The search needs points in ascending order of x.
 */
#include "cursor_values.h"

#include <algorithm>
#include <cmath>

std::optional<double> ValueAtX(std::span<const SeriesPoint> points, double x, bool logarithmic) {
  if (std::isnan(x) || (logarithmic && !(x > 0))) return std::nullopt;
  const auto after =
      std::lower_bound(points.begin(), points.end(), x,
                       [](const SeriesPoint& point, double value) { return point.x < value; });
  if (after == points.end()) return std::nullopt;
  if (after->x == x) return after->y;
  if (after == points.begin()) return std::nullopt;
  const SeriesPoint& before = *std::prev(after);
  if (logarithmic && !(before.x > 0)) return std::nullopt;
  // Between x = 10 and x = 1000, x = 100 lies halfway in decades (0.5) but only 90 / 990 = 0.09 of
  // the way linearly.
  const double fraction = logarithmic ? (std::log10(x) - std::log10(before.x)) /
                                            (std::log10(after->x) - std::log10(before.x))
                                      : (x - before.x) / (after->x - before.x);
  return before.y + fraction * (after->y - before.y);
}

CursorSpan SpanBetween(double a, double b, const ChartAxes& axes) {
  CursorSpan span{b - a, {}, {}, {}};
  // Coinciding cursors have no frequency; 250 units of 1e-6 s give 4000 Hz whichever cursor comes
  // first.
  if (axes.secondsPerBottomUnit && span.dx != 0) {
    span.frequency = 1 / (std::fabs(span.dx) * *axes.secondsPerBottomUnit);
  }
  if (axes.logarithmicBottom && a > 0 && b > 0) {
    span.ratio = b / a;
    span.decades = std::log10(b / a);
  }
  return span;
}
