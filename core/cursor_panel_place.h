#pragma once

#include <vector>

// Where the cursor panel, `width` pixels wide, starts on its chart: at the top of the plotting
// area in the leftmost gap between the cursor lines wide enough for it, so that no cursor hides
// behind it; at the area's left where no gap is; never past the chart's right edge, where a narrow
// chart leaves no gap wide enough. `cursorPixels` holds the standing cursors' pixel columns.
double CursorPanelLeft(double areaLeft, double areaWidth, std::vector<double> cursorPixels,
                       double width, double chartWidth);

// The space between the panel and the area's edge or a cursor line, and the width either side of
// a cursor line that picks the line up, in pixels.
inline constexpr double kCursorPanelPadding = 3;
inline constexpr double kCursorGrip = 4;
