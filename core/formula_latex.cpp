#include "formula_latex.h"

#include <array>

#include "formula_markup.h"

namespace {

struct LatexName {
  std::string_view text;
  std::string_view latex;
};

constexpr std::array kLetters = {
    LatexName{"π", "\\pi"},     LatexName{"δ", "\\delta"}, LatexName{"ω", "\\omega"},
    LatexName{"φ", "\\varphi"}, LatexName{"Δ", "\\Delta"}, LatexName{"α", "\\alpha"},
};

constexpr std::array kSigns = {
    LatexName{"·", "\\cdot "}, LatexName{"−", "-"},      LatexName{"≥", "\\geq "},
    LatexName{"≤", "\\leq "},  LatexName{"≠", "\\neq "}, LatexName{"", "\\,"},
};

// Function names LaTeX sets upright itself.
constexpr std::array<std::string_view, 7> kFunctions = {"sin", "cos", "lg",    "ln",
                                                        "exp", "tg",  "arcsin"};

bool IsAscii(std::string_view text) {
  for (const char c : text)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

std::string Braced(const std::string& text) {
  return "{" + text + "}";
}

std::string Letters(std::string_view name) {
  for (const LatexName& letter : kLetters)
    if (letter.text == name) return std::string(letter.latex);
  if (IsAscii(name)) return std::string(name);
  return "\\text{" + std::string(name) + "}";
}

class LatexWriter : public FormulaMarkup {
 public:
  using FormulaMarkup::FormulaMarkup;

 protected:
  std::string Identifier(const FormulaNode& symbol) const override {
    std::string text = Letters(symbol.name);
    if (!symbol.subscript.empty()) {
      const bool digits = symbol.subscript.find_first_not_of("0123456789") == std::string::npos;
      text += "_" + Braced(digits ? symbol.subscript : "\\text{" + symbol.subscript + "}");
    }
    return text;
  }

  std::string Number(std::string_view digits, bool negative, int exponent, std::string_view unit,
                     std::string_view) const override {
    std::string text = negative ? "-" : "";
    for (const char c : digits) text += c == ',' ? std::string("{,}") : std::string(1, c);
    if (exponent != 0) text += "\\cdot 10^" + Braced(std::to_string(exponent));
    if (!unit.empty()) text += "\\,\\text{" + std::string(unit) + "}";
    return text;
  }

  std::string Operator(std::string_view sign) const override {
    for (const LatexName& known : kSigns)
      if (known.text == sign) return std::string(known.latex);
    return " " + std::string(sign) + " ";
  }

  std::string Row(const std::vector<std::string>& parts) const override {
    std::string text;
    for (const std::string& part : parts) text += part;
    return text;
  }

  std::string Parenthesized(const std::string& inner) const override {
    return "\\left(" + inner + "\\right)";
  }

  std::string Fraction(const std::string& numerator,
                       const std::string& denominator) const override {
    return "\\frac" + Braced(numerator) + Braced(denominator);
  }

  std::string Power(const std::string& base, const std::string& exponent) const override {
    return Braced(base) + "^" + Braced(exponent);
  }

  std::string Root(const std::string& radicand) const override {
    return "\\sqrt" + Braced(radicand);
  }

  std::string Absolute(const std::string& argument) const override {
    return "\\left|" + argument + "\\right|";
  }

  std::string Function(std::string_view name, const std::string& argument) const override {
    for (const std::string_view known : kFunctions)
      if (known == name) return "\\" + std::string(name) + Parenthesized(argument);
    return "\\operatorname" + Braced(std::string(name)) + Parenthesized(argument);
  }

  std::string Cases(const std::vector<std::pair<std::string, std::string>>& rows) const override {
    std::string text = "\\begin{cases}";
    for (std::size_t i = 0; i < rows.size(); ++i) {
      if (i > 0) text += " \\\\ ";
      text += rows[i].first + " & \\text{при } " + rows[i].second;
    }
    return text + "\\end{cases}";
  }

  std::string Branch(const std::string& value, const std::string& condition) const override {
    return value + "\\quad\\text{при } " + condition;
  }
};

}  // namespace

std::string FormulaLatex(const Formula& formula, FormulaForm form, std::string_view decimalPoint) {
  return LatexWriter(decimalPoint).Write(formula, form);
}

std::string FormulaLineLatex(const FormulaLine& line, std::string_view decimalPoint) {
  return LatexWriter(decimalPoint).WriteLine(line);
}
