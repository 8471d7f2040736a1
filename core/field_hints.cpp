#include "field_hints.h"

#include <algorithm>
#include <cmath>

#include "fault_flags.h"
#include "field_limit.h"
#include "point_budget.h"

namespace {

bool IsBlank(std::string_view text) {
  return text.find_first_not_of(' ') == std::string_view::npos;
}

bool IsContinuationByte(char byte) {
  return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// A student counts characters, the rule's code counts bytes.
std::size_t CharacterNumber(std::string_view text, std::size_t byte) {
  const auto before = text.substr(0, byte);
  const auto continuations = std::count_if(before.begin(), before.end(), IsContinuationByte);
  return before.size() - static_cast<std::size_t>(continuations) + 1;
}

std::string CharacterAt(std::string_view text, std::size_t byte) {
  std::size_t end = byte + 1;
  while (end < text.size() && IsContinuationByte(text[end])) ++end;
  return std::string(text.substr(byte, end - byte));
}

// The text with every comma a point, when that is a number by the rule. Trying it inside a routine
// must not leave the overflow flag a text beyond the double range raises: it was never read.
std::string CommaAsPoint(std::string_view text) {
  if (text.find(',') == std::string_view::npos) return {};
  std::string pointed(text);
  std::replace(pointed.begin(), pointed.end(), ',', '.');
  SavedFaultFlags flags{};
  SaveFaultFlags(flags);
  const bool number = ParseReal(pointed).code == 0;
  RestoreFaultFlags(flags);
  return number ? pointed : std::string();
}

std::string CommaAdvice(const std::string& pointed) {
  return "дробную часть отделяйте точкой: " + pointed;
}

// What to type, from the character where the rule stopped reading.
std::string Advice(std::string_view text, const ParsedReal& parsed) {
  const std::string pointed = CommaAsPoint(text);
  if (!pointed.empty()) return CommaAdvice(pointed);
  const auto byte = static_cast<std::size_t>(parsed.code - 1);
  if (byte >= text.size()) return "допишите число";
  const std::string place = " (знак " + std::to_string(CharacterNumber(text, byte)) + ")";
  const std::string character = CharacterAt(text, byte);
  if (character == " ") return "уберите пробел" + place;
  if (static_cast<unsigned char>(character[0]) < 0x20) return "уберите управляющий знак" + place;
  return "уберите «" + character + "»" + place;
}

// Digits in groups of three, as a Russian text writes a count.
std::string GroupedWhole(double value) {
  const std::string digits = RealToText(std::round(value), ".");
  std::string grouped;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    const std::size_t left = digits.size() - i;
    if (i > 0 && left % 3 == 0) grouped += ' ';
    grouped += digits[i];
  }
  return grouped;
}

std::string Superscript(int number) {
  static const char* const kDigits[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
  std::string text;
  for (const char digit : std::to_string(number)) text += kDigits[digit - '0'];
  return text;
}

// Beyond what the digits can say plainly, the order of magnitude: «2·10³⁰³».
std::string CountText(double points) {
  if (points < 1e15) return GroupedWhole(points);
  const int order = static_cast<int>(std::floor(std::log10(points)));
  const double leading = std::floor(points / std::pow(10.0, order));
  return RealToText(leading, ".") + "·10" + Superscript(order);
}

}  // namespace

std::string ReadingHint(std::string_view text, const ParsedReal& parsed) {
  if (parsed.code == 0) return {};
  const std::string read = "прочитано как " + RealToText(parsed.value, ".");
  if (IsBlank(text)) return "поле пусто: " + read;
  return read + "; " + Advice(text, parsed);
}

// A stray letter the student sees in the text; a comma for a point is the slip the eye misses.
std::string RefusedTextHint(std::string_view text) {
  const std::string reason = NotANumberHint(text);
  const std::string pointed = CommaAsPoint(text);
  if (pointed.empty()) return reason;
  return reason + "; " + CommaAdvice(pointed);
}

double EstimatedPoints(double span, double step) {
  return span / step + 1;
}

std::string PointBudgetHint(double points) {
  const std::string bound = "(не больше " + GroupedWhole(kPointBudget) + ")";
  if (!std::isfinite(points)) return "слишком много точек " + bound;
  // A run just over the budget needs at least one point more than it, whatever the rounding.
  const double needed = std::max(std::round(points), kPointBudget + 1);
  return "слишком много точек: " + CountText(needed) + " " + bound;
}
