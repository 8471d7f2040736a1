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
                             qreal rowGap) {
  std::vector<Row> rows;
  std::vector<qreal> lefts(parts.size(), 0);
  qreal x = 0;
  qreal widest = 0;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const bool fits = x + parts[i].width <= width;
    if (rows.empty() || (!fits && rows.back().end > rows.back().first)) {
      rows.push_back({i, i, 0, 0});
      x = rows.size() == 1 ? 0 : indent;
    }
    Row& row = rows.back();
    lefts[i] = x;
    x += parts[i].width;
    widest = std::max(widest, x);
    row.end = i + 1;
    row.ascent = std::max(row.ascent, parts[i].ascent);
    row.descent = std::max(row.descent, parts[i].descent);
  }
  FormulaFlow flow;
  flow.origins.resize(parts.size());
  qreal top = 0;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    if (r > 0) top += rowGap;
    const qreal baseline = top + rows[r].ascent;
    for (std::size_t i = rows[r].first; i < rows[r].end; ++i)
      flow.origins[i] = {lefts[i], baseline};
    top = baseline + rows[r].descent;
  }
  flow.size = {widest, top};
  return flow;
}
