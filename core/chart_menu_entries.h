#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "menu_shells.h"

// What a row's entry needs to be enabled.
enum class EnabledWhen { Always, HasData, HasPinned, Zoomed };

// One row of the chart menu: the same for every shell that offers it.
struct ChartMenuRow {
  std::string_view name;
  std::string_view caption;
  int group;  // a separator stands between entries of different groups
  EnabledWhen enabledWhen = EnabledWhen::Always;
  OfferedIn offeredIn = OfferedIn::Both;
  bool ticked = false;                // ticked while the cursors are on
  bool pageOnly = false;              // only on a chart that stands on a page
  bool imageSizes = false;            // opens the image sizes, each asking a file name
  bool pageFormats = false;           // where a download saves: opens the page's file formats
  std::string_view whyOneShell = {};  // why one shell does without it; empty for both
  std::string_view doneNote = {};     // shown a moment once it has done what leaves no trace
  std::string_view busyNote = {};     // beside the progress of a long run
};

// Every row, in the menu's order.
std::span<const ChartMenuRow> ChartMenuTable();

// What the chart's menu depends on at the moment it opens.
struct ChartMenuState {
  bool hasData = false;    // a curve with points to save, copy, pin or measure
  bool hasPinned = false;  // pinned copies to take away
  bool cursorsOn = false;
  bool zoomed = false;  // zoomed into a rectangle or panned since the automatic view
  bool onPage = true;   // a chart of a page rather than of a waveform window
};

struct ChartMenuEntry {
  std::string_view name;
  std::string_view caption;
  bool enabled = true;
  std::optional<bool> checked;  // for an entry that is ticked or not
  bool separatorBefore = false;
  bool imageSizes = false;
  std::string_view doneNote = {};
  std::string_view busyNote = {};
  bool pageFormats = false;
};

// The entries one shell shows, in order, with what is enabled or ticked.
std::vector<ChartMenuEntry> ChartMenuEntries(ChartShell shell, const ChartMenuState& state);

// One size an image is saved at: the chart's own size times `scale`.
struct ImageSizeEntry {
  std::string name;  // "saveImage2"
  int scale;
  std::string caption;  // "Вдвое крупнее, 800 × 600…"
};

// The sizes offered for a chart of width x height pixels on screen.
std::vector<ImageSizeEntry> ImageSizes(std::string_view entry, int width, int height);

// The note a zoomed or panned chart shows in a corner until its view is reset; empty otherwise.
std::string_view ZoomMark(bool zoomed);
