#include "panel_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr double kWindowWidth = 782;
constexpr double kWindowHeight = 542;

// A room, the number of open panels, and what a person sees: the layout, each panel's place and
// column width (0 where the panels are below), and the window drawn at no less than its size
// where a column stands beside it.
struct LayoutCase {
  const char* name;
  PanelRoom room;
  int panels;
  WindowLayout layout;
  PanelPlace place;
  double column;
};

class LayOutPanels_ : public testing::TestWithParam<LayoutCase> {};

TEST_P(LayOutPanels_, KeepsTheWindowClearOfEveryPanel) {
  const LayoutCase& entry = GetParam();
  const PanelLayout shown = LayOutPanels(entry.room, kWindowWidth, kWindowHeight, entry.panels);
  EXPECT_EQ(shown.layout, entry.layout);
  ASSERT_EQ(shown.panels.size(), static_cast<std::size_t>(entry.panels));
  const PixelBox window{shown.left, shown.top, kWindowWidth * shown.scale,
                        kWindowHeight * shown.scale};
  double nextTop = 0;
  for (const PanelBox& panel : shown.panels) {
    EXPECT_EQ(panel.place, entry.place);
    EXPECT_LE(panel.box.Right(), entry.room.width + 1e-9) << "past the room's right edge";
    EXPECT_GE(panel.box.left, 0);
    EXPECT_GT(panel.box.height, 0);
    if (panel.place == PanelPlace::Beside) {
      EXPECT_EQ(panel.box.width, entry.column);
      EXPECT_GE(panel.box.left, window.Right()) << "a panel over the window";
      EXPECT_GE(shown.scale, 1) << "the window drawn smaller than it is beside a panel";
      EXPECT_EQ(panel.box.top, nextTop) << "the column has a gap or an overlap";
      nextTop = panel.box.Bottom();
    } else {
      EXPECT_EQ(panel.box.left, 0);
      EXPECT_EQ(panel.box.width, entry.room.width);
      // Tops count from the window's bottom edge: each below the one before.
      EXPECT_GE(panel.box.top, nextTop);
      nextTop = panel.box.Bottom();
    }
  }
  if (!shown.panels.empty() && shown.panels.back().place == PanelPlace::Beside) {
    EXPECT_EQ(nextTop, entry.room.height) << "the column does not reach the room's bottom";
  }
  if (shown.layout == WindowLayout::Window) {
    EXPECT_LE(window.Right(), entry.room.width);
    EXPECT_LE(window.Bottom(), entry.room.height);
  } else {
    EXPECT_GE(shown.scale, 1.1);
    EXPECT_LE(shown.stackedWidth * shown.scale, entry.room.width);
  }
}

constexpr WindowLayout kWindow = WindowLayout::Window;
constexpr WindowLayout kStacked = WindowLayout::Stacked;
constexpr PanelPlace kBeside = PanelPlace::Beside;
constexpr PanelPlace kBelow = PanelPlace::Below;

INSTANTIATE_TEST_SUITE_P(
    Rooms, LayOutPanels_,
    testing::Values(
        LayoutCase{"Full_hd_three_panels", {1920, 1080, false}, 3, kWindow, kBeside, 620},
        LayoutCase{"Full_hd_none", {1920, 1080, false}, 0, kWindow, kBeside, 0},
        LayoutCase{"Laptop_1600_formulas", {1600, 900, false}, 1, kWindow, kBeside, 544},
        LayoutCase{"Laptop_1600_three", {1600, 900, false}, 3, kWindow, kBeside, 544},
        LayoutCase{"Laptop_1366_two", {1366, 768, false}, 2, kWindow, kBeside, 464},
        LayoutCase{"Laptop_1280_two", {1280, 800, false}, 2, kWindow, kBeside, 435},
        // 782 + 320 + 16 pixels are the least for a column beside the window.
        LayoutCase{"Just_room_for_a_column", {1118, 700, false}, 1, kWindow, kBeside, 320},
        LayoutCase{"A_pixel_short_of_a_column", {1117, 700, false}, 1, kWindow, kBelow, 0},
        LayoutCase{"Old_screen_1024_three", {1024, 768, false}, 3, kWindow, kBelow, 0},
        LayoutCase{"Old_screen_1024_one", {1024, 768, false}, 1, kWindow, kBelow, 0},
        LayoutCase{"Tablet_sideways_formulas", {1180, 820, true}, 1, kWindow, kBeside, 382},
        LayoutCase{"Tablet_upright_two", {820, 1180, true}, 2, kStacked, kBelow, 0},
        LayoutCase{"Phone_three", {390, 844, true}, 3, kStacked, kBelow, 0},
        LayoutCase{"Phone_none", {390, 844, true}, 0, kStacked, kBelow, 0},
        LayoutCase{"Narrow_desktop_window", {700, 900, false}, 2, kStacked, kBelow, 0}),
    [](const testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

// The window is drawn as large as the room beside the column lets it, and centred there.
TEST(LayOutPanels, DrawsTheWindowAsLargeAsTheRoomBesideTheColumnLetsIt) {
  const PanelLayout alone = LayOutPanels({1600, 900, false}, kWindowWidth, kWindowHeight, 0);
  const PanelLayout beside = LayOutPanels({1600, 900, false}, kWindowWidth, kWindowHeight, 1);
  EXPECT_DOUBLE_EQ(alone.scale, (900.0 - 16) / kWindowHeight);
  EXPECT_DOUBLE_EQ(beside.scale, (1600.0 - 544 - 16) / kWindowWidth);
  EXPECT_DOUBLE_EQ(beside.left, 8);
  EXPECT_DOUBLE_EQ(beside.panelScale, 1);
}

// Below the window, the page starts at the top so that the panels follow it on scrolling.
TEST(LayOutPanels, PanelsBelowFollowTheWindowDownThePage) {
  const PanelLayout below = LayOutPanels({1024, 768, false}, kWindowWidth, kWindowHeight, 2);
  EXPECT_DOUBLE_EQ(below.top, 8);
  EXPECT_DOUBLE_EQ(below.scale, (1024.0 - 16) / kWindowWidth);
  EXPECT_DOUBLE_EQ(below.panels[0].box.top, 8);
  EXPECT_DOUBLE_EQ(below.panels[0].box.height, 384);
  EXPECT_DOUBLE_EQ(below.panels[1].box.top, 8 + 384);
}

// A stacked page is as today: at least a tenth larger, at most 480 pixels of the window wide.
TEST(LayOutPanels, StacksAPhonesPageAsWideAsTheScreen) {
  const PanelLayout phone = LayOutPanels({390, 844, true}, kWindowWidth, kWindowHeight, 1);
  EXPECT_DOUBLE_EQ(phone.scale, 1.1);
  EXPECT_DOUBLE_EQ(phone.panelScale, 1.1);
  EXPECT_DOUBLE_EQ(phone.stackedWidth, 354.54);
  const PanelLayout tablet = LayOutPanels({820, 1180, true}, kWindowWidth, kWindowHeight, 0);
  EXPECT_DOUBLE_EQ(tablet.scale, 820.0 / 480);
}

}  // namespace
