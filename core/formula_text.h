#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "formula.h"

// The plain-text form of a formula, for the `formulas` verb, accessible names and screen
// readers: "A = (Uc1/R1 + Uc2/R2)·R = (10/1 + 0/1)·10 = 100 мВ".

std::string FormulaPlainText(const Formula& formula, FormulaForm form,
                             std::string_view decimalPoint = ".");
// A result in the unit a person writes it in: "1.5 МГц".
std::string ResultPlainText(const FormulaResult& result, std::string_view decimalPoint = ".");
// The quantity, its formula in symbols, the same with values (where it has any) and the result
// (where it differs from them).
std::string FormulaLinePlainText(const FormulaLine& line, std::string_view decimalPoint = ".");

// The same line as the parts a reader takes in one look, each with its text: "A = …", "= …",
// "= 100 мВ"; the plain text is their texts one after another.
enum class FormulaPart { Symbols, Values, Result };
struct FormulaPartText {
  FormulaPart part;
  std::string text;
};
std::vector<FormulaPartText> FormulaLineParts(const FormulaLine& line,
                                              std::string_view decimalPoint = ".");
