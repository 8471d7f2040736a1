#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <vector>

#include "series.h"

// How the key axis lays points out in pixel columns. `toPixel` and `toKey` are the axis's own
// mapping (a logarithmic axis included), so thinning and drawing agree on every column.
template <class KeyToPixel, class PixelToKey>
struct PixelColumns {
  KeyToPixel toPixel;
  PixelToKey toKey;
  bool pixelsGrowWithKey = true;
  bool logarithmic = false;
};

// A dense line drawn one pixel column at a time: of the points in each column it keeps the first,
// the lowest and highest in the order they occur, and the last. That draws the same picture as
// every point at a fraction of the cost. `keep(index)` receives the kept points in order; points
// a logarithmic axis cannot show (x at or below zero) are skipped.
template <class KeyToPixel, class PixelToKey, class Keep>
void ThinByPixelColumn(const std::vector<SeriesPoint>& points, std::size_t first, std::size_t last,
                       const PixelColumns<KeyToPixel, PixelToKey>& axis, Keep&& keep) {
  struct Column {
    double pixel = 0;
    double keyEnd = 0;  // keys below this lie in the column, found without a pixel
    std::size_t count = 0, first = 0, last = 0, lowest = 0, highest = 0;
    double lowestY = 0, highestY = 0;
  };
  Column column;
  auto extend = [&](std::size_t i, double y) {
    ++column.count;
    column.last = i;
    if (y < column.lowestY) {
      column.lowestY = y;
      column.lowest = i;
    }
    if (y > column.highestY) {
      column.highestY = y;
      column.highest = i;
    }
  };
  auto flush = [&] {
    if (column.count == 0) return;
    keep(column.first);
    if (column.count > 2) {
      keep(std::min(column.lowest, column.highest));
      keep(std::max(column.lowest, column.highest));
    }
    if (column.count > 1) keep(column.last);
  };
  for (std::size_t i = first; i < last; ++i) {
    const double x = points[i].x;
    const double y = points[i].y;
    if (column.count > 0 && x < column.keyEnd) {
      extend(i, y);
      continue;
    }
    if (axis.logarithmic && !(x > 0)) continue;
    const double pixel = std::floor(axis.toPixel(x));
    if (column.count > 0 && pixel == column.pixel) {
      extend(i, y);
      continue;
    }
    flush();
    const double keyEnd =
        axis.pixelsGrowWithKey ? axis.toKey(pixel + 1) : -std::numeric_limits<double>::infinity();
    column = Column{pixel, keyEnd, 1, i, i, i, i, y, y};
  }
  flush();
}
