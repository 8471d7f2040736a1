#pragma once

#include <optional>

// A box on a chart in pixels, y downwards.
struct PixelBox {
  double left = 0;
  double top = 0;
  double width = 0;
  double height = 0;

  double Right() const { return left + width; }
  double Bottom() const { return top + height; }
};

bool Overlap(const PixelBox& a, const PixelBox& b);

// Where the point tooltip of a given size stands for a mouse at (x, y): beside the mouse, turned
// to the other side where it would leave the plotting area, inside the plotting area (the chart
// when it is larger than that), and never over `keepClear` (the cursor readout) where there is
// room elsewhere.
PixelBox PlaceTooltip(double x, double y, double width, double height, const PixelBox& plotting,
                      const PixelBox& chart, const std::optional<PixelBox>& keepClear);
