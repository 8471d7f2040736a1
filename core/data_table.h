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

// A number as a student pastes it into a report: at most 12 significant digits, and 0 for a value
// that rounds to zero at that precision against the largest magnitude of its column (no "-0", no
// 1e-16 beside values near 1). Infinities and NaN as "inf", "-inf", "nan".
std::string TableNumber(double value, double columnLargest);

// The separator of comma-separated values where numbers are written with `decimalPoint`: a
// spreadsheet in a locale with a decimal comma splits its cells at ";".
char CsvSeparator(char decimalPoint);
