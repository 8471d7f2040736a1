#pragma once

#include <optional>
#include <string_view>
#include <vector>

// The shells that draw a chart's context menu; each offers what it can do with a file.
enum class ChartShell { Desktop, Browser };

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
};

// The menu's entries in order, with their captions and what is enabled or ticked.
std::vector<ChartMenuEntry> ChartMenuEntries(ChartShell shell, const ChartMenuState& state);

// The note a zoomed or panned chart shows in a corner until its view is reset; empty otherwise.
std::string_view ZoomMark(bool zoomed);
