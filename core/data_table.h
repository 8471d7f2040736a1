#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "series.h"

// The points of the given curves as a table for a spreadsheet: one x and one y column per curve,
// headed "curve name: axis title"; a shorter curve leaves its cells empty below its last point.
// Numbers are written for a report, by TableNumber, with the given decimal point.
// A heading holding the separator, a quote or a line break is quoted. Empty for no series.
std::string DataTable(const std::vector<const Series*>& series, std::string_view bottomTitle,
                      std::string_view leftTitle, char separator, char decimalPoint = '.');

// The same table written a part at a time, so that a shell can hand it out in chunks: the heading
// line, then rows in order. It reads the series in place; they must not change meanwhile.
class DataTableWriter {
 public:
  DataTableWriter(std::vector<const Series*> series, std::string_view bottomTitle,
                  std::string_view leftTitle, char separator, char decimalPoint = '.');

  std::size_t Rows() const { return rows_; }
  void AppendHeading(std::string& text) const;
  // Up to `count` rows from `first`; the row after the last one written.
  std::size_t AppendRows(std::string& text, std::size_t first, std::size_t count) const;

 private:
  struct ColumnBounds {
    double x = 0;
    double y = 0;
  };
  std::vector<const Series*> series_;
  std::string bottomTitle_;
  std::string leftTitle_;
  char separator_;
  char decimalPoint_;
  std::size_t rows_ = 0;
  std::vector<ColumnBounds> zeroBelow_;
};

// A number as a student pastes it into a report: at most 12 significant digits, and 0 for a value
// that rounds to zero at that precision against the largest magnitude of its column (no "-0", no
// 1e-16 beside values near 1). Infinities and NaN as "inf", "-inf", "nan".
std::string TableNumber(double value, double columnLargest);

// The separator of comma-separated values where numbers are written with `decimalPoint`: a
// spreadsheet in a locale with a decimal comma splits its cells at ";".
char CsvSeparator(char decimalPoint);
