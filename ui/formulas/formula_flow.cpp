#include "formula_flow.h"

#include <algorithm>

namespace {

struct Row {
  std::size_t first = 0;
  std::size_t end = 0;
  qreal ascent = 0;
  qreal descent = 0;
};

}  // namespace

FormulaFlow FlowFormulaParts(const std::vector<FormulaBox>& parts, qreal width, qreal indent,
                             qreal rowGap, std::size_t rows) {
  std::vector<const FormulaBox*> each;
  for (const FormulaBox& part : parts) each.push_back(&part);
  return FlowFormulaParts(each, width, indent, rowGap, rows);
}

FormulaFlow FlowFormulaParts(const std::vector<const FormulaBox*>& parts, qreal width, qreal indent,
                             qreal rowGap, std::size_t rows) {
  const std::size_t rowLimit = rows;
  std::vector<Row> placed;
  std::vector<qreal> lefts(parts.size(), 0);
  qreal x = 0;
  qreal widest = 0;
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
  FormulaFlow flow;
  flow.origins.resize(placed.empty() ? 0 : placed.back().end);
  qreal top = 0;
  for (std::size_t r = 0; r < placed.size(); ++r) {
    if (r > 0) top += rowGap;
    const qreal baseline = top + placed[r].ascent;
    for (std::size_t i = placed[r].first; i < placed[r].end; ++i)
      flow.origins[i] = {lefts[i], baseline};
    top = baseline + placed[r].descent;
  }
  flow.size = {widest, top};
  return flow;
}
