#include <map>
#include <mutex>
#include <optional>

#include "formula_text.h"
#include "lab.h"

namespace {

std::optional<std::string> ResultUnitOn(const CircuitPage& page, const std::string& symbol) {
  for (const FormulaLine& line : page.Formulas().lines) {
    if (!line.curve.empty() || !line.result) continue;
    if (FormulaPlainText(line.quantity, FormulaForm::Symbols) == symbol) return line.result->unit;
  }
  return std::nullopt;
}

}  // namespace

// The unit of each quantity's result does not change with the values, so one run of each page
// at its start values, learned once, names them all.
std::string Lab::StartUnitOn(const std::string& sheet, const std::string& symbol) {
  static std::mutex guard;
  static std::map<std::string, std::map<std::string, std::string>> units;
  const std::lock_guard<std::mutex> lock(guard);
  auto known = units.find(sheet);
  if (known == units.end()) {
    static Lab scratch;
    std::map<std::string, std::string>& page = units[sheet];
    if (CircuitPage* circuit = scratch.PageOn(sheet)) {
      circuit->Recompute();
      for (const FormulaLine& line : circuit->Formulas().lines) {
        if (!line.curve.empty() || !line.result) continue;
        page[FormulaPlainText(line.quantity, FormulaForm::Symbols)] = line.result->unit;
      }
    }
    known = units.find(sheet);
  }
  const auto unit = known->second.find(symbol);
  return unit == known->second.end() ? std::string() : unit->second;
}

std::string Lab::QuantityUnitOn(const std::string& sheet, const std::string& symbol) const {
  if (const CircuitPage* page = PageOn(sheet)) {
    if (std::optional<std::string> unit = ResultUnitOn(*page, symbol)) return *unit;
  }
  return StartUnitOn(sheet, symbol);
}
