#include "page_menu_entries.h"

#include <array>
#include <optional>

namespace {

constexpr std::string_view kSetupKeys =
    "the desktop saves and opens a setup with Ctrl+S and Ctrl+O and takes a dropped file, with no "
    "menu entry";

constexpr std::array kRows = {
    PageMenuRow{.name = "saveSetup",
                .caption = "Сохранить настройку…",
                .group = 0,
                .offeredIn = OfferedIn::BrowserOnly,
                .whyOneShell = kSetupKeys},
    PageMenuRow{.name = "openSetup",
                .caption = "Открыть настройку…",
                .group = 0,
                .offeredIn = OfferedIn::BrowserOnly,
                .whyOneShell = kSetupKeys},
    PageMenuRow{.name = "savePage",
                .caption = "Сохранить страницу…",
                .group = 1,
                .offeredIn = OfferedIn::BrowserOnly,
                .whyOneShell = "the desktop saves the page from a chart's menu"},
    PageMenuRow{.name = "formulas", .caption = "Формулы", .group = 2},
};

bool Offers(ChartShell shell, OfferedIn offeredIn) {
  if (offeredIn == OfferedIn::Both) return true;
  return (shell == ChartShell::Desktop) == (offeredIn == OfferedIn::DesktopOnly);
}

}  // namespace

std::span<const PageMenuRow> PageMenuTable() {
  return kRows;
}

std::vector<PageMenuEntry> PageMenuEntries(ChartShell shell) {
  std::vector<PageMenuEntry> entries;
  std::optional<int> lastGroup;
  for (const PageMenuRow& row : kRows) {
    if (!Offers(shell, row.offeredIn)) continue;
    entries.push_back({row.name, row.caption, lastGroup && *lastGroup != row.group});
    lastGroup = row.group;
  }
  return entries;
}

std::string_view PageMenuCaption(std::string_view name) {
  for (const PageMenuRow& row : kRows)
    if (row.name == name) return row.caption;
  return {};
}
