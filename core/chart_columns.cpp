#include "chart_columns.h"

#include <algorithm>
#include <numeric>

namespace {

// The rows two stacked charts may share: a chart placed to overlap its neighbour's frame.
constexpr int kSharedRows = 2;

bool StandOnOneAnother(const ChartPlace& upper, const ChartPlace& lower) {
  const int gap = lower.top - (upper.top + upper.height);
  const int overlap = std::min(upper.left + upper.width, lower.left + lower.width) -
                      std::max(upper.left, lower.left);
  return gap <= 0 && gap >= -kSharedRows && 2 * overlap >= std::min(upper.width, lower.width) &&
         upper.bottomTitle == lower.bottomTitle &&
         upper.logarithmicBottom == lower.logarithmicBottom;
}

}  // namespace

std::vector<std::vector<std::size_t>> StackedColumns(std::span<const ChartPlace> charts) {
  std::vector<std::size_t> order(charts.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return charts[a].top < charts[b].top; });
  std::vector<std::vector<std::size_t>> columns;
  std::vector<bool> placed(charts.size(), false);
  for (const std::size_t first : order) {
    if (placed[first]) continue;
    std::vector<std::size_t> column{first};
    for (const std::size_t next : order) {
      if (!placed[next] && next != column.back() &&
          StandOnOneAnother(charts[column.back()], charts[next]))
        column.push_back(next);
    }
    if (column.size() < 2) continue;
    for (const std::size_t member : column) placed[member] = true;
    columns.push_back(std::move(column));
  }
  return columns;
}

std::vector<int> AlignedLeftAreas(std::span<const LeftAxisArea> column) {
  int edge = 0;
  for (const LeftAxisArea& chart : column) edge = std::max(edge, chart.start + chart.wanted);
  std::vector<int> areas;
  for (const LeftAxisArea& chart : column) areas.push_back(edge - chart.start);
  return areas;
}
