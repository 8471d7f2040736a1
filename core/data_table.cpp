/*
 * Writes the table as one string: a heading line, then as many lines as the longest curve has
 * points. Headings pass through the quoting helper but numbers do not, so the separator must
 * differ from the decimal point, or a number would split into two cells; CsvSeparator picks such a
 * pair.
 */
#include "data_table.h"

#include <algorithm>

#include "number_chars.h"

namespace {

void AppendNumber(std::string& text, double value, char decimalPoint) {
  const std::size_t start = text.size();
  text += ShortestChars(value);
  if (decimalPoint == '.') return;
  // The replacement starts at the old end of the text, so dots already written, such as one in a
  // heading, stay as they are.
  std::replace(text.begin() + static_cast<std::ptrdiff_t>(start), text.end(), '.', decimalPoint);
}

void AppendCell(std::string& text, std::string_view cell, char separator) {
  const char special[] = {separator, '"', '\n', '\r'};
  // The array has no terminating null, so the view needs its explicit length.
  const bool quoted =
      cell.find_first_of(std::string_view(special, sizeof special)) != std::string_view::npos;
  if (!quoted) {
    text += cell;
    return;
  }
  text += '"';
  for (const char character : cell) {
    // A quote inside a quoted cell is doubled: a"b becomes "a""b".
    if (character == '"') text += '"';
    text += character;
  }
  text += '"';
}

void AppendHeading(std::string& text, const Series& series, std::string_view axisTitle,
                   char separator) {
  std::string heading = series.CurveName();
  heading += ": ";
  heading += axisTitle;
  AppendCell(text, heading, separator);
}

}  // namespace

std::string DataTable(const std::vector<const Series*>& series, std::string_view bottomTitle,
                      std::string_view leftTitle, char separator, char decimalPoint) {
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
        AppendNumber(table, points[row].x, decimalPoint);
        table += separator;
        AppendNumber(table, points[row].y, decimalPoint);
      } else {
        // Stands between the two empty cells; the separator before the pair is already written, so
        // every row keeps two cells per curve.
        table += separator;
      }
    }
    table += '\n';
  }
  return table;
}

char CsvSeparator(char decimalPoint) {
  return decimalPoint == ',' ? ';' : ',';
}
