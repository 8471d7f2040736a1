#include "formula_sheet_layout.h"

#include <algorithm>
#include <cmath>

namespace {

struct Row {
  std::size_t first = 0;
  std::size_t end = 0;
  double ascent = 0;
  double descent = 0;
};

// The note's baseline under the top of its row, and the row's height, in text sizes.
constexpr double kNoteAscent = 0.9;
constexpr double kNoteHeight = 1.15;

}  // namespace

FormulaPartsFlow FlowParts(const std::vector<FormulaBoxes>& parts, double width, double indent,
                           double rowGap, std::size_t rows) {
  std::vector<const FormulaBoxes*> each;
  for (const FormulaBoxes& part : parts) each.push_back(&part);
  return FlowParts(each, width, indent, rowGap, rows);
}

FormulaPartsFlow FlowParts(const std::vector<const FormulaBoxes*>& parts, double width,
                           double indent, double rowGap, std::size_t rows) {
  const std::size_t rowLimit = rows;
  std::vector<Row> placed;
  std::vector<double> lefts(parts.size(), 0);
  double x = 0;
  double widest = 0;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const bool fits = x + parts[i]->width <= width;
    if (placed.empty() || (!fits && placed.back().end > placed.back().first)) {
      if (placed.size() == rowLimit) break;
      placed.push_back({i, i, 0, 0});
      x = placed.size() == 1 ? 0 : indent;
    }
    Row& row = placed.back();
    lefts[i] = x;
    x += parts[i]->width;
    widest = std::max(widest, x);
    row.end = i + 1;
    row.ascent = std::max(row.ascent, parts[i]->ascent);
    row.descent = std::max(row.descent, parts[i]->descent);
  }
  FormulaPartsFlow flow;
  flow.origins.resize(placed.empty() ? 0 : placed.back().end);
  double top = 0;
  for (std::size_t r = 0; r < placed.size(); ++r) {
    if (r > 0) top += rowGap;
    const double baseline = top + placed[r].ascent;
    for (std::size_t i = placed[r].first; i < placed[r].end; ++i)
      flow.origins[i] = {lefts[i], baseline};
    top = baseline + placed[r].descent;
  }
  flow.width = widest;
  flow.height = top;
  return flow;
}

FormulaSheetLayout LayOutFormulaSheetBoxes(const FormulaPanel& panel, const FormulaMetrics& metrics,
                                           std::string_view decimalPoint, double width,
                                           double textSize) {
  const double margin = textSize * 0.6;
  const double lineGap = textSize * 0.7;
  FormulaSheetLayout sheet;
  sheet.width = width;
  double top = margin;
  if (!panel.note.empty()) {
    sheet.note = panel.note;
    sheet.noteSize = textSize;
    sheet.noteOrigin = {margin, top + textSize * kNoteAscent};
    top += textSize * kNoteHeight + lineGap;
  }
  for (const FormulaLine& line : panel.lines) {
    std::vector<FormulaBoxes> parts = LayOutFormulaParts(line, metrics, textSize, decimalPoint);
    const FormulaPartsFlow flow =
        FlowParts(parts, width - 2 * margin, textSize * 1.5, textSize * 0.35);
    for (std::size_t i = 0; i < parts.size(); ++i) {
      const FormulaPoint origin{flow.origins[i].x + margin, flow.origins[i].y + top};
      sheet.parts.push_back({origin, std::move(parts[i])});
    }
    top += flow.height + lineGap;
    // A part wider than the sheet (a rule with long conditions) widens it rather than being cut.
    sheet.width = std::max(sheet.width, std::ceil(flow.width + 2 * margin));
  }
  sheet.height = std::ceil(top + margin - lineGap);
  return sheet;
}
