#include "tooltip_place.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

const PixelBox kChart{0, 0, 400, 300};
const PixelBox kPlotting{50, 10, 340, 250};
// The cursor readout at the top left of the plotting area.
const PixelBox kReadout{53, 30, 200, 80};

struct PlaceCase {
  const char* name;
  double x;
  double y;
  double width;
  double height;
  std::optional<PixelBox> keepClear;
  double left;
  double top;
};

class PlaceTooltip_ : public testing::TestWithParam<PlaceCase> {};

TEST_P(PlaceTooltip_, StandsBesideTheMouseAndOffTheReadout) {
  const PlaceCase& entry = GetParam();
  const PixelBox box =
      PlaceTooltip(entry.x, entry.y, entry.width, entry.height, kPlotting, kChart, entry.keepClear);
  EXPECT_DOUBLE_EQ(box.left, entry.left);
  EXPECT_DOUBLE_EQ(box.top, entry.top);
  EXPECT_DOUBLE_EQ(box.width, entry.width);
  EXPECT_DOUBLE_EQ(box.height, entry.height);
  if (entry.keepClear) {
    EXPECT_FALSE(Overlap(box, *entry.keepClear));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlaceTooltip_,
    testing::Values(
        // Without a readout: below right, turned left at the right edge, up at the bottom.
        PlaceCase{"BelowRight", 100, 100, 120, 30, std::nullopt, 114, 114},
        PlaceCase{"TurnedLeft", 350, 100, 120, 30, std::nullopt, 216, 114},
        PlaceCase{"TurnedUp", 100, 240, 120, 30, std::nullopt, 114, 196},
        // A readout far from the mouse changes nothing.
        PlaceCase{"ReadoutElsewhere", 250, 200, 80, 30, kReadout, 264, 214},
        // Every corner round the mouse would cover the readout, so it goes just under it.
        PlaceCase{"OverTheReadout", 100, 40, 120, 30, kReadout, 50, 112},
        // The mouse in the readout's right half: the tooltip goes to the readout's right.
        PlaceCase{"BesideTheReadout", 240, 60, 120, 30, kReadout, 254, 74},
        // Turned up, it would cover the readout's lower rows.
        PlaceCase{"TurnedUpOntoTheReadout", 150, 130, 120, 30, kReadout, 164, 144}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PlaceTooltip, NeverCoversTheReadoutAnywhere) {
  for (double x = kPlotting.left; x <= kPlotting.Right(); x += 5) {
    for (double y = kPlotting.top; y <= kPlotting.Bottom(); y += 5) {
      const PixelBox box = PlaceTooltip(x, y, 150, 34, kPlotting, kChart, kReadout);
      ASSERT_FALSE(Overlap(box, kReadout)) << x << ", " << y;
      ASSERT_GE(box.left, kChart.left);
      ASSERT_LE(box.Right(), kChart.Right());
      ASSERT_GE(box.top, kChart.top);
      ASSERT_LE(box.Bottom(), kChart.Bottom());
    }
  }
}

}  // namespace
