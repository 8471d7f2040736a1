#pragma once

#include <string>
#include <string_view>

// A number read off a chart in the words of its axis title, as the point readout and the cursor
// panel write it: six significant digits, never "-0" (as the measurements write numbers).

// "t, мкс" and 12.5 read "t = 12.5 мкс": the axis title names the quantity, then its unit after
// the first ", "; a title without a unit gives "n = 4", no title the number alone.
std::string AxisReading(std::string_view title, double value);

// One point of a curve: "t = 12.5 мкс,  Uвых = 3 мВ".
std::string PointReading(std::string_view bottomTitle, std::string_view leftTitle, double x,
                         double y);

// A frequency read off a time axis in the unit that goes with it: "2 кГц" beside microseconds.
std::string FrequencyText(double hertz, std::string_view timeUnit);
