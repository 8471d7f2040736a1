#include "data_table.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <utility>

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

void AppendColumnHeading(std::string& text, const Series& series, std::string_view axisTitle,
                         char separator) {
  std::string heading = series.CurveName();
  heading += ": ";
  heading += axisTitle;
  AppendCell(text, heading, separator);
}

struct Bounds {
  double x = 0;
  double y = 0;
};

Bounds ZeroBoundsOf(const Series& series) {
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

DataTableWriter::DataTableWriter(std::vector<const Series*> series, std::string_view bottomTitle,
                                 std::string_view leftTitle, char separator, char decimalPoint)
    : series_(std::move(series)),
      bottomTitle_(bottomTitle),
      leftTitle_(leftTitle),
      separator_(separator),
      decimalPoint_(decimalPoint) {
  for (const Series* one : series_) {
    const Bounds bounds = ZeroBoundsOf(*one);
    zeroBelow_.push_back({bounds.x, bounds.y});
    rows_ = std::max(rows_, one->Count());
  }
}

void DataTableWriter::AppendHeading(std::string& text) const {
  for (std::size_t column = 0; column < series_.size(); ++column) {
    if (column > 0) text += separator_;
    AppendColumnHeading(text, *series_[column], bottomTitle_, separator_);
    text += separator_;
    AppendColumnHeading(text, *series_[column], leftTitle_, separator_);
  }
  text += '\n';
}

std::size_t DataTableWriter::AppendRows(std::string& text, std::size_t first,
                                        std::size_t count) const {
  const std::size_t end = std::min(rows_, first + std::min(count, rows_));
  for (std::size_t row = first; row < end; ++row) {
    for (std::size_t column = 0; column < series_.size(); ++column) {
      if (column > 0) text += separator_;
      const auto& points = series_[column]->Points();
      if (row < points.size()) {
        AppendNumber(text, points[row].x, zeroBelow_[column].x, decimalPoint_);
        text += separator_;
        AppendNumber(text, points[row].y, zeroBelow_[column].y, decimalPoint_);
      } else {
        text += separator_;
      }
    }
    text += '\n';
  }
  return std::max(first, end);
}

std::string DataTable(const std::vector<const Series*>& series, std::string_view bottomTitle,
                      std::string_view leftTitle, char separator, char decimalPoint) {
  std::string table;
  if (series.empty()) return table;
  const DataTableWriter writer(series, bottomTitle, leftTitle, separator, decimalPoint);
  writer.AppendHeading(table);
  // About two dozen bytes a number, reserved once for a million-point curve.
  table.reserve(table.size() + writer.Rows() * series.size() * 48);
  writer.AppendRows(table, 0, writer.Rows());
  return table;
}

char CsvSeparator(char decimalPoint) {
  return decimalPoint == ',' ? ';' : ',';
}
