#include "page_menu_entries.h"

#include <array>

namespace {

constexpr std::array kRows = {
    PageMenuRow{.name = "saveSetup", .caption = "Сохранить настройку…"},
    PageMenuRow{.name = "openSetup", .caption = "Открыть настройку…"},
    PageMenuRow{.name = "savePage",
                .caption = "Сохранить страницу…",
                .separatorBefore = true,
                .formats = true},
    PageMenuRow{.name = "printPage",
                .caption = "Печать страницы…",
                .offeredIn = OfferedIn::DesktopOnly,
                .whyOneShell = "the browser's own print command prints the page as it stands"},
    PageMenuRow{.name = "savePageWithFormulas",
                .caption = "Сохранить страницу с формулами…",
                .formats = true},
    PageMenuRow{.name = "printPageWithFormulas", .caption = "Печать страницы с формулами…"},
    PageMenuRow{.name = "formulas", .caption = "Формулы", .separatorBefore = true},
};

constexpr std::array kFormats = {
    PageFileFormat{"png", "PNG…"},
    PageFileFormat{"svg", "SVG…"},
    PageFileFormat{"pdf", "PDF…"},
};

}  // namespace

std::span<const PageMenuRow> PageMenuTable() {
  return kRows;
}

std::vector<PageMenuRow> PageMenuRows(ChartShell shell) {
  std::vector<PageMenuRow> rows;
  for (const PageMenuRow& row : kRows)
    if (OfferedBy(shell, row.offeredIn)) rows.push_back(row);
  return rows;
}

std::span<const PageFileFormat> PageFileFormats() {
  return kFormats;
}
