#pragma once

// What a drag on a chart means, by how far the mouse went from where its button was pressed, in
// pixels (x rightwards, y downwards).

// Released after a drag with the left button over the plotting area: down and to the right past
// the slack zooms into the dragged rectangle, up or to the left past it takes the zoom back; a
// press and release close together are a click, which places a cursor when cursors are on.
enum class ZoomDrag { None, Zoom, UndoZoom, Click };

inline constexpr double kZoomSlackPixels = 3;
inline constexpr double kClickSlopPixels = 3;
inline constexpr double kPanSlackPixels = 2;

ZoomDrag ZoomDragOf(double dx, double dy);

// A drag with the right (or middle) button pans once it has gone past the slack; shorter, its
// release opens the chart's menu.
bool PanStarted(double dx, double dy);
