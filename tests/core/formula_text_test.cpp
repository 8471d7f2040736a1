#include "formula_text.h"

#include <gtest/gtest.h>

#include <string>

#include "formula_number.h"

namespace {

TEST(FormulaNumber, FourSignificantDigitsWithoutTrailingZeros) {
  const struct {
    double value;
    std::string text;
  } cases[] = {
      {0, "0"},          {100, "100"},       {1.5, "1.5"},        {-2.25, "−2.25"},
      {1234.56, "1235"}, {123456, "123456"}, {0.1, "0.1"},        {1.0 / 3, "0.3333"},
      {9999.7, "10000"}, {2e-6, "2·10^-6"},  {1.5e9, "1.5·10^9"}, {0.000123456, "0.0001235"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FormulaPlainText(Num(c.value), FormulaForm::Symbols), c.text) << c.value;
}

TEST(FormulaNumber, AResultTakesTheUnitThatKeepsItsDigitsShort) {
  const struct {
    FormulaResult result;
    std::string text;
  } cases[] = {
      {{1500, "кГц"}, "1.5 МГц"}, {{0.5, "МГц"}, "500 кГц"},
      {{15, "МГц"}, "15 МГц"},    {{1500, "мВ"}, "1.5 В"},
      {{0.25, "мВ"}, "250 мкВ"},  {{0.002, "мА"}, "2 мкА"},
      {{10, ""}, "10"},           {{0, "кГц"}, "0 кГц"},
      {{-2000, "мВ"}, "−2 В"},    {{1e-3, "мкВ"}, "0.001 мкВ"},
      {{3, "дБ"}, "3 дБ"},
  };
  for (const auto& c : cases) EXPECT_EQ(ResultPlainText(c.result), c.text) << c.text;
  EXPECT_EQ(ResultPlainText({1500, "кГц"}, ","), "1,5 МГц");
}

// The tree in symbols and with values, with the parentheses a linear text needs and no more.
TEST(FormulaText, SymbolsAndValuesWithTheParenthesesALineNeeds) {
  const Formula a = Valued(Sym("U", "c1"), 10);
  const Formula b = Valued(Sym("R", "1"), 2);
  const Formula c = Valued(Sym("U", "c2"), -3);
  const Formula F = Valued(Sym("F"), 1.5, "кГц", true);
  const Formula t = Sym("t");
  const struct {
    Formula formula;
    std::string symbols;
    std::string values;
  } cases[] = {
      {a + b + c, "Uc1 + R1 + Uc2", "10 + 2 + (−3)"},
      {(a + b) * c, "(Uc1 + R1)·Uc2", "(10 + 2)·(−3)"},
      {a - (b - c), "Uc1 − (R1 − Uc2)", "10 − (2 − (−3))"},
      {a / b + c / b, "Uc1/R1 + Uc2/R1", "10/2 + (−3)/2"},
      {(a + b) / (b * c), "(Uc1 + R1)/(R1·Uc2)", "(10 + 2)/(2·(−3))"},
      {Num(15, "МГц") / a, "15 МГц / Uc1", "15 МГц / 10"},
      {Pow(a / b, Num(2)) + Num(1), "(Uc1/R1)² + 1", "(10/2)² + 1"},
      {Pow(a, b), "Uc1^R1", "10^2"},
      {Sqrt(a + b), "√(Uc1 + R1)", "√(10 + 2)"},
      {Sqrt(a), "√Uc1", "√10"},
      {-Implicit({a, Fn("sin", Implicit({Num(2), Sym("π"), F, t}))}), "−Uc1·sin(2πFt)",
       "−10·sin(2π·1.5 кГц·t)"},
      {Fn("lg", a / b), "lg(Uc1/R1)", "lg(10/2)"},
      {-(a + b), "−(Uc1 + R1)", "−(10 + 2)"},
      {Call(Sym("U", "вых"), t), "Uвых(t)", "Uвых(t)"},
      {Rule({a, Relation(t, ">", b), c, Relation(t, "≤", b)}, 1), "Uc1 при t > R1; Uc2 при t ≤ R1",
       "−3 (при t ≤ 2)"},
      {Rule({a, Relation(t, ">", b), c, Relation(t, "≤", b)}, -1), "Uc1 при t > R1; Uc2 при t ≤ R1",
       "10 при t > 2; −3 при t ≤ 2"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormulaPlainText(c.formula, FormulaForm::Symbols), c.symbols);
    EXPECT_EQ(FormulaPlainText(c.formula, FormulaForm::Values), c.values) << c.symbols;
  }
  EXPECT_EQ(FormulaPlainText(F, FormulaForm::Values, ","), "1,5 кГц");
}

TEST(FormulaText, ALineGivesSymbolsValuesAndResultEachOnce) {
  const Formula Uc1 = Sym("U", "c1", "MaskEdit20");
  const Formula R1 = Sym("R", "1", "MaskEdit18");
  const FormulaLine ran = {.quantity = Sym("A"),
                           .expression = Valued(Uc1, 10) / Valued(R1, 4),
                           .result = FormulaResult{2.5, "мВ"}};
  EXPECT_EQ(FormulaLinePlainText(ran), "A = Uc1/R1 = 10/4 = 2.5 мВ");
  EXPECT_EQ(FormulaLinePlainText(ran, ","), "A = Uc1/R1 = 10/4 = 2,5 мВ");
  EXPECT_EQ(FormulaLinePlainText({.quantity = Sym("A"), .expression = Uc1 / R1}), "A = Uc1/R1");
  const FormulaLine constant = {
      .quantity = Sym("G"), .expression = Num(1), .result = FormulaResult{1, ""}};
  EXPECT_EQ(FormulaLinePlainText(constant), "G = 1");
  EXPECT_EQ(FormulaSources(ran), (std::vector<std::string>{"MaskEdit20", "MaskEdit18"}));
}

}  // namespace
