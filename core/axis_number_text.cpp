#include "axis_number_text.h"

#include <charconv>
#include <cmath>

std::string AxisNumberText(double value, int maxDecimals, bool groupDigits) {
  if (std::isnan(value)) return "nan";
  const double scale = std::pow(10.0, maxDecimals);
  double rounded = std::round(value * scale) / scale;
  if (rounded == 0) rounded = 0;  // no "-0"
  // The whole part of the largest double has 309 digits.
  char digits[400];
  const auto written =
      std::to_chars(digits, digits + sizeof digits, rounded, std::chars_format::fixed, maxDecimals);
  std::string text(digits, written.ptr);
  if (text.find('.') != std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  if (!groupDigits) return text;
  const std::size_t digitsStart = text.front() == '-' ? 1 : 0;
  std::size_t point = text.find('.');
  if (point == std::string::npos) point = text.size();
  for (std::size_t end = point; end > digitsStart + 3; end -= 3) text.insert(end - 3, 1, ' ');
  return text;
}
