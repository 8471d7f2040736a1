#include "pointer_drag.h"

#include <gtest/gtest.h>

namespace {

struct DragCase {
  double dx;
  double dy;
  ZoomDrag outcome;
  bool pans;
};

TEST(ZoomDragOf, ByTheWayAndLengthOfTheDrag) {
  const DragCase cases[] = {
      {0, 0, ZoomDrag::Click, false},      {2, 1, ZoomDrag::Click, true},
      {1, 1, ZoomDrag::Click, false},      {0, -3, ZoomDrag::Click, true},
      {2, 2, ZoomDrag::None, true},        {3, 3, ZoomDrag::None, true},
      {3.5, 3.5, ZoomDrag::Zoom, true},    {40, 4, ZoomDrag::Zoom, true},
      {40, 2, ZoomDrag::None, true},       {-4, 0, ZoomDrag::UndoZoom, true},
      {0, -3.5, ZoomDrag::UndoZoom, true}, {50, -50, ZoomDrag::UndoZoom, true},
      {-3, 10, ZoomDrag::None, true},      {1.5, 0.4, ZoomDrag::Click, false},
  };
  for (const auto& [dx, dy, outcome, pans] : cases) {
    EXPECT_EQ(ZoomDragOf(dx, dy), outcome) << dx << ", " << dy;
    EXPECT_EQ(PanStarted(dx, dy), pans) << dx << ", " << dy;
  }
}

}  // namespace
