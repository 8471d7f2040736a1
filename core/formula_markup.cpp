#include "formula_markup.h"

#include "formula_number.h"
#include "formula_precedence.h"
#include "formula_text.h"

namespace {

// On two levels a fraction binds as tightly as a letter.
Binding MarkupBinding(const FormulaNode& node, FormulaForm form) {
  return node.kind == FormulaKind::Fraction ? Binding::Atom : BindingOf(node, form);
}

bool BeginsWithMinus(const FormulaNode& node, FormulaForm form) {
  if (node.kind == FormulaKind::Negation) return true;
  const bool showsNumber = node.kind == FormulaKind::Number || ShowsValue(node, form);
  return showsNumber && node.value.value_or(0) < 0;
}

}  // namespace

std::string FormulaMarkup::Write(const Formula& formula, FormulaForm form) const {
  return Written(formula, form);
}

std::string FormulaMarkup::WriteLine(const FormulaLine& line) const {
  std::vector<std::string> parts = {Written(line.quantity, FormulaForm::Symbols), Operator("="),
                                    Written(line.expression, FormulaForm::Symbols)};
  const bool substituted = HasValues(line.expression);
  if (substituted) {
    parts.push_back(Operator("="));
    parts.push_back(Written(line.expression, FormulaForm::Values));
  }
  if (line.result && line.result->concealed) {
    // A concealed expression already ends in «?»: "G = ?", not "G = ? = ?".
    if (FormulaPlainText(line.expression, FormulaForm::Values) != "?") {
      parts.push_back(Operator("="));
      parts.push_back(Number("?", false, 0, {}, {}));
    }
  } else if (line.result) {
    const FormulaResult shown = ForPeople(*line.result);
    // A result is not written twice: "G = 1", not "G = 1 = 1".
    const FormulaKind kind = line.expression.Node().kind;
    const bool single = kind == FormulaKind::Number || kind == FormulaKind::Symbol;
    const bool repeated =
        single && FormulaPlainText(Num(shown.value, shown.unit), FormulaForm::Symbols) ==
                      FormulaPlainText(line.expression, FormulaForm::Values);
    if (!repeated) {
      parts.push_back(Operator("="));
      parts.push_back(ValueOf(shown.value, shown.unit, {}));
    }
  }
  return Row(parts);
}

std::string FormulaMarkup::ValueOf(double value, std::string_view unit,
                                   std::string_view source) const {
  const FormulaNumberText number = WriteFormulaNumber(value);
  return Number(DigitsWithPoint(number, decimalPoint_), number.negative, number.exponent, unit,
                source);
}

std::string FormulaMarkup::Wrapped(const Formula& operand, FormulaForm form, bool needed) const {
  const std::string text = Written(operand, form);
  return needed ? Parenthesized(text) : text;
}

std::string FormulaMarkup::Joined(const FormulaNode& node, FormulaForm form) const {
  const bool sum = node.kind == FormulaKind::Sum;
  const Binding place = sum ? Binding::Sum : Binding::Product;
  std::vector<std::string> parts;
  for (std::size_t i = 0; i < node.operands.size(); ++i) {
    const FormulaNode& operand = node.operands[i].Node();
    if (i > 0) {
      const bool sign =
          sum || !node.implicit || ImplicitNeedsSign(node.operands[i - 1].Node(), operand, form);
      parts.push_back(Operator(sum ? "+" : sign ? "·" : ""));
    }
    const bool needed =
        MarkupBinding(operand, form) < place || (i > 0 && BeginsWithMinus(operand, form));
    parts.push_back(Wrapped(node.operands[i], form, needed));
  }
  return Row(parts);
}

std::string FormulaMarkup::RuleOf(const FormulaNode& node, FormulaForm form) const {
  std::vector<std::pair<std::string, std::string>> rows;
  for (std::size_t i = 0; i + 1 < node.operands.size(); i += 2) {
    const int branch = static_cast<int>(i / 2);
    if (form == FormulaForm::Values && node.branch >= 0 && branch != node.branch) continue;
    rows.emplace_back(Written(node.operands[i], form), Written(node.operands[i + 1], form));
  }
  if (rows.size() == 1) return Branch(rows[0].first, rows[0].second);
  return Cases(rows);
}

std::string FormulaMarkup::Written(const Formula& formula, FormulaForm form) const {
  const FormulaNode& node = formula.Node();
  const auto operand = [&](std::size_t i) { return node.operands[i]; };
  switch (node.kind) {
    case FormulaKind::Symbol:
      if (ShowsUnknown(node, form)) return Number("?", false, 0, {}, node.source);
      if (ShowsValue(node, form))
        return ValueOf(*node.value, node.unitShown ? node.unit : std::string(), node.source);
      return Identifier(node);
    case FormulaKind::Number:
      return ValueOf(node.value.value_or(0), node.unit, {});
    case FormulaKind::Sum:
    case FormulaKind::Product:
      return Joined(node, form);
    case FormulaKind::Difference: {
      const FormulaNode& right = operand(1).Node();
      const bool rightNeeded =
          MarkupBinding(right, form) <= Binding::Sum || BeginsWithMinus(right, form);
      return Row({Wrapped(operand(0), form, MarkupBinding(operand(0).Node(), form) < Binding::Sum),
                  Operator("−"), Wrapped(operand(1), form, rightNeeded)});
    }
    case FormulaKind::Fraction:
      return Fraction(Written(operand(0), form), Written(operand(1), form));
    case FormulaKind::Power: {
      const bool needed = MarkupBinding(operand(0).Node(), form) < Binding::Atom ||
                          operand(0).Node().kind == FormulaKind::Fraction;
      return Power(Wrapped(operand(0), form, needed), Written(operand(1), form));
    }
    case FormulaKind::Root:
      return Root(Written(operand(0), form));
    case FormulaKind::Absolute:
      return Absolute(Written(operand(0), form));
    case FormulaKind::Function:
      return Function(node.name, Written(operand(0), form));
    case FormulaKind::Call:
      return Row({Written(operand(0), form), Parenthesized(Written(operand(1), form))});
    case FormulaKind::Negation:
      return Row(
          {Operator("−"),
           Wrapped(operand(0), form, MarkupBinding(operand(0).Node(), form) < Binding::Product)});
    case FormulaKind::Relation:
      return Row({Written(operand(0), form), Operator(node.name), Written(operand(1), form)});
    case FormulaKind::Rule:
      return RuleOf(node, form);
  }
  return {};
}
