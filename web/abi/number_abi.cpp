#include "number_abi.h"

#include <string>

#include "parse_real.h"

namespace {

std::string& LastText() {
  static std::string text;
  return text;
}

}  // namespace

extern "C" {

// The page, as the desktop program under the C locale, shows a decimal point.
const char* opamp_real_to_text(double value) {
  LastText() = RealToText(value, ".");
  return LastText().c_str();
}

double opamp_parse_real(const char* text, int* code) {
  const ParsedReal parsed = ParseReal(text);
  *code = parsed.code;
  return parsed.value;
}
}
