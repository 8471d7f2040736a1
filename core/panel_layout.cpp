#include "panel_layout.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kGap = 8;
// A panel column is never narrower than this, nor wider, and takes about a third of the room.
constexpr double kNarrowestColumn = 320;
constexpr double kWidestColumn = 620;
constexpr double kColumnShare = 0.34;
// A panel below the window takes half the room's height, and never less than this.
constexpr double kLowestBelow = 240;
constexpr double kBelowShare = 0.5;
// A stacked page is drawn at least this much larger, so that the window's 11-pixel texts read at
// 12 pixels and more, and never wider than this, so that a tablet's charts keep their proportions.
constexpr double kStackedMinScale = 1.1;
constexpr double kStackedWidest = 480;

double FittedScale(double width, double height, double windowWidth, double windowHeight) {
  const double across = (width - 2 * kGap) / windowWidth;
  const double down = (height - 2 * kGap) / windowHeight;
  return std::max(0.1, std::min(across, down));
}

std::vector<PanelBox> PanelsBelow(const PanelRoom& room, int openPanels) {
  const double height = std::max(kLowestBelow, std::floor(room.height * kBelowShare));
  std::vector<PanelBox> panels;
  for (int index = 0; index < openPanels; ++index) {
    const double top = kGap + index * height;
    panels.push_back({PanelPlace::Below, {0, top, room.width, height}});
  }
  return panels;
}

}  // namespace

PanelLayout LayOutPanels(const PanelRoom& room, double windowWidth, double windowHeight,
                         int openPanels) {
  PanelLayout layout;
  const double alone = FittedScale(room.width, room.height, windowWidth, windowHeight);
  // Under a finger the window is stacked where it would stand upright or be drawn smaller than it
  // is (a phone held sideways), as its texts would read below 11 pixels.
  const bool cramped = room.finger && (room.height > room.width || alone < 1);
  if (room.width < windowWidth || cramped) {
    layout.layout = WindowLayout::Stacked;
    layout.scale = std::max(kStackedMinScale, room.width / kStackedWidest);
    layout.stackedWidth = std::floor(room.width / layout.scale * 100) / 100;
    layout.panelScale = layout.scale;
    layout.panels = PanelsBelow(room, openPanels);
    return layout;
  }
  const double besideRoom = room.width - windowWidth - 2 * kGap;
  const double wanted = std::clamp(room.width * kColumnShare, kNarrowestColumn, kWidestColumn);
  const double column = std::floor(std::min(wanted, besideRoom));
  const bool beside = openPanels > 0 && column >= kNarrowestColumn;
  const double pageWidth = beside ? room.width - column : room.width;
  layout.scale = FittedScale(pageWidth, room.height, windowWidth, windowHeight);
  const double shownWidth = windowWidth * layout.scale;
  const double shownHeight = windowHeight * layout.scale;
  layout.left = std::max(0.0, (pageWidth - shownWidth) / 2);
  if (openPanels == 0 || beside) {
    layout.top = std::max(0.0, (room.height - shownHeight) / 2);
  } else {
    layout.top = kGap;
  }
  if (!beside) {
    layout.panels = PanelsBelow(room, openPanels);
    return layout;
  }
  const double share = std::floor(room.height / openPanels);
  for (int index = 0; index < openPanels; ++index) {
    const double top = index * share;
    const double height = index + 1 == openPanels ? room.height - top : share;
    layout.panels.push_back({PanelPlace::Beside, {room.width - column, top, column, height}});
  }
  return layout;
}
