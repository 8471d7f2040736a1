#include "tooltip_place.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kMouseGap = 14;
constexpr double kClearGap = 2;

double Clamped(double start, double size, double roomStart, double roomSize) {
  return std::clamp(start, roomStart, std::max(roomStart, roomStart + roomSize - size));
}

PixelBox ClampedInto(PixelBox box, const PixelBox& room) {
  box.left = Clamped(box.left, box.width, room.left, room.width);
  box.top = Clamped(box.top, box.height, room.top, room.height);
  return box;
}

bool Covers(const PixelBox& box, double x, double y) {
  return x >= box.left && x < box.Right() && y >= box.top && y < box.Bottom();
}

}  // namespace

bool Overlap(const PixelBox& a, const PixelBox& b) {
  return a.left < b.Right() && b.left < a.Right() && a.top < b.Bottom() && b.top < a.Bottom();
}

PixelBox PlaceTooltip(double x, double y, double width, double height, const PixelBox& plotting,
                      const PixelBox& chart, const std::optional<PixelBox>& keepClear) {
  const bool fits = width <= plotting.width && height <= plotting.height;
  const PixelBox room = fits ? plotting : chart;
  const double rightOf = x + kMouseGap;
  const double leftOf = x - kMouseGap - width;
  const double below = y + kMouseGap;
  const double above = y - kMouseGap - height;
  PixelBox usual{rightOf, below, width, height};
  if (usual.Right() > plotting.Right()) usual.left = leftOf;
  if (usual.Bottom() > plotting.Bottom()) usual.top = above;
  usual = ClampedInto(usual, room);
  if (!keepClear || !Overlap(usual, *keepClear)) return usual;

  // The other corners around the mouse, then under or beside the readout, in the room or in
  // the whole chart.
  const PixelBox& clear = *keepClear;
  const PixelBox candidates[] = {
      {rightOf, below, width, height},
      {leftOf, below, width, height},
      {rightOf, above, width, height},
      {leftOf, above, width, height},
      {x - width / 2, clear.Bottom() + kClearGap, width, height},
      {clear.Right() + kClearGap, y - height / 2, width, height},
      {clear.left - kClearGap - width, y - height / 2, width, height},
  };
  for (const PixelBox* within : {&room, &chart}) {
    for (const PixelBox& candidate : candidates) {
      const PixelBox placed = ClampedInto(candidate, *within);
      if (!Overlap(placed, clear) && !Covers(placed, x, y)) return placed;
    }
  }
  for (const PixelBox& candidate : candidates) {
    const PixelBox placed = ClampedInto(candidate, chart);
    if (!Overlap(placed, clear)) return placed;
  }
  return usual;
}
