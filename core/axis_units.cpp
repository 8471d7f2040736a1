/*
 * Reads the quantity and unit out of chart axis titles and turns known units into scale factors.
 * AxesOfTitles splits both titles at the last comma and looks the bottom unit up in the time or
 * frequency table, depending on the quantity.
 */
#include "axis_units.h"

namespace {

struct Unit {
  std::string_view name;
  double scale;
};

// The waveform windows write microseconds in Latin letters, "mkC".
constexpr Unit kTimeUnits[] = {
    {"с", 1}, {"мс", 1e-3}, {"мкс", 1e-6}, {"mkC", 1e-6}, {"нс", 1e-9},
};
constexpr Unit kFrequencyUnits[] = {
    {"Гц", 1},
    {"кГц", 1e3},
    {"МГц", 1e6},
};

// Names must match byte for byte; an unknown or empty unit gives nothing, which leaves the axis
// without a scale.
std::optional<double> ScaleOf(std::string_view unit, const auto& table) {
  for (const Unit& entry : table) {
    if (entry.name == unit) return entry.scale;
  }
  return std::nullopt;
}

}  // namespace

AxisTitleParts SplitAxisTitle(std::string_view title) {
  const auto comma = title.rfind(", ");
  // Without a separator the whole title is the quantity and the unit is empty.
  if (comma == std::string_view::npos) return {std::string(title), {}};
  return {std::string(title.substr(0, comma)), std::string(title.substr(comma + 2))};
}

ChartAxes AxesOfTitles(std::string_view bottomTitle, std::string_view leftTitle,
                       bool logarithmicBottom) {
  ChartAxes axes;
  axes.logarithmicBottom = logarithmicBottom;
  const AxisTitleParts bottom = SplitAxisTitle(bottomTitle);
  if (bottom.quantity == "t") axes.secondsPerBottomUnit = ScaleOf(bottom.unit, kTimeUnits);
  if (bottom.quantity == "F" || bottom.quantity == "f") {
    axes.hertzPerBottomUnit = ScaleOf(bottom.unit, kFrequencyUnits);
  }
  axes.leftInDecibels = SplitAxisTitle(leftTitle).unit == "дБ";
  return axes;
}

FrequencyUnit FrequencyUnitOfTime(std::string_view timeUnit) {
  if (timeUnit == "с") return {1, "Гц"};
  if (timeUnit == "нс") return {1e6, "МГц"};
  // Any other unit, even an unknown one, lands on kilohertz.
  return {1e3, "кГц"};
}
