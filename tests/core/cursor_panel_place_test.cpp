#include "cursor_panel_place.h"

#include <gtest/gtest.h>

namespace {

TEST(CursorPanelLeft, TheLeftmostGapWideEnoughClearOfTheLinesAndInsideTheChart) {
  struct Case {
    const char* what;
    std::vector<double> cursors;
    double width;
    double chartWidth;
    double left;
  };
  // A plotting area from 50 to 350 on a chart 400 wide.
  const Case cases[] = {
      {"no cursor: at the area's left", {}, 100, 400, 53},
      {"a cursor far right leaves the left gap", {300}, 100, 400, 53},
      {"a cursor near the left: past its grip", {80}, 100, 400, 87},
      {"two cursors, the middle gap wide enough", {60, 250}, 100, 400, 67},
      {"no gap wide enough: at the area's left", {120, 200, 280}, 150, 400, 53},
      {"cursors off the area count for nothing", {10, 380}, 100, 400, 53},
      {"a fraction of a pixel is cut", {80.9}, 100, 400, 87},
      {"a narrow chart: never past its right edge", {}, 380, 400, 17},
      {"wider than the chart: at the chart's left padding", {}, 500, 400, 3},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CursorPanelLeft(50, 300, c.cursors, c.width, c.chartWidth), c.left) << c.what;
  }
}

}  // namespace
