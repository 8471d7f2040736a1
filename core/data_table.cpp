#include "data_table.h"

#include <algorithm>
#include <charconv>

namespace {

void AppendNumber(std::string& text, double value) {
  char digits[32];
  const auto written = std::to_chars(digits, digits + sizeof digits, value);
  text.append(digits, written.ptr);
}

void AppendCell(std::string& text, std::string_view cell, char separator) {
  const char special[] = {separator, '"', '\n', '\r'};
  const bool quoted =
      cell.find_first_of(std::string_view(special, sizeof special)) != std::string_view::npos;
  if (!quoted) {
    text += cell;
    return;
  }
  text += '"';
  for (const char character : cell) {
    if (character == '"') text += '"';
    text += character;
  }
  text += '"';
}

void AppendHeading(std::string& text, const Series& series, std::string_view axisTitle,
                   char separator) {
  std::string heading = series.Name();
  heading += ": ";
  heading += axisTitle;
  AppendCell(text, heading, separator);
}

}  // namespace

std::string DataTable(const std::vector<const Series*>& series, std::string_view bottomTitle,
                      std::string_view leftTitle, char separator) {
  std::string table;
  if (series.empty()) return table;
  std::size_t rows = 0;
  for (std::size_t column = 0; column < series.size(); ++column) {
    if (column > 0) table += separator;
    AppendHeading(table, *series[column], bottomTitle, separator);
    table += separator;
    AppendHeading(table, *series[column], leftTitle, separator);
    rows = std::max(rows, series[column]->Count());
  }
  table += '\n';
  // About two dozen bytes a number, reserved once for a million-point curve.
  table.reserve(table.size() + rows * series.size() * 48);
  for (std::size_t row = 0; row < rows; ++row) {
    for (std::size_t column = 0; column < series.size(); ++column) {
      if (column > 0) table += separator;
      const auto& points = series[column]->Points();
      if (row < points.size()) {
        AppendNumber(table, points[row].x);
        table += separator;
        AppendNumber(table, points[row].y);
      } else {
        table += separator;
      }
    }
    table += '\n';
  }
  return table;
}
