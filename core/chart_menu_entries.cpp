#include "chart_menu_entries.h"

#include <array>

namespace {

constexpr std::string_view kFormatByName =
    "a download cannot pick the format by the suffix of a name typed in a dialog, so the "
    "browser offers each format as an entry of its own";

constexpr std::array kRows = {
    ChartMenuRow{.name = "saveImage",
                 .caption = "Сохранить изображение",
                 .group = 0,
                 .offeredIn = OfferedIn::DesktopOnly,
                 .imageSizes = true,
                 .whyOneShell = "the save dialog's file type picks PNG, SVG or PDF"},
    ChartMenuRow{.name = "savePng",
                 .caption = "Сохранить изображение (PNG)",
                 .group = 0,
                 .offeredIn = OfferedIn::BrowserOnly,
                 .imageSizes = true,
                 .whyOneShell = kFormatByName},
    ChartMenuRow{.name = "saveSvg",
                 .caption = "Сохранить изображение (SVG)…",
                 .group = 0,
                 .offeredIn = OfferedIn::BrowserOnly,
                 .whyOneShell = kFormatByName},
    ChartMenuRow{.name = "savePdf",
                 .caption = "Сохранить изображение (PDF)…",
                 .group = 0,
                 .offeredIn = OfferedIn::BrowserOnly,
                 .whyOneShell = "the browser writes a PDF through its print dialog"},
    ChartMenuRow{.name = "copyImage",
                 .caption = "Копировать изображение",
                 .group = 0,
                 .doneNote = "Изображение скопировано"},
    ChartMenuRow{.name = "saveData",
                 .caption = "Сохранить данные (CSV)…",
                 .group = 1,
                 .enabledWhen = EnabledWhen::HasData,
                 .busyNote = "Сохранение данных…"},
    ChartMenuRow{.name = "copyData",
                 .caption = "Копировать данные",
                 .group = 1,
                 .enabledWhen = EnabledWhen::HasData,
                 .doneNote = "Данные скопированы"},
    ChartMenuRow{.name = "print", .caption = "Печать…", .group = 2},
    ChartMenuRow{.name = "pinCurves",
                 .caption = "Закрепить кривые для сравнения",
                 .group = 3,
                 .enabledWhen = EnabledWhen::HasData},
    ChartMenuRow{.name = "unpinCurves",
                 .caption = "Убрать закреплённые кривые",
                 .group = 3,
                 .enabledWhen = EnabledWhen::HasPinned},
    ChartMenuRow{.name = "cursors", .caption = "Курсоры", .group = 4, .ticked = true},
    ChartMenuRow{.name = "measurements",
                 .caption = "Измерения…",
                 .group = 4,
                 .enabledWhen = EnabledWhen::HasData},
    ChartMenuRow{.name = "undoZoom",
                 .caption = "Отменить масштаб",
                 .group = 5,
                 .enabledWhen = EnabledWhen::Zoomed},
    ChartMenuRow{.name = "savePage",
                 .caption = "Сохранить страницу…",
                 .group = 6,
                 .pageOnly = true,
                 .pageFormats = true},
    ChartMenuRow{.name = "formulas", .caption = "Формулы", .group = 7},
};

bool Enabled(EnabledWhen when, const ChartMenuState& state) {
  switch (when) {
    case EnabledWhen::HasData:
      return state.hasData;
    case EnabledWhen::HasPinned:
      return state.hasPinned;
    case EnabledWhen::Zoomed:
      return state.zoomed;
    case EnabledWhen::Always:
      break;
  }
  return true;
}

struct SizeWords {
  int scale;
  std::string_view words;
};

constexpr SizeWords kSizes[] = {
    {1, "Размер графика"},
    {2, "Вдвое крупнее"},
    {3, "Втрое крупнее"},
};

}  // namespace

std::span<const ChartMenuRow> ChartMenuTable() {
  return kRows;
}

std::vector<ChartMenuEntry> ChartMenuEntries(ChartShell shell, const ChartMenuState& state) {
  std::vector<ChartMenuEntry> entries;
  std::optional<int> lastGroup;
  for (const ChartMenuRow& row : kRows) {
    if (!OfferedBy(shell, row.offeredIn) || (row.pageOnly && !state.onPage)) continue;
    ChartMenuEntry entry{row.name,
                         row.caption,
                         Enabled(row.enabledWhen, state),
                         std::nullopt,
                         lastGroup && *lastGroup != row.group,
                         row.imageSizes,
                         row.doneNote,
                         row.busyNote,
                         row.pageFormats};
    if (row.ticked) entry.checked = state.cursorsOn;
    lastGroup = row.group;
    entries.push_back(entry);
  }
  return entries;
}

std::vector<ImageSizeEntry> ImageSizes(std::string_view entry, int width, int height) {
  std::vector<ImageSizeEntry> sizes;
  for (const SizeWords& size : kSizes) {
    const std::string scale = std::to_string(size.scale);
    std::string caption(size.words);
    caption += ", " + std::to_string(width * size.scale) + " × " +
               std::to_string(height * size.scale) + "…";
    sizes.push_back({std::string(entry) + scale, size.scale, caption});
  }
  return sizes;
}

std::string_view ZoomMark(bool zoomed) {
  return zoomed ? "масштаб изменён" : "";
}
