#include "typed_quantity.h"

#include <cmath>
#include <system_error>

#include "formula_number.h"
#include "number_chars.h"

namespace {

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// Where the number ends: at a blank or at the first letter of a unit. Units are written in
// Cyrillic, so any byte past ASCII starts one; "e" stays with the number for its exponent.
bool EndsNumber(char c) {
  const auto byte = static_cast<unsigned char>(c);
  if (byte >= 0x80 || c == ' ' || c == '\t') return true;
  return ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) && c != 'e' && c != 'E';
}

// "в А", or "в А или в нА, мкА, мА" where the family has more.
std::string Expected(std::string_view unit) {
  std::string others;
  for (const std::string& other : UnitsLike(unit))
    if (other != unit) others += (others.empty() ? "" : ", ") + other;
  const std::string own = "в " + std::string(unit);
  return others.empty() ? own : own + " или в " + others;
}

}  // namespace

std::optional<TypedNumber> SplitTypedNumber(std::string_view text) {
  text = Trimmed(text);
  std::size_t end = 0;
  while (end < text.size() && !EndsNumber(text[end])) ++end;
  std::string pointed(text.substr(0, end));
  if (pointed.empty()) return std::nullopt;
  for (char& c : pointed)
    if (c == ',') c = '.';
  double number = 0;
  const char* stop = pointed.data() + pointed.size();
  const auto [last, error] = ReadDouble(pointed.data(), stop, number);
  if (error != std::errc() || last != stop || !std::isfinite(number)) return std::nullopt;
  const std::string_view unit = Trimmed(text.substr(end));
  if (unit.find_first_of(" \t") != std::string_view::npos) return std::nullopt;
  return TypedNumber{number, std::string(unit)};
}

TypedQuantity ReadTypedQuantity(std::string_view text, std::string_view unit) {
  const std::optional<TypedNumber> typed = SplitTypedNumber(text);
  if (!typed) return {TypedQuantity::Problem::notNumber, 0, {}};
  if (typed->unit.empty()) return {TypedQuantity::Problem::none, typed->number, {}};
  if (const std::optional<double> value = InUnit(typed->number, typed->unit, unit))
    return {TypedQuantity::Problem::none, *value, {}};
  // A word that is no unit at all ("30 mV" in Latin letters) is not read as one.
  if (!IsKnownUnit(typed->unit)) return {TypedQuantity::Problem::notNumber, 0, {}};
  const std::string expected =
      unit.empty() ? std::string("у этой величины нет единицы: введите только число")
                   : "введите число " + Expected(unit) + ", например 12,5 " + std::string(unit);
  return {TypedQuantity::Problem::otherUnit, 0,
          "«" + typed->unit + "» не единица этой величины: " + expected};
}
