#include "formulas_json.h"

#include <gtest/gtest.h>

TEST(FormulaPanelJson, EachLineInEveryFormWithItsSources) {
  const FormulaPanel panel = {
      .lines = {{.quantity = Sym("A"),
                 .expression = Valued(Sym("U", "c1", "MaskEdit20"), 3) / Num(2),
                 .result = FormulaResult{1.5, "мВ"},
                 .curve = ""}},
      .note = ""};
  EXPECT_EQ(
      FormulaPanelJson(panel, ","),
      "{\"note\":\"\",\"lines\":[{\"symbol\":\"A\",\"plain\":\"A = Uc1/2 = 3/2 = 1,5 мВ\","
      "\"mathml\":\"<math xmlns=\\\"http://www.w3.org/1998/Math/MathML\\\" "
      "display=\\\"block\\\"><mrow><mi>A</mi><mo>=</mo><mfrac><msub "
      "data-source=\\\"MaskEdit20\\\"><mi>U</mi><mi mathvariant=\\\"normal\\\">c1</mi></msub>"
      "<mrow><mn>2</mn></mrow></mfrac><mo>=</mo><mfrac><mrow data-source=\\\"MaskEdit20\\\">"
      "<mn>3</mn></mrow><mrow><mn>2</mn></mrow></mfrac><mo>=</mo><mrow><mn>1,5</mn><mspace "
      "width=\\\"0.2em\\\"></mspace><mtext>мВ</mtext></mrow></mrow></math>\","
      "\"latex\":\"A = \\\\frac{U_{\\\\text{c1}}}{2} = \\\\frac{3}{2} = 1{,}5\\\\,\\\\text{мВ}\","
      "\"sources\":[\"MaskEdit20\"],\"curve\":\"\"}]}");
}

TEST(FormulaPanelJson, ANoteWithoutLines) {
  EXPECT_EQ(FormulaPanelJson({.lines = {}, .note = "Расчёт не выполнен"}, "."),
            "{\"note\":\"Расчёт не выполнен\",\"lines\":[]}");
}
