#include "pointer_drag.h"

#include <cmath>

ZoomDrag ZoomDragOf(double dx, double dy) {
  if (dx < -kZoomSlackPixels || dy < -kZoomSlackPixels) return ZoomDrag::UndoZoom;
  if (dx > kZoomSlackPixels && dy > kZoomSlackPixels) return ZoomDrag::Zoom;
  if (std::fabs(dx) + std::fabs(dy) <= kClickSlopPixels) return ZoomDrag::Click;
  return ZoomDrag::None;
}

bool PanStarted(double dx, double dy) {
  return std::fabs(dx) + std::fabs(dy) > kPanSlackPixels;
}
