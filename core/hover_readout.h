#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "nearest_point.h"
#include "series.h"
#include "tooltip_place.h"

// The radius of the ring drawn round a point the readout reads.
inline constexpr double kReadoutRingRadius = 4;

// A chart's axes as drawn, and their titles, which name what the readout reads.
struct ReadoutAxes {
  AxisPixels keys;
  AxisPixels values;
  bool logarithmicKeys = false;
  std::string_view bottomTitle;
  std::string_view leftTitle;
};

// One line of the readout: the point of a curve nearest to the mouse and where it is drawn.
struct ReadoutLine {
  std::size_t series = 0;  // among the chart's series
  std::size_t point = 0;
  SeriesPoint at{};
  double pixelX = 0;
  double pixelY = 0;
  // On the plotting area or within a ring's radius of it, as a curve's top on the frame is.
  bool ringed = false;
  std::string text;  // "t = 12.5 мкс,  Uвых = 3.2 В"
};

// Whether (x, y) is on a box widened by `margin` on every side; its right and bottom edges are
// the first pixels past it.
bool OnBox(const PixelBox& box, double x, double y, double margin = 0);

// Where the readout looks: the mouse reads only over the plotting area; a point stepped to by the
// keys is read wherever it lies, also on the frame.
enum class ReadoutAt { Mouse, Step };

// The hover readout for a mouse at (x, y): a line for each shown curve, in the chart's order of
// series, none while the mouse is off the plotting area.
std::vector<ReadoutLine> HoverReadout(std::span<const std::unique_ptr<Series>> series, double x,
                                      double y, const PixelBox& plotting, const ReadoutAxes& axes,
                                      ReadoutAt at = ReadoutAt::Mouse);
