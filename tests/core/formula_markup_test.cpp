#include <gtest/gtest.h>

#include <string>

#include "formula_latex.h"
#include "formula_mathml.h"
#include "formula_text.h"

namespace {

const Formula kUc1 = Valued(Sym("U", "c1", "MaskEdit20"), 10);
const Formula kR1 = Valued(Sym("R", "1", "MaskEdit18"), 2);
const Formula kNegative = Valued(Sym("U", "c2"), -3);
const Formula kF = Valued(Sym("F"), 1.5, "кГц", true);
const Formula kT = Sym("t");

struct MarkupCase {
  Formula formula;
  std::string symbols;
  std::string values;
};

// Fractions on two levels need no parentheses; other places get them as in the plain text.
TEST(FormulaLatex, TextbookSettingOfEachNode) {
  const MarkupCase cases[] = {
      {(kUc1 / kR1 + kNegative / kR1) * kR1,
       "\\left(\\frac{U_{\\text{c1}}}{R_{1}} + \\frac{U_{\\text{c2}}}{R_{1}}\\right)\\cdot R_{1}",
       "\\left(\\frac{10}{2} + \\frac{-3}{2}\\right)\\cdot 2"},
      {Num(15, "МГц") / kUc1, "\\frac{15\\,\\text{МГц}}{U_{\\text{c1}}}",
       "\\frac{15\\,\\text{МГц}}{10}"},
      {-Implicit({kUc1, Fn("sin", Implicit({Num(2), Sym("π"), kF, kT}))}),
       "-U_{\\text{c1}}\\cdot \\sin\\left(2\\,\\pi\\,F\\,t\\right)",
       "-10\\cdot \\sin\\left(2\\,\\pi\\cdot 1{,}5\\,\\text{кГц}\\cdot t\\right)"},
      {Sqrt(Pow(kUc1 / kR1, Num(2)) + Num(1)),
       "\\sqrt{{\\left(\\frac{U_{\\text{c1}}}{R_{1}}\\right)}^{2} + 1}",
       "\\sqrt{{\\left(\\frac{10}{2}\\right)}^{2} + 1}"},
      {kUc1 - kNegative, "U_{\\text{c1}}-U_{\\text{c2}}", "10-\\left(-3\\right)"},
      {Fn("lg", kUc1), "\\lg\\left(U_{\\text{c1}}\\right)", "\\lg\\left(10\\right)"},
      {Num(2e-9), "2\\cdot 10^{-9}", "2\\cdot 10^{-9}"},
      {Rule({kUc1, Relation(kT, ">", kR1), kNegative, Relation(kT, "≤", kR1)}, 0),
       "\\begin{cases}U_{\\text{c1}} & \\text{при } t > R_{1} \\\\ U_{\\text{c2}} & \\text{при } "
       "t\\leq R_{1}\\end{cases}",
       "10\\quad\\text{при } t > 2"},
  };
  for (const MarkupCase& c : cases) {
    EXPECT_EQ(FormulaLatex(c.formula, FormulaForm::Symbols), c.symbols);
    EXPECT_EQ(FormulaLatex(c.formula, FormulaForm::Values), c.values);
  }
}

TEST(FormulaMathML, EachNodeAsMathMLCoreWithItsSource) {
  const MarkupCase cases[] = {
      {kUc1 / kR1,
       "<mfrac><msub data-source=\"MaskEdit20\"><mi>U</mi><mi mathvariant=\"normal\">c1</mi></msub>"
       "<msub data-source=\"MaskEdit18\"><mi>R</mi><mn>1</mn></msub></mfrac>",
       "<mfrac><mrow data-source=\"MaskEdit20\"><mn>10</mn></mrow>"
       "<mrow data-source=\"MaskEdit18\"><mn>2</mn></mrow></mfrac>"},
      {kF, "<mi>F</mi>",
       "<mrow><mn>1,5</mn><mspace width=\"0.2em\"></mspace><mtext>кГц</mtext></mrow>"},
      {Implicit({Num(2), Sym("π"), kT}),
       "<mrow><mrow><mn>2</mn></mrow><mo>&#x2062;</mo><mi>π</mi><mo>&#x2062;</mo><mi>t</mi></mrow>",
       "<mrow><mrow><mn>2</mn></mrow><mo>&#x2062;</mo><mi>π</mi><mo>&#x2062;</mo><mi>t</mi></"
       "mrow>"},
      {Relation(kT, "<", kR1),
       "<mrow><mi>t</mi><mo>&lt;</mo><msub "
       "data-source=\"MaskEdit18\"><mi>R</mi><mn>1</mn></msub></mrow>",
       "<mrow><mi>t</mi><mo>&lt;</mo><mrow data-source=\"MaskEdit18\"><mn>2</mn></mrow></mrow>"},
      {Sqrt(Sym("x")), "<msqrt><mi>x</mi></msqrt>", "<msqrt><mi>x</mi></msqrt>"},
      {Num(-2e-9),
       "<mrow><mo>−</mo><mn>2</mn><mo>·</mo><msup><mn>10</mn><mrow><mo>−</mo><mn>9</mn></mrow></"
       "msup></mrow>",
       "<mrow><mo>−</mo><mn>2</mn><mo>·</mo><msup><mn>10</mn><mrow><mo>−</mo><mn>9</mn></mrow></"
       "msup></mrow>"},
  };
  for (const MarkupCase& c : cases) {
    EXPECT_EQ(FormulaMathML(c.formula, FormulaForm::Symbols), c.symbols);
    EXPECT_EQ(FormulaMathML(c.formula, FormulaForm::Values), c.values);
  }
}

TEST(FormulaMathML, ALineIsOneMathElementEndingInTheResult) {
  const FormulaLine line = {
      .quantity = Sym("A"), .expression = kUc1 / kR1, .result = FormulaResult{5000, "мВ"}};
  const std::string math = FormulaLineMathML(line);
  EXPECT_EQ(math.rfind("<math xmlns=\"http://www.w3.org/1998/Math/MathML\" "
                       "display=\"block\"><mrow><mi>A</mi><mo>=</mo><mfrac>",
                       0),
            0u)
      << math;
  EXPECT_NE(math.find("<mo>=</mo><mrow><mn>5</mn><mspace "
                      "width=\"0.2em\"></mspace><mtext>В</mtext></mrow></mrow></math>"),
            std::string::npos)
      << math;
  EXPECT_EQ(FormulaLineLatex(line),
            "A = \\frac{U_{\\text{c1}}}{R_{1}} = \\frac{10}{2} = 5\\,\\text{В}");
}

// A value kept from the student reads «?» in every form, with no unit (a unit chosen for the
// value's size would tell its size), still linked to its field; so does a result kept back.
TEST(FormulaMarkup, AConcealedValueAndResultReadAsAQuestionMarkInEveryForm) {
  const Formula hiddenR = Concealed(Valued(Sym("R", "", "MaskEdit17"), 25, "кОм", true));
  const FormulaLine line = {.quantity = Sym("A"),
                            .expression = (kUc1 + hiddenR) / kR1,
                            .result = FormulaResult{.concealed = true}};
  const struct {
    std::string form;
    std::string text;
    std::string part;  // of the form with values, and the result
  } cases[] = {
      {"plain", FormulaLinePlainText(line), "(10 + ?)/2 = ?"},
      {"mathml", FormulaLineMathML(line),
       "<mrow data-source=\"MaskEdit17\"><mn>?</mn></mrow></mrow><mrow "
       "data-source=\"MaskEdit18\"><mn>2</mn></mrow></mfrac><mo>=</mo><mrow><mn>?</mn></mrow>"},
      {"latex", FormulaLineLatex(line), "\\frac{10 + ?}{2} = ?"},
  };
  for (const auto& c : cases) {
    EXPECT_NE(c.text.find(c.part), std::string::npos) << c.form << ": " << c.text;
    EXPECT_EQ(c.text.find("25"), std::string::npos) << c.form;
    EXPECT_EQ(c.text.find("кОм"), std::string::npos) << c.form;
  }
  EXPECT_EQ(FormulaPlainText(hiddenR, FormulaForm::Symbols), "R");
  EXPECT_TRUE(HasValues(hiddenR)) << "the form with values is written, with «?» in it";
}

// Whatever a name holds, the markup stays well formed.
TEST(FormulaMathML, TextIsEscaped) {
  EXPECT_EQ(
      FormulaMathML(Sym("a<b", "&", "x\"y"), FormulaForm::Symbols),
      "<msub data-source=\"x&quot;y\"><mi>a&lt;b</mi><mi mathvariant=\"normal\">&amp;</mi></msub>");
}

}  // namespace
