#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

// Where a chart stands on its page and what its bottom axis shows.
struct ChartPlace {
  int left = 0, top = 0, width = 0, height = 0;
  std::string_view bottomTitle;
  bool logarithmicBottom = false;
};

// Charts that stand one above the other, touching or overlapping by a pixel row or two, over the
// same stretch of the page, with the same bottom axis: a moment on one is read straight down on
// the other. Each column lists its charts' indices from the top; a chart alone is in none.
std::vector<std::vector<std::size_t>> StackedColumns(std::span<const ChartPlace> charts);

// One chart of a column: where its left axis area starts on the page, and how wide its own
// labels and title want that area.
struct LeftAxisArea {
  int start = 0;
  int wanted = 0;
};

// The widths that put every plotting area of a column on one left edge on the page: the chart
// whose labels reach furthest right decides, the others widen their axis area to meet it.
std::vector<int> AlignedLeftAreas(std::span<const LeftAxisArea> column);
