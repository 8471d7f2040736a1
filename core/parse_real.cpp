#include "parse_real.h"

#include <algorithm>
#include <cfenv>
#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

ParsedReal Invalid(std::size_t position, long double digitValue) {
  return {static_cast<double>(digitValue), static_cast<int>(position) + 1};
}

// Digits as printf would write them in the C locale, whatever locale the process runs under.
template <class... Format>
std::string Digits(double value, Format... format) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, format...);
  return std::string(buffer, result.ptr);
}

void TrimFractionZeros(std::string& digits) {
  if (digits.find('.') == std::string::npos) return;
  while (digits.back() == '0') digits.pop_back();
  if (digits.back() == '.') digits.pop_back();
}

}  // namespace

ParsedReal ParseReal(std::string_view text) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n && text[i] == ' ') ++i;

  bool negative = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  if (i == n) return Invalid(i, 0);

  // The digit value of an invalid text ignores the point, so it is accumulated across both parts.
  // The decimal order of the first non-zero digit (2 for "123", -3 for ".001") tells an overflow
  // from an underflow later.
  long double digitValue = 0;
  std::string normalized = negative ? "-" : "";
  std::size_t mantissaDigits = 0;
  long long leadingOrder = 0;
  bool significant = false;
  while (i < n && IsDigit(text[i])) {
    digitValue = digitValue * 10 + (text[i] - '0');
    normalized += text[i];
    significant = significant || text[i] != '0';
    if (significant) ++leadingOrder;
    ++mantissaDigits;
    ++i;
  }
  if (mantissaDigits == 0) normalized += '0';
  if (significant) --leadingOrder;
  if (i < n && text[i] == '.') {
    normalized += '.';
    ++i;
    while (i < n && IsDigit(text[i])) {
      digitValue = digitValue * 10 + (text[i] - '0');
      normalized += text[i];
      if (!significant) --leadingOrder;
      significant = significant || text[i] != '0';
      ++i;
    }
  }
  // Capped beyond anything the mantissa's length can offset, so the sign of the order stays right.
  const long long exponentCap = static_cast<long long>(n) + 1000;
  long long exponent = 0;
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    normalized += 'e';
    ++i;
    bool negativeExponent = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
      negativeExponent = text[i] == '-';
      normalized += text[i];
      ++i;
    }
    if (i == n || !IsDigit(text[i])) return Invalid(i, digitValue);
    while (i < n && IsDigit(text[i])) {
      exponent = std::min<long long>(exponent * 10 + (text[i] - '0'), exponentCap);
      normalized += text[i];
      ++i;
    }
    if (negativeExponent) exponent = -exponent;
  }
  if (i != n) return Invalid(i, digitValue);

  // from_chars rounds correctly and never looks at the C library's locale. Out of range it leaves
  // the value alone: beyond the largest double is an overflow, a fault; below the smallest
  // denormal is a silent zero.
  double value = 0;
  const char* begin = normalized.data();
  const auto result = std::from_chars(begin, begin + normalized.size(), value);
  if (result.ec == std::errc::result_out_of_range) {
    const bool overflow = leadingOrder + exponent >= 0;
    value = overflow ? HUGE_VAL : 0.0;
    if (negative) value = -value;
    if (overflow) std::feraiseexcept(FE_OVERFLOW);
  }
  return {value, 0};
}

std::string RealToText(double value, std::string_view decimalSeparator) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
  if (value == std::trunc(value) && std::fabs(value) < 1e15) {
    char buffer[24];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, static_cast<long long>(value));
    return std::string(buffer, result.ptr);
  }
  // General format with 15 significant digits: plain digits for decimal exponents -5..14,
  // otherwise mantissa and exponent ("1.5E20", "2.5E-7").
  const std::string scientific = Digits(value, std::chars_format::scientific, 14);
  const auto ePosition = scientific.find('e');
  const char* exponentDigits = scientific.data() + ePosition + 1;
  if (*exponentDigits == '+') ++exponentDigits;
  int exponent = 0;
  std::from_chars(exponentDigits, scientific.data() + scientific.size(), exponent);
  std::string text;
  if (exponent >= -5 && exponent < 15) {
    text = Digits(value, std::chars_format::fixed, 14 - exponent);
    TrimFractionZeros(text);
  } else {
    text = scientific.substr(0, ePosition);
    TrimFractionZeros(text);
    text += 'E' + std::to_string(exponent);
  }
  const auto point = text.find('.');
  if (point != std::string::npos) text.replace(point, 1, decimalSeparator);
  return text;
}
