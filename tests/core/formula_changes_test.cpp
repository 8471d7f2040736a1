#include "formula_changes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

FormulaPanel Summator(double uc1, double a, double gain, double frequency) {
  const Formula Uc1 = Valued(Sym("U", "c1", "MaskEdit20"), uc1, "мВ");
  const Formula A = Valued(Sym("A"), a, "мВ");
  const Formula G = Valued(Sym("G"), gain);
  FormulaPanel panel;
  panel.lines.push_back({Sym("A"), Uc1 * Num(10), FormulaResult{a, "мВ"}});
  panel.lines.push_back({Sym("G"), A / Uc1, FormulaResult{gain, ""}});
  panel.lines.push_back({Sym("f", "ср"), Num(15, "МГц") / G, FormulaResult{frequency, "МГц"}});
  panel.lines.push_back(
      {Call(Sym("U", "вых", "Series12"), Sym("t")), -A, std::nullopt, "Series12"});
  return panel;
}

// Only the lines whose result changed are heard, in the panel's order; a curve's line is its
// chart's to tell, and the first run tells every result.
TEST(FormulaChanges, ARunTellsTheResultsItChanged) {
  const struct {
    FormulaPanel before;
    FormulaPanel after;
    std::string spoken;
  } cases[] = {
      {Summator(10, 100, 10, 1.5), Summator(11, 110, 10, 1.5), "A = 110 мВ"},
      {Summator(10, 100, 10, 1.5), Summator(10, 100, 5, 3), "G = 5; fср = 3 МГц"},
      {Summator(10, 100, 10, 1.5), Summator(10, 100, 10, 1.5), ""},
      {FormulaPanel{}, Summator(10, 1500, 10, 0.5), "A = 1.5 В; G = 10; fср = 500 кГц"},
      {Summator(10, 100, 10, 1.5), FormulaPanel{}, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ChangedResults(c.before, c.after), c.spoken);
  EXPECT_EQ(ChangedResults(Summator(1, 1, 1, 1), Summator(1, 2.5, 1, 1), ","), "A = 2,5 мВ");
}

}  // namespace
