#include "axis_reading.h"

#include "axis_units.h"
#include "measurement_table.h"

std::string AxisReading(std::string_view title, double value) {
  const std::string number = ReportNumber(value);
  const auto comma = title.find(", ");
  if (comma == std::string_view::npos) {
    return title.empty() ? number : std::string(title) + " = " + number;
  }
  const std::string_view quantity = title.substr(0, comma);
  const std::string_view unit = title.substr(comma + 2);
  return std::string(quantity) + " = " + number + ' ' + std::string(unit);
}

std::string PointReading(std::string_view bottomTitle, std::string_view leftTitle, double x,
                         double y) {
  return AxisReading(bottomTitle, x) + ",  " + AxisReading(leftTitle, y);
}

std::string FrequencyText(double hertz, std::string_view timeUnit) {
  const FrequencyUnit unit = FrequencyUnitOfTime(timeUnit);
  return ReportNumber(hertz / unit.hertz) + ' ' + std::string(unit.name);
}
