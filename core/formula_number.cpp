#include "formula_number.h"

#include <array>
#include <cmath>
#include <cstdlib>

#include "number_chars.h"

namespace {

constexpr int kSignificantDigits = 4;

std::string WithoutTrailingZeros(std::string digits) {
  if (digits.find('.') == std::string::npos) return digits;
  while (digits.back() == '0') digits.pop_back();
  if (digits.back() == '.') digits.pop_back();
  return digits;
}

struct PrefixedUnit {
  std::string_view text;
  std::string_view family;
  double scale;  // the unit in its family's base unit
};

// The units the pages write their fields and axes in, each with its neighbours.
constexpr std::array kUnits = {
    PrefixedUnit{"мкВ", "В", 1e-6},   PrefixedUnit{"мВ", "В", 1e-3},
    PrefixedUnit{"В", "В", 1},        PrefixedUnit{"Гц", "Гц", 1},
    PrefixedUnit{"кГц", "Гц", 1e3},   PrefixedUnit{"МГц", "Гц", 1e6},
    PrefixedUnit{"нА", "А", 1e-9},    PrefixedUnit{"мкА", "А", 1e-6},
    PrefixedUnit{"мА", "А", 1e-3},    PrefixedUnit{"А", "А", 1},
    PrefixedUnit{"Ом", "Ом", 1},      PrefixedUnit{"кОм", "Ом", 1e3},
    PrefixedUnit{"МОм", "Ом", 1e6},   PrefixedUnit{"нс", "с", 1e-9},
    PrefixedUnit{"мкс", "с", 1e-6},   PrefixedUnit{"мс", "с", 1e-3},
    PrefixedUnit{"с", "с", 1},        PrefixedUnit{"пФ", "Ф", 1e-12},
    PrefixedUnit{"нФ", "Ф", 1e-9},    PrefixedUnit{"мкФ", "Ф", 1e-6},
    PrefixedUnit{"мкСм", "См", 1e-6}, PrefixedUnit{"мСм", "См", 1e-3},
    PrefixedUnit{"См", "См", 1},
};

const PrefixedUnit* FindUnit(std::string_view text) {
  for (const PrefixedUnit& unit : kUnits)
    if (unit.text == text) return &unit;
  return nullptr;
}

// The unit's scale as a power of ten, so that a change of unit is one exact multiplication or
// division: 5000 мкА is 0.005 А to the last digit.
int TenPower(const PrefixedUnit& unit) {
  return static_cast<int>(std::lround(std::log10(unit.scale)));
}

}  // namespace

FormulaNumberText WriteFormulaNumber(double value) {
  FormulaNumberText number;
  if (value == 0 || !std::isfinite(value)) {
    number.digits = value == 0 ? "0" : ShortestChars(value);
    return number;
  }
  number.negative = value < 0;
  const double magnitude = std::fabs(value);
  // The exponent after rounding to the significant digits: 9999.7 is 1.000e+04.
  const std::string scientific = ScientificChars(magnitude, kSignificantDigits - 1);
  const std::size_t e = scientific.find('e');
  const int exponent = std::atoi(scientific.c_str() + e + 1);
  if (exponent >= -4 && exponent < 6) {
    const int decimals = exponent >= kSignificantDigits - 1 ? 0 : kSignificantDigits - 1 - exponent;
    number.digits = WithoutTrailingZeros(FixedChars(magnitude, decimals));
  } else {
    number.digits = WithoutTrailingZeros(scientific.substr(0, e));
    number.exponent = exponent;
  }
  return number;
}

std::string DigitsWithPoint(const FormulaNumberText& number, std::string_view decimalPoint) {
  std::string text = number.digits;
  const std::size_t point = text.find('.');
  if (point != std::string::npos) text.replace(point, 1, decimalPoint);
  return text;
}

FormulaResult ForPeople(const FormulaResult& result) {
  const PrefixedUnit* unit = FindUnit(result.unit);
  if (!unit || result.value == 0 || !std::isfinite(result.value)) return result;
  const double inBase = result.value * unit->scale;
  const double magnitude = std::fabs(inBase);
  const PrefixedUnit* best = nullptr;
  for (const PrefixedUnit& candidate : kUnits) {
    if (candidate.family != unit->family) continue;
    // The largest unit the value is at least one of; the smallest when it is less than all.
    if (!best || magnitude >= candidate.scale * (1 - 1e-12)) best = &candidate;
  }
  return {inBase / best->scale, std::string(best->text)};
}

std::optional<double> InUnit(double value, std::string_view from, std::string_view to) {
  if (from == to) return value;
  const PrefixedUnit* source = FindUnit(from);
  const PrefixedUnit* target = FindUnit(to);
  if (!source || !target || source->family != target->family) return std::nullopt;
  const int power = TenPower(*source) - TenPower(*target);
  const double factor = std::pow(10.0, std::abs(power));
  return power >= 0 ? value * factor : value / factor;
}

bool IsKnownUnit(std::string_view unit) {
  return FindUnit(unit) != nullptr;
}

std::vector<std::string> UnitsLike(std::string_view unit) {
  const PrefixedUnit* known = FindUnit(unit);
  if (!known) return {std::string(unit)};
  std::vector<std::string> units;
  for (const PrefixedUnit& candidate : kUnits)
    if (candidate.family == known->family) units.emplace_back(candidate.text);
  return units;
}
