#pragma once

#include <string>
#include <string_view>

// "t, мкс" and 12.5 read "t = 12.5 мкс": the axis title names the quantity, then its unit after
// the first ", ". The number as the measurements and the cursors write it.
std::string AxisReading(std::string_view title, double value);
