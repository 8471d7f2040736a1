#pragma once

#include <span>
#include <string_view>

// The browser's menu on a page's background (a right click beside its controls), in order. An
// entry that saves the page offers one sub-entry per file format: a download cannot pick the
// format by the suffix of a typed name.
struct PageFileFormat {
  std::string_view name;  // "png", "svg", "pdf"
  std::string_view caption;
};

struct PageMenuRow {
  std::string_view name;
  std::string_view caption;
  bool separatorBefore = false;
  bool formats = false;  // opens the file formats
};

std::span<const PageMenuRow> PageMenuTable();
std::span<const PageFileFormat> PageFileFormats();
