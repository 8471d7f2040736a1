#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "menu_shells.h"

// The menu on a page's background (a right click beside its controls, or the Menu key there), in
// order; each shell ends it with the lesson's entries. An entry that saves the page offers one
// sub-entry per file format in the browser: a download cannot pick the format by the suffix of a
// typed name, while the desktop's save dialog picks it by its file type.
struct PageFileFormat {
  std::string_view name;  // "png", "svg", "pdf"
  std::string_view caption;
};

struct PageMenuRow {
  std::string_view name;
  std::string_view caption;
  bool separatorBefore = false;
  bool formats = false;  // opens the file formats where a download saves
  OfferedIn offeredIn = OfferedIn::Both;
  std::string_view whyOneShell = {};  // why one shell does without it; empty for both
};

// Every row, whichever shell offers it.
std::span<const PageMenuRow> PageMenuTable();
// The rows one shell shows, in order.
std::vector<PageMenuRow> PageMenuRows(ChartShell shell);
std::span<const PageFileFormat> PageFileFormats();
