#include "decimal_point.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr std::string_view kCommaLanguages[] = {"ru", "de"};

bool SameLetters(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

}  // namespace

std::string_view DecimalPointOfLanguage(std::string_view language) {
  // The language is the tag's first part, before a region or script: "ru" of "ru-RU".
  const std::string_view primary = language.substr(0, language.find_first_of("-_.@"));
  for (const std::string_view comma : kCommaLanguages) {
    if (SameLetters(primary, comma)) return ",";
  }
  return ".";
}
