#pragma once

#include <vector>

#include "tooltip_place.h"

// Where the main window and the side panels of the browser page stand for a browser window of a
// given size, so that the window keeps at least its own size beside the panels and no panel ever
// covers it.
enum class WindowLayout { Window, Stacked };
enum class PanelPlace { Beside, Below };

struct PanelRoom {
  double width = 0;
  double height = 0;
  // Under a finger (a phone or a tablet).
  bool finger = false;
};

// One open panel: beside the window, a box fixed to the browser window; below it, a box whose
// top counts from the window's shown bottom edge (a stacked column's length is the page's own).
struct PanelBox {
  PanelPlace place = PanelPlace::Beside;
  PixelBox box;
};

struct PanelLayout {
  WindowLayout layout = WindowLayout::Window;
  // The window's scale, and where its top left corner stands (the window layout only).
  double scale = 1;
  double left = 0;
  double top = 0;
  // A stacked column's width in the window's own pixels.
  double stackedWidth = 0;
  // How much larger the panels are drawn: on a stacked page, as much as the page, whose texts and
  // finger targets they match.
  double panelScale = 1;
  // In the order the panels were given.
  std::vector<PanelBox> panels;
};

// The layout for `openPanels` panels in a room, for a window of windowWidth x windowHeight: one
// column of panels at the window's right, sharing its height, while the window fits beside it at
// its own size; otherwise each panel as wide as the room, one under the other below the window.
// Panels never make a page stacked: only a narrow room, or a finger's upright or small one.
PanelLayout LayOutPanels(const PanelRoom& room, double windowWidth, double windowHeight,
                         int openPanels);
