#pragma once

#include "formula.h"

// How tightly a node binds as a renderer writes it, for the parentheses every linear form needs.
// Shared by the plain-text writer and the markup (MathML, LaTeX), which differ only for fractions.
enum class Binding { Rule = 0, Sum = 1, Product = 2, Power = 4, Atom = 5 };

// A number shown with a power of ten or a unit, or negative, binds as a product.
bool NumberBindsAsProduct(double value, const std::string& unit);

Binding BindingOf(const FormulaNode& node, FormulaForm form);

// A symbol shows its value in this form.
inline bool ShowsValue(const FormulaNode& node, FormulaForm form) {
  return node.kind == FormulaKind::Symbol && form == FormulaForm::Values && node.value.has_value();
}

// A concealed symbol shows «?» in this form.
inline bool ShowsUnknown(const FormulaNode& node, FormulaForm form) {
  return node.kind == FormulaKind::Symbol && form == FormulaForm::Values && node.concealed;
}

// Letters follow one another in an implicit product; anything else, or a letter after a
// substituted value or beside a subscript, takes a sign (2πFt, 2Uc2, but A·sin(…), 2π·1 кГц·t,
// 10·u and Uc1·R).
bool ImplicitNeedsSign(const FormulaNode& left, const FormulaNode& right, FormulaForm form);
