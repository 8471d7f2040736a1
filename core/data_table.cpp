#include "data_table.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "number_chars.h"

namespace {

constexpr int kTableDigits = 12;

// The power of ten of a magnitude's leading digit, as the number is written to the table's
// digits: 9.9999999999999e5 is written 1e+06 and counts as 6.
int LeadingExponent(double magnitude) {
  const std::string written = ScientificChars(magnitude, kTableDigits - 1);
  return std::atoi(written.c_str() + written.find('e') + 1);
}

// Below this magnitude a value of a column with that largest magnitude is written 0: half its
// twelfth significant digit.
double ZeroBelow(double columnLargest) {
  if (!(columnLargest > 0)) return std::numeric_limits<double>::infinity();
  const double lastDigit = std::pow(10.0, LeadingExponent(columnLargest) - (kTableDigits - 1));
  return lastDigit / 2;
}

// A value against its column's zero bound, worked out once a column.
std::string NumberAgainst(double value, double zeroBelow) {
  if (!std::isfinite(value)) return ShortestChars(value);
  if (!(std::fabs(value) >= zeroBelow) || value == 0) return "0";
  return GeneralChars(value, kTableDigits);
}

void AppendNumber(std::string& text, double value, double zeroBelow, char decimalPoint) {
  const std::size_t start = text.size();
  text += NumberAgainst(value, zeroBelow);
  if (decimalPoint == '.') return;
  std::replace(text.begin() + static_cast<std::ptrdiff_t>(start), text.end(), '.', decimalPoint);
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
  std::string heading = series.CurveName();
  heading += ": ";
  heading += axisTitle;
  AppendCell(text, heading, separator);
}

struct ColumnBounds {
  double x = 0;
  double y = 0;
};

ColumnBounds ZeroBoundsOf(const Series& series) {
  double x = 0, y = 0;
  for (const SeriesPoint& point : series.Points()) {
    if (std::isfinite(point.x)) x = std::max(x, std::fabs(point.x));
    if (std::isfinite(point.y)) y = std::max(y, std::fabs(point.y));
  }
  return {ZeroBelow(x), ZeroBelow(y)};
}

}  // namespace

std::string TableNumber(double value, double columnLargest) {
  return NumberAgainst(value, ZeroBelow(columnLargest));
}

std::string DataTable(const std::vector<const Series*>& series, std::string_view bottomTitle,
                      std::string_view leftTitle, char separator, char decimalPoint) {
  std::string table;
  if (series.empty()) return table;
  std::size_t rows = 0;
  std::vector<ColumnBounds> zeroBelow;
  for (std::size_t column = 0; column < series.size(); ++column) {
    zeroBelow.push_back(ZeroBoundsOf(*series[column]));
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
        AppendNumber(table, points[row].x, zeroBelow[column].x, decimalPoint);
        table += separator;
        AppendNumber(table, points[row].y, zeroBelow[column].y, decimalPoint);
      } else {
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
