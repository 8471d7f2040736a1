#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "formula.h"

// The walk of a tree that MathML and LaTeX share: both set fractions on two levels, so a
// fraction's parts need no parentheses, and differ only in how each piece is written.
class FormulaMarkup {
 public:
  explicit FormulaMarkup(std::string_view decimalPoint) : decimalPoint_(decimalPoint) {}
  virtual ~FormulaMarkup() = default;

  std::string Write(const Formula& formula, FormulaForm form) const;
  // "A = (Uc1/R1 + Uc2/R2)·R = … = 100 мВ" set as one row.
  std::string WriteLine(const FormulaLine& line) const;

 protected:
  virtual std::string Identifier(const FormulaNode& symbol) const = 0;
  // Digits (with the decimal point), an optional power of ten, an optional unit.
  virtual std::string Number(std::string_view digits, bool negative, int exponent,
                             std::string_view unit, std::string_view source) const = 0;
  // An operator or relation sign as the plain text writes it ("+", "−", "·", "≥", "", …).
  virtual std::string Operator(std::string_view sign) const = 0;
  virtual std::string Row(const std::vector<std::string>& parts) const = 0;
  virtual std::string Parenthesized(const std::string& inner) const = 0;
  virtual std::string Fraction(const std::string& numerator,
                               const std::string& denominator) const = 0;
  virtual std::string Power(const std::string& base, const std::string& exponent) const = 0;
  virtual std::string Root(const std::string& radicand) const = 0;
  virtual std::string Absolute(const std::string& argument) const = 0;
  virtual std::string Function(std::string_view name, const std::string& argument) const = 0;
  // A rule's branches, each a value and its condition.
  virtual std::string Cases(const std::vector<std::pair<std::string, std::string>>& rows) const = 0;
  // One branch on the line: "value при condition".
  virtual std::string Branch(const std::string& value, const std::string& condition) const = 0;

 private:
  std::string Written(const Formula& formula, FormulaForm form) const;
  std::string Wrapped(const Formula& operand, FormulaForm form, bool needed) const;
  std::string Joined(const FormulaNode& node, FormulaForm form) const;
  std::string ValueOf(double value, std::string_view unit, std::string_view source) const;
  std::string RuleOf(const FormulaNode& node, FormulaForm form) const;

  std::string_view decimalPoint_;
};
