#include "parse_real.h"

#include <cerrno>
#include <cfenv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

ParsedReal Invalid(std::size_t position, long double digitValue) {
  return {static_cast<double>(digitValue), static_cast<int>(position) + 1};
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
  long double digitValue = 0;
  std::string normalized = negative ? "-" : "";
  std::size_t mantissaDigits = 0;
  while (i < n && IsDigit(text[i])) {
    digitValue = digitValue * 10 + (text[i] - '0');
    normalized += text[i];
    ++mantissaDigits;
    ++i;
  }
  if (mantissaDigits == 0) normalized += '0';
  if (i < n && text[i] == '.') {
    normalized += '.';
    ++i;
    while (i < n && IsDigit(text[i])) {
      digitValue = digitValue * 10 + (text[i] - '0');
      normalized += text[i];
      ++i;
    }
  }
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    normalized += 'e';
    ++i;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
      normalized += text[i];
      ++i;
    }
    if (i == n || !IsDigit(text[i])) return Invalid(i, digitValue);
    while (i < n && IsDigit(text[i])) {
      normalized += text[i];
      ++i;
    }
  }
  if (i != n) return Invalid(i, digitValue);

  // strtod rounds correctly; it reports both overflow and underflow through ERANGE, and only an
  // overflow is a fault.
  errno = 0;
  const double value = std::strtod(normalized.c_str(), nullptr);
  if (errno == ERANGE && std::isinf(value)) std::feraiseexcept(FE_OVERFLOW);
  return {value, 0};
}

std::string RealToText(double value) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
  if (value == std::trunc(value) && std::fabs(value) < 1e15) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.0f", value == 0 ? 0.0 : value);
    return buffer;
  }
  // General format: plain digits for decimal exponents -5..14, otherwise mantissa and exponent
  // ("1.5E20", "2.5E-7").
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.14e", value);
  const int exponent = std::atoi(std::strchr(buffer, 'e') + 1);
  std::string text;
  if (exponent >= -5 && exponent < 15) {
    std::snprintf(buffer, sizeof buffer, "%.*f", 14 - exponent, value);
    text = buffer;
    if (text.find('.') == std::string::npos) return text;
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text;
  }
  std::snprintf(buffer, sizeof buffer, "%.14e", value);
  text = buffer;
  const auto ePosition = text.find('e');
  std::string mantissa = text.substr(0, ePosition);
  while (mantissa.back() == '0') mantissa.pop_back();
  if (mantissa.back() == '.') mantissa.pop_back();
  return mantissa + "E" + std::to_string(exponent);
}
