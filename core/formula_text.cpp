#include "formula_text.h"

#include "formula_number.h"
#include "formula_precedence.h"

namespace {

constexpr std::string_view kMinus = "−";
constexpr std::string_view kUnknown = "?";

class PlainWriter {
 public:
  PlainWriter(FormulaForm form, std::string_view decimalPoint)
      : form_(form), decimalPoint_(decimalPoint) {}

  std::string Write(const Formula& formula) const {
    const FormulaNode& node = formula.Node();
    switch (node.kind) {
      case FormulaKind::Symbol:
        if (ShowsUnknown(node, form_)) return std::string(kUnknown);
        if (ShowsValue(node, form_))
          return Number(*node.value, node.unitShown ? node.unit : std::string());
        return node.name + node.subscript;
      case FormulaKind::Number:
        return Number(node.value.value_or(0), node.unit);
      case FormulaKind::Sum:
        return Joined(node, " + ");
      case FormulaKind::Difference:
        return Wrapped(node.operands[0], Binding::Sum) + " " + std::string(kMinus) + " " +
               Wrapped(node.operands[1],
                       BeginsWithMinus(node.operands[1]) ? Binding::Power : Binding::Product);
      case FormulaKind::Product:
        return node.implicit ? ImplicitProduct(node) : Joined(node, "·");
      case FormulaKind::Fraction:
        return FractionText(node);
      case FormulaKind::Power:
        return PowerText(node);
      case FormulaKind::Root:
        return "√" + Wrapped(node.operands[0], Binding::Atom);
      case FormulaKind::Absolute:
        return "|" + Write(node.operands[0]) + "|";
      case FormulaKind::Function:
        return node.name + "(" + Write(node.operands[0]) + ")";
      case FormulaKind::Call:
        return Write(node.operands[0]) + "(" + Write(node.operands[1]) + ")";
      case FormulaKind::Negation:
        return std::string(kMinus) + Wrapped(node.operands[0], Binding::Product);
      case FormulaKind::Relation:
        return Write(node.operands[0]) + " " + node.name + " " + Write(node.operands[1]);
      case FormulaKind::Rule:
        return RuleText(node);
    }
    return {};
  }

 private:
  std::string Number(double value, const std::string& unit) const {
    const FormulaNumberText number = WriteFormulaNumber(value);
    std::string text = number.negative ? std::string(kMinus) : std::string();
    text += DigitsWithPoint(number, decimalPoint_);
    if (number.exponent != 0) text += "·10^" + std::to_string(number.exponent);
    if (!unit.empty()) text += " " + unit;
    return text;
  }

  // An operand in parentheses where it binds more loosely than its place asks.
  std::string Wrapped(const Formula& operand, Binding place) const {
    const std::string text = Write(operand);
    return BindingOf(operand.Node(), form_) < place ? "(" + text + ")" : text;
  }

  std::string Joined(const FormulaNode& node, std::string_view sign) const {
    const Binding place = node.kind == FormulaKind::Sum ? Binding::Sum : Binding::Product;
    std::string text;
    for (std::size_t i = 0; i < node.operands.size(); ++i) {
      if (i > 0) text += sign;
      // A later term or factor that begins with a minus sign is set in parentheses, and so is a
      // fraction among factors: (Ro/Rmid)·(1 + К).
      const bool fraction = node.kind == FormulaKind::Product &&
                            node.operands[i].Node().kind == FormulaKind::Fraction;
      const Binding needed =
          (i > 0 && BeginsWithMinus(node.operands[i])) || fraction ? Binding::Power : place;
      text += Wrapped(node.operands[i], needed);
    }
    return text;
  }

  bool BeginsWithMinus(const Formula& operand) const {
    const FormulaNode& node = operand.Node();
    if (node.kind == FormulaKind::Negation) return true;
    const bool showsNumber = node.kind == FormulaKind::Number || ShowsValue(node, form_);
    return showsNumber && node.value.value_or(0) < 0;
  }

  std::string ImplicitProduct(const FormulaNode& node) const {
    std::string text;
    for (std::size_t i = 0; i < node.operands.size(); ++i) {
      const Formula& factor = node.operands[i];
      if (i > 0 && ImplicitNeedsSign(node.operands[i - 1].Node(), factor.Node(), form_))
        text += "·";
      const bool fraction = factor.Node().kind == FormulaKind::Fraction;
      text += Wrapped(factor, (i > 0 && BeginsWithMinus(factor)) || fraction ? Binding::Power
                                                                             : Binding::Product);
    }
    return text;
  }

  std::string FractionText(const FormulaNode& node) const {
    const Formula& above = node.operands[0];
    const Formula& below = node.operands[1];
    const bool bareAbove =
        BindingOf(above.Node(), form_) >= Binding::Product && !BeginsWithMinus(above);
    // A number with its unit stands bare below the bar: 3 мВ / 5 мВ.
    const bool numberBelow =
        (below.Node().kind == FormulaKind::Number || ShowsValue(below.Node(), form_)) &&
        !BeginsWithMinus(below) && WriteFormulaNumber(below.Node().value.value_or(0)).exponent == 0;
    const bool bareBelow = BindingOf(below.Node(), form_) > Binding::Product || numberBelow;
    const std::string numerator = bareAbove ? Write(above) : "(" + Write(above) + ")";
    const std::string denominator = bareBelow ? Write(below) : "(" + Write(below) + ")";
    // A unit's space inside a bare side would read as the end of the fraction.
    const bool spaced = (bareAbove && numerator.find(' ') != std::string::npos) ||
                        (bareBelow && denominator.find(' ') != std::string::npos);
    return numerator + (spaced ? " / " : "/") + denominator;
  }

  std::string PowerText(const FormulaNode& node) const {
    const std::string base = Wrapped(node.operands[0], Binding::Atom);
    const FormulaNode& exponent = node.operands[1].Node();
    if (exponent.kind == FormulaKind::Number && exponent.unit.empty()) {
      if (exponent.value == 2) return base + "²";
      if (exponent.value == 3) return base + "³";
    }
    return base + "^" + Wrapped(node.operands[1], Binding::Atom);
  }

  // In symbols every branch with its condition; with values the branch that holds, its
  // condition in parentheses so that the result after it reads apart: 1 (при 0 + 0 = 0) = 1;
  // every branch so where which one holds is kept from the student.
  std::string RuleText(const FormulaNode& node) const {
    const bool holding = form_ == FormulaForm::Values && node.branch >= 0;
    const bool apart = holding || (form_ == FormulaForm::Values && node.concealed);
    std::string text;
    for (std::size_t i = 0; i + 1 < node.operands.size(); i += 2) {
      if (holding && static_cast<int>(i / 2) != node.branch) continue;
      if (!text.empty()) text += "; ";
      const std::string condition = "при " + Write(node.operands[i + 1]);
      text += Write(node.operands[i]) + (apart ? " (" + condition + ")" : " " + condition);
    }
    return text;
  }

  FormulaForm form_;
  std::string_view decimalPoint_;
};

}  // namespace

std::string FormulaPlainText(const Formula& formula, FormulaForm form,
                             std::string_view decimalPoint) {
  return PlainWriter(form, decimalPoint).Write(formula);
}

std::string ResultPlainText(const FormulaResult& result, std::string_view decimalPoint) {
  if (result.concealed) return std::string(kUnknown);
  const FormulaResult shown = ForPeople(result);
  return FormulaPlainText(Num(shown.value, shown.unit), FormulaForm::Symbols, decimalPoint);
}

std::vector<FormulaPartText> FormulaLineParts(const FormulaLine& line,
                                              std::string_view decimalPoint) {
  std::vector<FormulaPartText> parts;
  const std::string symbols = FormulaPlainText(line.expression, FormulaForm::Symbols, decimalPoint);
  parts.push_back(
      {FormulaPart::Symbols,
       FormulaPlainText(line.quantity, FormulaForm::Symbols, decimalPoint) + " = " + symbols});
  const bool substituted = HasValues(line.expression);
  const std::string values =
      substituted ? FormulaPlainText(line.expression, FormulaForm::Values, decimalPoint) : symbols;
  if (substituted) parts.push_back({FormulaPart::Values, "= " + values});
  if (line.result) {
    const std::string result = ResultPlainText(*line.result, decimalPoint);
    if (result != values) parts.push_back({FormulaPart::Result, "= " + result});
  }
  return parts;
}

std::string FormulaLinePlainText(const FormulaLine& line, std::string_view decimalPoint) {
  std::string text;
  for (const FormulaPartText& part : FormulaLineParts(line, decimalPoint))
    text += (text.empty() ? "" : " ") + part.text;
  return text;
}
