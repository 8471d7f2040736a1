#include "parse_real.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

#include "fault_flags.h"
#include "number_chars.h"

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

ParsedReal Invalid(std::size_t position, long double digitValue) {
  return {static_cast<double>(digitValue), static_cast<int>(position) + 1};
}

void TrimFractionZeros(std::string& digits) {
  if (digits.find('.') == std::string::npos) return;
  while (digits.back() == '0') digits.pop_back();
  if (digits.back() == '.') digits.pop_back();
}

// A text read left to right. The digit value of an invalid text ignores the point, so it is
// accumulated across both parts. The decimal order of the first non-zero digit (2 for "123", -3 for
// ".001") tells an overflow from an underflow later. `normalized` is the text as ReadDouble reads
// it.
struct Scan {
  std::string_view text;
  std::size_t i = 0;
  long double digitValue = 0;
  std::string normalized;
  long long leadingOrder = 0;
  bool significant = false;

  bool At(char c) const { return i < text.size() && text[i] == c; }
  bool AtDigit() const { return i < text.size() && IsDigit(text[i]); }
  bool AtEnd() const { return i == text.size(); }
  void TakeDigit() {
    digitValue = digitValue * 10 + (text[i] - '0');
    normalized += text[i];
    ++i;
  }
};

// The whole digits, then a point and the fraction digits, if any.
void ScanMantissa(Scan& scan) {
  std::size_t wholeDigits = 0;
  while (scan.AtDigit()) {
    scan.significant = scan.significant || scan.text[scan.i] != '0';
    if (scan.significant) ++scan.leadingOrder;
    ++wholeDigits;
    scan.TakeDigit();
  }
  if (wholeDigits == 0) scan.normalized += '0';
  if (scan.significant) --scan.leadingOrder;
  if (!scan.At('.')) return;
  scan.normalized += '.';
  ++scan.i;
  while (scan.AtDigit()) {
    if (!scan.significant) --scan.leadingOrder;
    scan.significant = scan.significant || scan.text[scan.i] != '0';
    scan.TakeDigit();
  }
}

// An "e" with an optional sign and at least one digit; gives false when the digits are missing.
// The value is capped beyond anything the mantissa's length can offset, so the sign of the order
// stays right.
bool ScanExponent(Scan& scan, long long& exponent) {
  exponent = 0;
  if (!scan.At('e') && !scan.At('E')) return true;
  scan.normalized += 'e';
  ++scan.i;
  bool negative = false;
  if (scan.At('+') || scan.At('-')) {
    negative = scan.At('-');
    scan.normalized += scan.text[scan.i];
    ++scan.i;
  }
  if (!scan.AtDigit()) return false;
  const long long cap = static_cast<long long>(scan.text.size()) + 1000;
  while (scan.AtDigit()) {
    exponent = std::min<long long>(exponent * 10 + (scan.text[scan.i] - '0'), cap);
    scan.normalized += scan.text[scan.i];
    ++scan.i;
  }
  if (negative) exponent = -exponent;
  return true;
}

// ReadDouble rounds correctly and never looks at the C library's locale. Out of range it leaves
// the value alone: beyond the largest double is an overflow, a fault; below the smallest denormal
// is a silent zero.
double Converted(const Scan& scan, long long exponent, bool negative) {
  double value = 0;
  const char* begin = scan.normalized.data();
  const auto result = ReadDouble(begin, begin + scan.normalized.size(), value);
  if (result.ec != std::errc::result_out_of_range) return value;
  const bool overflow = scan.leadingOrder + exponent >= 0;
  value = overflow ? HUGE_VAL : 0.0;
  if (negative) value = -value;
  if (overflow) RaiseFaultFlags(kOverflowFault);
  return value;
}

}  // namespace

ParsedReal ParseReal(std::string_view text) {
  Scan scan;
  scan.text = text;
  while (scan.At(' ')) ++scan.i;
  bool negative = false;
  if (scan.At('+') || scan.At('-')) {
    negative = scan.At('-');
    ++scan.i;
  }
  if (scan.AtEnd()) return Invalid(scan.i, 0);
  if (negative) scan.normalized = "-";

  ScanMantissa(scan);
  long long exponent = 0;
  if (!ScanExponent(scan, exponent) || !scan.AtEnd()) return Invalid(scan.i, scan.digitValue);
  return {Converted(scan, exponent, negative), 0};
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
  const std::string scientific = ScientificChars(value, 14);
  const auto ePosition = scientific.find('e');
  const char* exponentDigits = scientific.data() + ePosition + 1;
  if (*exponentDigits == '+') ++exponentDigits;
  int exponent = 0;
  std::from_chars(exponentDigits, scientific.data() + scientific.size(), exponent);
  std::string text;
  if (exponent >= -5 && exponent < 15) {
    text = FixedChars(value, 14 - exponent);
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
