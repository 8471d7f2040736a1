#include "formula_precedence.h"

#include "formula_number.h"

bool NumberBindsAsProduct(double value, const std::string& unit) {
  return value < 0 || !unit.empty() || WriteFormulaNumber(value).exponent != 0;
}

Binding BindingOf(const FormulaNode& node, FormulaForm form) {
  switch (node.kind) {
    case FormulaKind::Symbol:
      if (!ShowsValue(node, form)) return Binding::Atom;
      return NumberBindsAsProduct(*node.value, node.unitShown ? node.unit : std::string())
                 ? Binding::Product
                 : Binding::Atom;
    case FormulaKind::Number:
      return NumberBindsAsProduct(node.value.value_or(0), node.unit) ? Binding::Product
                                                                     : Binding::Atom;
    case FormulaKind::Sum:
    case FormulaKind::Difference:
      return Binding::Sum;
    case FormulaKind::Product:
    case FormulaKind::Fraction:
    case FormulaKind::Negation:
      return Binding::Product;
    case FormulaKind::Power:
      return Binding::Power;
    case FormulaKind::Root:
    case FormulaKind::Absolute:
    case FormulaKind::Function:
    case FormulaKind::Call:
      return Binding::Atom;
    case FormulaKind::Relation:
    case FormulaKind::Rule:
      return Binding::Rule;
  }
  return Binding::Atom;
}

bool ImplicitNeedsSign(const FormulaNode& left, const FormulaNode& right, FormulaForm form) {
  const bool rightIsLetter =
      right.kind == FormulaKind::Symbol && !ShowsValue(right, form) && !ShowsUnknown(right, form);
  const bool leftEndsInUnit = (left.kind == FormulaKind::Number && !left.unit.empty()) ||
                              (ShowsValue(left, form) && left.unitShown && !left.unit.empty());
  // Letters with subscripts run together (GмаксRUc1): they keep a sign unless a number leads.
  const bool subscripted = left.kind == FormulaKind::Symbol && !left.subscript.empty();
  const bool rightSubscripted = !right.subscript.empty() && left.kind != FormulaKind::Number;
  return !rightIsLetter || leftEndsInUnit || ShowsValue(left, form) || ShowsUnknown(left, form) ||
         subscripted || rightSubscripted;
}
