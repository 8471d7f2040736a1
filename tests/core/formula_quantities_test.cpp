#include "formula_quantities.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formula_text.h"

namespace {

struct Spoken {
  std::string source;
  std::string spoken;
  bool operator==(const Spoken&) const = default;
};

std::vector<Spoken> SpokenOf(const FormulaLine& line, std::string_view point = ".") {
  std::vector<Spoken> spoken;
  for (const FormulaQuantity& q : FormulaQuantities(line, point))
    spoken.push_back({q.source, q.spoken});
  return spoken;
}

// Each field once, in the order the line names it, with its value in the unit a person writes;
// a symbol of no field (the result, the variable) is no stop.
TEST(FormulaQuantities, EachSourceOnceInTheLinesOrderWithItsValue) {
  const Formula uc1 = Sym("U", "c1", "MaskEdit20");
  const Formula r1 = Sym("R", "1", "MaskEdit18");
  const Formula f = Sym("F", "", "MaskEdit21");
  const struct {
    FormulaLine line;
    std::vector<Spoken> spoken;
  } cases[] = {
      {{Sym("A"), uc1 / r1 * uc1}, {{"MaskEdit20", "Uc1"}, {"MaskEdit18", "R1"}}},
      {{Sym("A"), Valued(uc1, 10, "мВ") / Valued(r1, 1, "кОм")},
       {{"MaskEdit20", "Uc1 = 10 мВ"}, {"MaskEdit18", "R1 = 1 кОм"}}},
      {{Sym("A"), Valued(uc1, 1500, "мВ") + Valued(r1, -2, "")},
       {{"MaskEdit20", "Uc1 = 1.5 В"}, {"MaskEdit18", "R1 = −2"}}},
      {{Call(Sym("U", "вых", "Series12"), Sym("t")),
        Fn("sin", Implicit({Num(2), Valued(f, 1.5, "кГц", true), Sym("t")}))},
       {{"Series12", "Uвых"}, {"MaskEdit21", "F = 1.5 кГц"}}},
      {{Sym("G"), Num(10)}, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(SpokenOf(c.line), c.spoken) << FormulaLinePlainText(c.line);
}

TEST(FormulaQuantities, TheValueTakesTheSessionsDecimalPoint) {
  const FormulaLine line{Sym("F"), Valued(Sym("F", "", "MaskEdit21"), 2.5, "кГц")};
  EXPECT_EQ(SpokenOf(line, ","), (std::vector<Spoken>{{"MaskEdit21", "F = 2,5 кГц"}}));
}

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
TEST(FormulaQuantities, ARunTellsTheResultsItChanged) {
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
