#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "nearest_point.h"
#include "series.h"

// A key that steps the readout along a curve.
enum class ReadoutStep { Next, Previous, First, Last, PageForward, PageBack };

// A page step moves by this part of the curve's points.
inline constexpr std::size_t kReadoutPageParts = 10;

// The point the readout steps to from point `from` of a curve with points: Next and Previous to
// the nearest point that lands on another pixel, as points closer together look like one; First
// and Last to the ends; a page by a tenth of the points. With no point read yet, the first step
// reads the start of the curve, or its end for Last. The points must not be empty.
std::size_t SteppedPointIndex(const std::vector<SeriesPoint>& points, const AxisPixels& keys,
                              const AxisPixels& values, std::optional<std::size_t> from,
                              ReadoutStep step);
