#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "chart_menu_entries.h"

// One entry of the menu a right click on a page beside its controls opens.
struct PageMenuRow {
  std::string_view name;
  std::string_view caption;
  int group;  // a separator stands between entries of different groups
  OfferedIn offeredIn = OfferedIn::Both;
  std::string_view whyOneShell = {};  // why one shell does without it; empty for both
};

struct PageMenuEntry {
  std::string_view name;
  std::string_view caption;
  bool separatorBefore = false;
};

// Every row, in the menu's order.
std::span<const PageMenuRow> PageMenuTable();

// The entries one shell shows, in order.
std::vector<PageMenuEntry> PageMenuEntries(ChartShell shell);

// The caption of the row of that name; empty for none.
std::string_view PageMenuCaption(std::string_view name);
