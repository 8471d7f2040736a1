#include "formula_quantities.h"

#include <algorithm>

#include "formula_text.h"

namespace {

void CollectQuantities(const Formula& formula, std::string_view decimalPoint,
                       std::vector<FormulaQuantity>& quantities) {
  if (!formula) return;
  const FormulaNode& node = formula.Node();
  const bool known =
      std::any_of(quantities.begin(), quantities.end(),
                  [&node](const FormulaQuantity& q) { return q.source == node.source; });
  if (node.kind == FormulaKind::Symbol && !node.source.empty() && !known) {
    std::string spoken = node.name + node.subscript;
    if (node.value) spoken += " = " + ResultPlainText({*node.value, node.unit}, decimalPoint);
    quantities.push_back({node.source, std::move(spoken)});
  }
  for (const Formula& operand : node.operands) CollectQuantities(operand, decimalPoint, quantities);
}

}  // namespace

std::vector<FormulaQuantity> FormulaQuantities(const FormulaLine& line,
                                               std::string_view decimalPoint) {
  std::vector<FormulaQuantity> quantities;
  CollectQuantities(line.quantity, decimalPoint, quantities);
  CollectQuantities(line.expression, decimalPoint, quantities);
  return quantities;
}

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
