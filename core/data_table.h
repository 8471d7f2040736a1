#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "series.h"

// The points of the given series as a table for a spreadsheet: one x and one y column per series,
// headed "name: axis title"; a shorter series leaves its cells empty below its last point. Numbers
// are written in the shortest form that reads back exactly, with a dot. A heading holding the
// separator, a quote or a line break is quoted. Empty for no series.
std::string DataTable(const std::vector<const Series*>& series, std::string_view bottomTitle,
                      std::string_view leftTitle, char separator);
