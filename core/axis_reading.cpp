#include "axis_reading.h"

#include "measurement_table.h"

std::string AxisReading(std::string_view title, double value) {
  const std::string number = ReportNumber(value);
  const std::size_t comma = title.find(", ");
  if (comma == std::string_view::npos) {
    return title.empty() ? number : std::string(title) + " = " + number;
  }
  const std::string_view quantity = title.substr(0, comma);
  const std::string_view unit = title.substr(comma + 2);
  return std::string(quantity) + " = " + number + ' ' + std::string(unit);
}
