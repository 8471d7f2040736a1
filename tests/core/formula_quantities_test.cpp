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

}  // namespace
