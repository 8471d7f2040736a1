#include "chart_menu_entries.h"

namespace {

ChartMenuEntry Entry(std::string_view name, std::string_view caption, bool enabled = true,
                     bool separatorBefore = false) {
  return {name, caption, enabled, std::nullopt, separatorBefore};
}

}  // namespace

std::vector<ChartMenuEntry> ChartMenuEntries(ChartShell shell, const ChartMenuState& state) {
  const bool desktop = shell == ChartShell::Desktop;
  std::vector<ChartMenuEntry> entries;
  if (desktop) {
    entries.push_back(Entry("saveImage", "Сохранить изображение"));
  } else {
    entries.push_back(Entry("savePng", "Сохранить изображение (PNG)…"));
    entries.push_back(Entry("saveSvg", "Сохранить изображение (SVG)…"));
  }
  entries.push_back(Entry("copyImage", "Копировать изображение"));
  entries.push_back(Entry("saveData", "Сохранить данные (CSV)…", state.hasData, true));
  entries.push_back(Entry("copyData", "Копировать данные", state.hasData));
  // The browser prints through the browser's own menu and keeps no pinned copies.
  if (desktop) {
    entries.push_back(Entry("print", "Печать…", true, true));
    entries.push_back(Entry("pinCurves", "Закрепить кривые для сравнения", state.hasData, true));
    entries.push_back(Entry("unpinCurves", "Убрать закреплённые кривые", state.hasPinned));
  }
  entries.push_back({"cursors", "Курсоры", true, state.cursorsOn, true});
  entries.push_back(Entry("measurements", "Измерения…", state.hasData));
  entries.push_back(Entry("undoZoom", "Отменить масштаб", state.zoomed, true));
  if (state.onPage) entries.push_back(Entry("savePage", "Сохранить страницу…", true, true));
  entries.push_back(Entry("formulas", "Формулы", true, true));
  return entries;
}

std::string_view ZoomMark(bool zoomed) {
  return zoomed ? "масштаб изменён" : "";
}
