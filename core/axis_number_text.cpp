/*
 * Turns the tick values of an axis into label texts. AxisLabelTexts writes every tick in fixed
 * form first and returns that if neighbours stay distinct and the texts fit. Otherwise it tries
 * exponent forms with more and more digits until they read back as their ticks, then picks one
 * form for the whole axis, so the two never mix.
 */
#include "axis_number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

#include "number_chars.h"

std::string AxisNumberText(double value, int maxDecimals, bool groupDigits) {
  if (std::isnan(value)) return "nan";
  const double scale = std::pow(10.0, maxDecimals);
  double rounded = std::round(value * scale) / scale;
  if (rounded == 0) rounded = 0;  // no "-0"
  std::string text = FixedChars(rounded, maxDecimals);
  // Only zeros after a point may go; without this test "100" would shrink to "1".
  if (text.find('.') != std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  if (!groupDigits) return text;
  const std::size_t digitsStart = text.front() == '-' ? 1 : 0;
  std::size_t point = text.find('.');
  if (point == std::string::npos) point = text.size();
  // Works from the right, so an insertion never shifts a position still to be visited. For
  // "12500.25" end starts at 5, a space goes in at 2, and end = 2 stops the loop. Counting from
  // digitsStart keeps "-500" from becoming "- 500".
  for (std::size_t end = point; end > digitsStart + 3; end -= 3) text.insert(end - 3, 1, ' ');
  return text;
}

std::string ExponentNumberText(double value, int significantDigits) {
  if (value == 0) return "0";
  // The precision counts digits after the point, hence one less than the significant digits.
  const std::string scientific = ScientificChars(value, significantDigits - 1);
  const std::string_view text = scientific;
  // Trailing zeros of the mantissa say nothing: "2.50e+40" reads "2.5e+40".
  const std::size_t exponent = text.find('e');
  std::string_view mantissa = text.substr(0, exponent);
  if (mantissa.find('.') != std::string_view::npos) {
    mantissa = mantissa.substr(0, mantissa.find_last_not_of('0') + 1);
    if (mantissa.back() == '.') mantissa.remove_suffix(1);
  }
  // Nor do the exponent's plus sign and leading zeros: "e+05" reads "e5".
  int power = 0;
  const std::string_view powerText = text.substr(exponent + 1);
  // from_chars does not accept a leading plus, so it is stepped over; a minus is parsed as part of
  // the number.
  std::from_chars(powerText.data() + (powerText.front() == '+' ? 1 : 0),
                  powerText.data() + powerText.size(), power);
  return std::string(mantissa) + 'e' + std::to_string(power);
}

namespace {

// Two different ticks side by side that read the same.
bool Ambiguous(std::span<const double> ticks, const std::vector<std::string>& texts) {
  for (std::size_t i = 1; i < ticks.size(); ++i) {
    if (ticks[i] != ticks[i - 1] && texts[i] == texts[i - 1]) return true;
  }
  return false;
}

// Every text reads back as its tick, to a millionth of the step between ticks.
bool Faithful(std::span<const double> ticks, const std::vector<std::string>& texts) {
  // The smallest nonzero gap sets the tolerance. It stays 0 for a single tick or equal ticks, and
  // the tolerance is then relative to the tick itself.
  double step = 0;
  for (std::size_t i = 1; i < ticks.size(); ++i) {
    const double gap = std::fabs(ticks[i] - ticks[i - 1]);
    if (gap > 0 && (step == 0 || gap < step)) step = gap;
  }
  for (std::size_t i = 0; i < ticks.size(); ++i) {
    double value = 0;
    const std::string& text = texts[i];
    ReadDouble(text.data(), text.data() + text.size(), value);
    const double tolerance = step > 0 ? step * 1e-6 : std::fabs(ticks[i]) * 1e-9;
    if (std::fabs(value - ticks[i]) > tolerance) return false;
  }
  return true;
}

}  // namespace

std::vector<std::string> AxisLabelTexts(std::span<const double> ticks, int maxDecimals,
                                        bool groupDigits, std::size_t maxCharacters) {
  std::vector<std::string> texts;
  texts.reserve(ticks.size());
  std::size_t longest = 0;
  for (const double tick : ticks) {
    texts.push_back(AxisNumberText(tick, maxDecimals, groupDigits));
    longest = std::max(longest, texts.back().size());
  }
  const bool ambiguous = Ambiguous(ticks, texts);
  if (longest <= maxCharacters && !ambiguous) return texts;
  std::vector<std::string> exponents(ticks.size());
  // Ticks 1250000 and 1500000 need three digits: with one or two the first reads 1e6 or 1.2e6,
  // outside the tolerance of 0.25. If no count passes, the 15-digit texts remain.
  for (int digits = 1; digits <= 15; ++digits) {
    for (std::size_t i = 0; i < ticks.size(); ++i) {
      exponents[i] = ExponentNumberText(ticks[i], digits);
    }
    if (Faithful(ticks, exponents) && !Ambiguous(ticks, exponents)) break;
  }
  // Longest is compared with longest, so a tie keeps the fixed form unless that form was
  // ambiguous.
  std::size_t longestExponent = 0;
  for (const std::string& text : exponents)
    longestExponent = std::max(longestExponent, text.size());
  // Too long but readable: exponents only where they are shorter.
  return ambiguous || longestExponent < longest ? exponents : texts;
}
