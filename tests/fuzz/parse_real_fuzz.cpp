// libFuzzer target for the number rules: no crash, and every text agrees with an independent
// reading of the grammar written with regular expressions.
#include <locale.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "number_grammar.h"
#include "parse_real.h"

namespace {

[[noreturn]] void Fail(const char* what, const std::string& text) {
  std::fprintf(stderr, "%s: \"%s\"\n", what, text.c_str());
  std::abort();
}

long double MantissaDigits(const std::string& prefix) {
  long double value = 0;
  for (char c : prefix) {
    if (c == 'e' || c == 'E') break;
    if (c >= '0' && c <= '9') value = value * 10 + (c - '0');
  }
  return value;
}

void CheckParse(const std::string& text) {
  const ParsedReal parsed = ParseReal(text);
  if (ValidNumberText(text)) {
    if (parsed.code != 0) Fail("valid text refused", text);
    // strtod in the C locale reads the same texts once a missing mantissa is written as 0.
    std::string normalized = text;
    const auto start = normalized.find_first_not_of(" +-");
    if (start == std::string::npos ||
        !(std::isdigit(static_cast<unsigned char>(normalized[start])) ||
          (normalized[start] == '.' && start + 1 < normalized.size() &&
           std::isdigit(static_cast<unsigned char>(normalized[start + 1])))))
      normalized.insert(start == std::string::npos ? normalized.size() : start, "0");
    const auto exponent = normalized.find_first_of("eE");
    const std::string mantissa = normalized.substr(0, exponent);
    if (mantissa.back() == '.') normalized.insert(mantissa.size(), "0");
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
    const double expected = strtod_l(normalized.c_str(), nullptr, cLocale);
    if (!(parsed.value == expected || (std::isnan(parsed.value) && std::isnan(expected))))
      Fail("value differs from strtod", text);
    return;
  }
  const std::size_t length = LongestValidPrefix(text);
  if (parsed.code != static_cast<int>(length) + 1) Fail("wrong error position", text);
  const long double digits = MantissaDigits(text.substr(0, length));
  const long double tolerance = digits * 1e-15L;
  if (std::fabs(static_cast<long double>(parsed.value) - digits) > tolerance)
    Fail("wrong digit value", text);
}

void CheckText(double value) {
  const std::string text = RealToText(value, ".");
  if (std::isnan(value) || std::isinf(value)) return;
  // The decimal separator is the only thing the user's locale changes.
  std::string withComma = RealToText(value, ",");
  std::replace(withComma.begin(), withComma.end(), ',', '.');
  if (withComma != text) Fail("the separator changes more than the point", text);
  const ParsedReal back = ParseReal(text);
  if (back.code != 0) Fail("written text does not parse", text);
  if (value == std::trunc(value) && std::fabs(value) < 1e15) {
    if (back.value != value) Fail("whole number changed", text);
    if (text.find_first_not_of("-0123456789") != std::string::npos) Fail("not plain digits", text);
    return;
  }
  // Fifteen significant digits; the largest doubles round up past the double range.
  if (std::isinf(back.value) && std::fabs(value) > 1.797693134862315e308) return;
  if (std::fabs(back.value - value) > std::fabs(value) * 1e-14) Fail("value lost", text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  if (text.size() > 400) return 0;  // the regular expressions recurse per character
  CheckParse(text);
  if (size >= sizeof(double)) {
    double value;
    std::memcpy(&value, data, sizeof value);
    CheckText(value);
    CheckText(std::trunc(value));
  }
  return 0;
}
