#include "formula_face_table.h"

#include <charconv>
#include <sstream>

namespace {

constexpr char32_t kDigit = U'0';
constexpr double kUnknownAdvance = 0.5;

// The next character of UTF-8 text; a broken sequence reads as its first byte.
char32_t NextCharacter(std::string_view text, std::size_t& at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  if (length == 1 || at + static_cast<std::size_t>(length) > text.size()) {
    ++at;
    return lead;
  }
  char32_t character = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i)
    character = (character << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3F);
  at += static_cast<std::size_t>(length);
  return character;
}

double AdvanceIn(const std::map<char32_t, double>& advances, char32_t character) {
  if (const auto found = advances.find(character); found != advances.end()) return found->second;
  if (const auto digit = advances.find(kDigit); digit != advances.end()) return digit->second;
  return kUnknownAdvance;
}

}  // namespace

std::optional<FormulaFaceTable> FormulaFaceTable::Read(std::string_view text) {
  FormulaFaceTable table;
  std::istringstream lines{std::string(text)};
  std::string line;
  while (std::getline(lines, line)) {
    if (line.empty()) continue;
    std::istringstream words(line);
    std::string key;
    words >> key;
    if (key == "upright" || key == "italic") {
      std::string code;
      double advance = 0;
      if (!(words >> code >> advance)) return std::nullopt;
      unsigned value = 0;
      const auto [end, error] = std::from_chars(code.data(), code.data() + code.size(), value, 16);
      if (error != std::errc() || end != code.data() + code.size()) return std::nullopt;
      (key == "upright" ? table.upright_ : table.italic_)[static_cast<char32_t>(value)] = advance;
      continue;
    }
    double value = 0;
    if (!(words >> value)) return std::nullopt;
    if (key == "cap") {
      table.cap_ = value;
    } else if (key == "x") {
      table.x_ = value;
    } else if (key == "descent") {
      table.descent_ = value;
    } else {
      return std::nullopt;
    }
  }
  return table;
}

double FormulaFaceTable::Advance(std::string_view text, bool italic) const {
  const auto& advances = italic ? italic_ : upright_;
  double width = 0;
  for (std::size_t at = 0; at < text.size();) width += AdvanceIn(advances, NextCharacter(text, at));
  return width;
}
