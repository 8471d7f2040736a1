#include "formula_panel_words.h"

#include <algorithm>
#include <functional>

#include "formula_text.h"

const FormulaPanelWords& PanelWords() {
  static const FormulaPanelWords words;
  return words;
}

std::vector<FormulaQuantityName> QuantityNames(const FormulaLine& line,
                                               std::string_view decimalPoint) {
  std::vector<FormulaQuantityName> names;
  const std::function<void(const Formula&)> walk = [&](const Formula& formula) {
    if (!formula) return;
    const FormulaNode& node = formula.Node();
    const bool known = std::any_of(names.begin(), names.end(), [&node](const auto& quantity) {
      return quantity.source == node.source;
    });
    if (node.kind == FormulaKind::Symbol && !node.source.empty() && !known) {
      std::string name = FormulaPlainText(formula, FormulaForm::Symbols, decimalPoint);
      // The value as the line writes it, so the name says no more than the formula shows.
      if (node.value) {
        name += " = " + FormulaPlainText(formula, FormulaForm::Values, decimalPoint);
        if (!node.unitShown && !node.unit.empty()) name += " " + node.unit;
      }
      names.push_back({node.source, std::move(name)});
    }
    for (const Formula& operand : node.operands) walk(operand);
  };
  walk(line.quantity);
  walk(line.expression);
  return names;
}
