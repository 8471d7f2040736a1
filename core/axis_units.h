#pragma once

#include <optional>
#include <string>
#include <string_view>

// What the cursors and the measurements read from a chart's axis titles ("t, мкс", "F, кГц",
// "K, дБ"): whether the bottom axis is time or frequency and in which unit, and whether the left
// axis is in decibels.
struct ChartAxes {
  bool logarithmicBottom = false;
  std::optional<double> secondsPerBottomUnit;  // set on a time axis
  std::optional<double> hertzPerBottomUnit;    // set on a frequency axis
  bool leftInDecibels = false;
};

struct AxisTitleParts {
  std::string quantity;
  std::string unit;  // empty when the title names none
};

// The unit in which a frequency read off a time axis is written: the pages' kilohertz beside
// their microseconds and milliseconds, hertz beside seconds.
struct FrequencyUnit {
  double hertz;
  std::string_view name;
};
FrequencyUnit FrequencyUnitOfTime(std::string_view timeUnit);

// "t, мкс" is the quantity t in microseconds; the unit follows the last ", ".
AxisTitleParts SplitAxisTitle(std::string_view title);

// UTF-8 titles, as the charts show them.
ChartAxes AxesOfTitles(std::string_view bottomTitle, std::string_view leftTitle,
                       bool logarithmicBottom);
