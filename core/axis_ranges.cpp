/*
 * Works out the ranges of a chart's two axes from the data drawn on it. ExtentOf reduces a series
 * to its spans and marker room, and AutomaticSpans joins these extents, widens flat spans, pads
 * them and finally applies a fixed key minimum. Logarithmic steps take log10 of the ends, so they
 * rely on KeySpan having left out keys at or below zero.
 */
#include "axis_ranges.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

AxisSpan Joined(const std::optional<AxisSpan>& so_far, AxisSpan next) {
  if (!so_far) return next;
  return {std::min(so_far->lower, next.lower), std::max(so_far->upper, next.upper)};
}

}  // namespace

std::optional<AxisSpan> KeySpan(const Series& series, bool positiveOnly) {
  const auto& points = series.Points();
  if (points.empty()) return std::nullopt;
  if (!positiveOnly) return AxisSpan{series.MinX(), series.MaxX()};
  // The binary search needs points in ascending x; it finds the first key strictly above 0, so a
  // key of 0 is skipped.
  const auto firstPositive =
      std::upper_bound(points.begin(), points.end(), 0.0,
                       [](double key, const SeriesPoint& point) { return key < point.x; });
  if (firstPositive == points.end()) return std::nullopt;
  return AxisSpan{firstPositive->x, points.back().x};
}

std::optional<AxisSpan> ValueSpan(const Series& series) {
  if (series.Empty()) return std::nullopt;
  return AxisSpan{series.MinY(), series.MaxY()};
}

std::optional<AxisSpans> AutomaticSpans(const std::vector<SeriesExtent>& extents,
                                        const AxisLayout& layout) {
  std::optional<AxisSpan> keys;
  std::optional<AxisSpan> values;
  int keyPadding = kCurveInsetPixels;
  int valuePadding = kCurveInsetPixels;
  for (const SeriesExtent& extent : extents) {
    if (extent.keys) keys = Joined(keys, *extent.keys);
    if (extent.values) values = Joined(values, *extent.values);
    keyPadding = std::max(keyPadding, extent.markerHalfWidth);
    valuePadding = std::max(valuePadding, extent.markerHalfHeight);
  }
  if (!keys || !values) return std::nullopt;

  const bool logarithmic = layout.logarithmicKeys;
  // Widening must come before padding, because padding is a share of the width and a zero width
  // would gain nothing.
  AxisSpans spans{
      PaddedSpan(WidenedSpan(*keys, logarithmic), keyPadding, layout.keyPixels, logarithmic),
      PaddedSpan(WidenedSpan(*values, false), valuePadding, layout.valuePixels, false)};
  // Applied after padding so the fixed end is not moved. If the data ends at or below it, the
  // upper end is made up: a minimum of 5 gives 6, or on a logarithmic axis 100 gives 1001.
  if (layout.keyMinimum) {
    spans.keys.lower = *layout.keyMinimum;
    if (spans.keys.upper <= spans.keys.lower)
      spans.keys.upper = spans.keys.lower * (logarithmic ? 10 : 1) + 1;
  }
  return spans;
}

AxisSpan WidenedSpan(AxisSpan span, bool logarithmic) {
  if (span.upper > span.lower) return span;
  if (logarithmic) return {span.lower / 2, span.upper * 2};
  // A flat curve at 50 spans 45 to 55, and one at 0 spans -1 to 1.
  const double half = span.lower == 0 ? 1 : std::fabs(span.lower) * 0.1;
  return {span.lower - half, span.upper + half};
}

AxisSpan PaddedSpan(AxisSpan span, int padding, int length, bool logarithmic) {
  // An axis too short for both paddings is left alone, which also keeps the divisor below
  // positive.
  if (padding <= 0 || length <= 2 * padding) return span;
  // The share is of the pixels left for data: with padding 4 and length 408 it is 0.01, so 0 to
  // 100 becomes -1 to 101, and one unit is again 4 pixels.
  const double fraction = static_cast<double>(padding) / (length - 2 * padding);
  if (logarithmic) {
    const double lower = std::log10(span.lower);
    const double upper = std::log10(span.upper);
    const double pad = (upper - lower) * fraction;
    return {std::pow(10.0, lower - pad), std::pow(10.0, upper + pad)};
  }
  const double pad = (span.upper - span.lower) * fraction;
  return {span.lower - pad, span.upper + pad};
}

AxisSpan InterpolatedSpan(AxisSpan from, AxisSpan to, double t, bool logarithmic) {
  // Halfway from 1 to 100 is 10 here; a lower end at or below zero has no logarithm, so such spans
  // mix linearly.
  if (logarithmic && from.lower > 0 && to.lower > 0) {
    auto mix = [t](double a, double b) {
      return std::pow(10.0, std::log10(a) + (std::log10(b) - std::log10(a)) * t);
    };
    return {mix(from.lower, to.lower), mix(from.upper, to.upper)};
  }
  return {from.lower + (to.lower - from.lower) * t, from.upper + (to.upper - from.upper) * t};
}

SeriesExtent ExtentOf(const Series& series, bool logarithmicKeys) {
  const SeriesLook& look = series.Look();
  const bool widens =
      look.kind == SeriesKind::Point && look.widensRangesForMarkers && !series.Empty();
  return {KeySpan(series, logarithmicKeys), ValueSpan(series),
          widens ? look.markerWidth / 2 + 1 : 0, widens ? look.markerHeight / 2 + 1 : 0};
}
