#include "formula_mathml.h"

#include "formula_markup.h"

namespace {

std::string Escaped(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

std::string Element(std::string_view tag, const std::string& content,
                    std::string_view attributes = {}) {
  std::string open(tag);
  if (!attributes.empty()) open += " " + std::string(attributes);
  return "<" + open + ">" + content + "</" + std::string(tag) + ">";
}

std::string SourceAttribute(std::string_view source) {
  return source.empty() ? std::string() : "data-source=\"" + Escaped(source) + "\"";
}

bool AllDigits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

class MathMLWriter : public FormulaMarkup {
 public:
  using FormulaMarkup::FormulaMarkup;

 protected:
  std::string Identifier(const FormulaNode& symbol) const override {
    const std::string name = Element("mi", Escaped(symbol.name));
    const std::string attributes = SourceAttribute(symbol.source);
    if (symbol.subscript.empty()) {
      return attributes.empty() ? name : Element("mrow", name, attributes);
    }
    // A subscript that names (вых, c1) is upright; only digits are numbers.
    const std::string subscript =
        AllDigits(symbol.subscript)
            ? Element("mn", Escaped(symbol.subscript))
            : Element("mi", Escaped(symbol.subscript), "mathvariant=\"normal\"");
    return Element("msub", name + subscript, attributes);
  }

  std::string Number(std::string_view digits, bool negative, int exponent, std::string_view unit,
                     std::string_view source) const override {
    std::string content = negative ? Element("mo", "−") : std::string();
    content += Element("mn", Escaped(digits));
    if (exponent != 0) {
      const std::string power =
          exponent < 0
              ? Element("mrow", Element("mo", "−") + Element("mn", std::to_string(-exponent)))
              : Element("mn", std::to_string(exponent));
      content += Element("mo", "·") + Element("msup", Element("mn", "10") + power);
    }
    if (!unit.empty())
      content += Element("mspace", "", "width=\"0.2em\"") + Element("mtext", Escaped(unit));
    return Element("mrow", content, SourceAttribute(source));
  }

  std::string Operator(std::string_view sign) const override {
    // An implicit product keeps its meaning for a screen reader: invisible times.
    return Element("mo", sign.empty() ? "&#x2062;" : Escaped(sign));
  }

  std::string Row(const std::vector<std::string>& parts) const override {
    std::string content;
    for (const std::string& part : parts) content += part;
    return Element("mrow", content);
  }

  std::string Parenthesized(const std::string& inner) const override {
    return Element("mrow", Element("mo", "(") + inner + Element("mo", ")"));
  }

  std::string Fraction(const std::string& numerator,
                       const std::string& denominator) const override {
    return Element("mfrac", numerator + denominator);
  }

  std::string Power(const std::string& base, const std::string& exponent) const override {
    return Element("msup", base + exponent);
  }

  std::string Root(const std::string& radicand) const override {
    return Element("msqrt", radicand);
  }

  std::string Absolute(const std::string& argument) const override {
    return Element("mrow", Element("mo", "|") + argument + Element("mo", "|"));
  }

  std::string Function(std::string_view name, const std::string& argument) const override {
    return Element(
        "mrow", Element("mi", Escaped(name)) + Element("mo", "&#x2061;") + Parenthesized(argument));
  }

  std::string Cases(const std::vector<std::pair<std::string, std::string>>& rows) const override {
    std::string table;
    for (const auto& [value, condition] : rows)
      table += Element("mtr", Element("mtd", value) + Element("mtd", Condition(condition)));
    return Element("mrow", Element("mo", "{") + Element("mtable", table, "columnalign=\"left\""));
  }

  std::string Branch(const std::string& value, const std::string& condition) const override {
    return Element("mrow", value + Condition(condition));
  }

 private:
  static std::string Condition(const std::string& condition) {
    return Element("mrow", Element("mtext", "&#xA0;при&#xA0;") + condition);
  }
};

}  // namespace

std::string FormulaMathML(const Formula& formula, FormulaForm form, std::string_view decimalPoint) {
  return MathMLWriter(decimalPoint).Write(formula, form);
}

std::string FormulaLineMathML(const FormulaLine& line, std::string_view decimalPoint) {
  // The namespace on the element itself, so that a word processor takes the copy as MathML.
  return Element("math", MathMLWriter(decimalPoint).WriteLine(line),
                 "xmlns=\"http://www.w3.org/1998/Math/MathML\" display=\"block\"");
}
