#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "measurement_table.h"

// What the cursor panel says for cursors A and B on a chart's shown curves, each shell laying it
// out: a heading row (an empty corner, the bottom axis title, each curve's name in the left
// axis's unit), a row for each cursor that stands ("A", its x, each curve's value there, "—"
// where a curve has none), the differences ("Δ") when both stand, and the line below the table,
// 1/|Δt| on a time axis or B/A on a logarithmic one, empty otherwise.
struct CursorPanelText {
  std::vector<std::vector<std::string>> rows;  // empty while no cursor stands
  std::string span;
};

struct CursorChart {
  std::string_view bottomTitle;
  std::string_view leftTitle;
  bool logarithmicBottom;
};

CursorPanelText CursorPanel(std::span<const NamedCurve> curves, const CursorChart& chart,
                            std::optional<double> a, std::optional<double> b);
