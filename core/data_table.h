#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "series.h"

// The points of the given curves as a table for a spreadsheet: one x and one y column per curve,
// headed "curve name: axis title"; a shorter curve leaves its cells empty below its last point.
// Numbers are written in the shortest form that reads back exactly, with the given decimal point.
// A heading holding the separator, a quote or a line break is quoted. Empty for no series.
std::string DataTable(const std::vector<const Series*>& series, std::string_view bottomTitle,
                      std::string_view leftTitle, char separator, char decimalPoint = '.');

// The separator of comma-separated values where numbers are written with `decimalPoint`: a
// spreadsheet in a locale with a decimal comma splits its cells at ";".
char CsvSeparator(char decimalPoint);
