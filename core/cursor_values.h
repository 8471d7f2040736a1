#pragma once

#include <optional>
#include <span>

#include "axis_units.h"
#include "series.h"

// The value of a curve at x, linear between the neighbouring points in the bottom axis's own
// scale (in decades on a logarithmic axis, where points at x <= 0 have no place). Nothing outside
// the curve's x range. At a vertical step the first point at that x counts.
std::optional<double> ValueAtX(std::span<const SeriesPoint> points, double x, bool logarithmic);

// What lies between cursor A and cursor B on the bottom axis.
struct CursorSpan {
  double dx;                        // B - A, bottom-axis units
  std::optional<double> frequency;  // 1 / |dx| in hertz, on a time axis
  std::optional<double> ratio;      // B / A, on a logarithmic axis
  std::optional<double> decades;    // log10 of the ratio
};

CursorSpan SpanBetween(double a, double b, const ChartAxes& axes);
