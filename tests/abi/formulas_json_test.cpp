#include "formulas_json.h"

#include <gtest/gtest.h>

#include "formula_face_table.h"
#include "formula_panel_words.h"
#include "formula_sheet_json.h"
#include "page_menu_json.h"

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
      "\"sources\":[\"MaskEdit20\"],\"curve\":\"\","
      "\"quantities\":[{\"source\":\"MaskEdit20\",\"name\":\"Uc1 = 3\"}]}]}");
}

TEST(FormulaPanelJson, ANoteWithoutLines) {
  EXPECT_EQ(FormulaPanelJson({.lines = {}, .note = "Расчёт не выполнен"}, "."),
            "{\"note\":\"Расчёт не выполнен\",\"lines\":[]}");
}

TEST(FormulaPanelJson, AQuantityIsNamedWithItsValueAndUnit) {
  const FormulaLine line{
      Sym("A"),
      Valued(Sym("U", "c1", "MaskEdit20"), 2.5, "мВ") * Sym("R", "", "MaskEdit17"),
      std::nullopt,
      {}};
  const std::vector<FormulaQuantityName> names = QuantityNames(line, ",");
  ASSERT_EQ(names.size(), 2u);
  EXPECT_EQ(names[0].source, "MaskEdit20");
  EXPECT_EQ(names[0].name, "Uc1 = 2,5 мВ");
  EXPECT_EQ(names[1].name, "R") << "before a run a quantity is named by its symbol";
}

TEST(FormulaSheetJson, RunsRulesAndStrokesStandWhereTheSheetPutsThem) {
  const auto face = FormulaFaceTable::Read("upright 30 0.5\nitalic 30 0.5\n");
  ASSERT_TRUE(face);
  const FormulaPanel panel{
      {{Sym("G"), Sqrt(Sym("A", "", "MaskEdit17") / Num(2)), std::nullopt, {}}}, {}};
  const std::string json = FormulaSheetJson(LayOutFormulaSheetBoxes(panel, *face, ".", 300, 20));
  EXPECT_NE(json.find("\"width\":300"), std::string::npos) << json;
  EXPECT_NE(json.find("\"note\":null"), std::string::npos);
  EXPECT_NE(json.find("{\"x\":13,"), std::string::npos) << "the margin and an italic's lean";
  EXPECT_NE(json.find("\"text\":\"G\",\"size\":20,\"italic\":true"), std::string::npos);
  EXPECT_NE(json.find("\"rules\":[["), std::string::npos);
  EXPECT_NE(json.find("\"strokes\":\"M "), std::string::npos);
  EXPECT_NE(json.find("\"source\":\"MaskEdit17\""), std::string::npos);
}

TEST(PageMenuJson, SavingThePageOffersEachFormat) {
  const std::string json = PageMenuJson();
  EXPECT_NE(json.find("{\"name\":\"savePageWithFormulas\",\"caption\":\"Сохранить страницу с "
                      "формулами…\",\"separatorBefore\":false,\"formats\":[{\"name\":\"png\""),
            std::string::npos)
      << json;
  EXPECT_NE(json.find("{\"name\":\"pdf\",\"caption\":\"PDF…\"}"), std::string::npos);
}
