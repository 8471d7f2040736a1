#pragma once

#include <optional>
#include <vector>

#include "series.h"

// The stretch of one axis, from its lower to its upper end, in the axis's own units.
struct AxisSpan {
  double lower = 0;
  double upper = 0;
  friend bool operator==(const AxisSpan&, const AxisSpan&) = default;
};

// The part of a series an axis spans. A logarithmic key axis shows only positive keys; points are
// kept in x order, so those are one slice of them.
std::optional<AxisSpan> KeySpan(const Series& series, bool positiveOnly);
std::optional<AxisSpan> ValueSpan(const Series& series);

// What one drawn series asks of the automatic ranges: its spans and the half size of its markers,
// by which the axes grow so that markers at the edge are not cut.
struct SeriesExtent {
  std::optional<AxisSpan> keys;
  std::optional<AxisSpan> values;
  int markerHalfWidth = 0;
  int markerHalfHeight = 0;
};

// A point series widens the ranges by half its marker and a pixel, unless its page says otherwise.
SeriesExtent ExtentOf(const Series& series, bool logarithmicKeys);

struct AxisLayout {
  bool logarithmicKeys = false;
  std::optional<double> keyMinimum;  // a fixed lower end of the key axis, the upper automatic
  int keyPixels = 0;
  int valuePixels = 0;
};

struct AxisSpans {
  AxisSpan keys;
  AxisSpan values;
};

// Pixels kept free between the data and each end of an automatic axis, so that no curve lies on
// the frame of the plotting area: a line along the frame would hide under it.
inline constexpr int kCurveInsetPixels = 4;

// The ranges the axes take by themselves: every series' data kept kCurveInsetPixels inside the
// ends (or half a marker, where that is more), a flat curve widened so it has a span. A fixed
// lower end of the key axis stays where it is put. None while no series has a point on the axes.
std::optional<AxisSpans> AutomaticSpans(const std::vector<SeriesExtent>& extents,
                                        const AxisLayout& layout);

// A zero-width span (a flat curve) still gets a width, centred on the value.
AxisSpan WidenedSpan(AxisSpan span, bool logarithmic);
// Grows a span so that `padding` pixels at either end of an axis `length` pixels long fall outside
// the data.
AxisSpan PaddedSpan(AxisSpan span, int padding, int length, bool logarithmic);
// The span a fraction `t` of the way from one span to another; on a logarithmic axis by decades.
AxisSpan InterpolatedSpan(AxisSpan from, AxisSpan to, double t, bool logarithmic);
