#include "cursor_panel_place.h"

#include <algorithm>
#include <cmath>

double CursorPanelLeft(double areaLeft, double areaWidth, std::vector<double> cursorPixels,
                       double width, double chartWidth) {
  const double areaRight = areaLeft + areaWidth;
  std::vector<double> edges = {areaLeft};
  for (const double pixel : cursorPixels) {
    if (pixel > areaLeft && pixel < areaRight) edges.push_back(std::trunc(pixel));
  }
  std::sort(edges.begin(), edges.end());
  edges.push_back(areaRight);
  double left = areaLeft + kCursorPanelPadding;
  for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
    const double start =
        edges[i] + (i == 0 ? kCursorPanelPadding : kCursorGrip + kCursorPanelPadding);
    if (edges[i + 1] - kCursorGrip - kCursorPanelPadding - start >= width) {
      left = start;
      break;
    }
  }
  return std::max(kCursorPanelPadding, std::min(left, chartWidth - kCursorPanelPadding - width));
}
