#include "formula_changes.h"

#include "formula_text.h"

namespace {

std::string ResultOf(const FormulaLine& line, std::string_view decimalPoint) {
  if (!line.result) return {};
  return FormulaPlainText(line.quantity, FormulaForm::Symbols, decimalPoint) + " = " +
         ResultPlainText(*line.result, decimalPoint);
}

}  // namespace

std::string ChangedResults(const FormulaPanel& before, const FormulaPanel& after,
                           std::string_view decimalPoint) {
  std::string spoken;
  for (std::size_t i = 0; i < after.lines.size(); ++i) {
    const std::string now = ResultOf(after.lines[i], decimalPoint);
    const bool same = i < before.lines.size() && ResultOf(before.lines[i], decimalPoint) == now;
    if (now.empty() || same) continue;
    if (!spoken.empty()) spoken += "; ";
    spoken += now;
  }
  return spoken;
}
