#include "extremum_formulas.h"

#include "page_formulas.h"

FormulaPanel ExtremumFormulas(const RoutineRecord<ExtremumRun>& record) {
  const ExtremumRun* run = record.Completed();
  const bool known = run != nullptr;
  const ExtremumValues in = known ? run->values : ExtremumValues{};
  const ExtremumWorking out = known ? run->working : ExtremumWorking{};

  const Formula A = Valued(Sym("A", "", "MaskEdit8"), ValueIf(known, in.A), "В", true);
  const Formula S = Valued(Sym("S", "", "MaskEdit9"), ValueIf(known, in.S), "мВ", true);
  const Formula F = Valued(Sym("F", "", "MaskEdit26"), ValueIf(known, in.F), "кГц", true);
  const Formula phi = Valued(Sym("φ"), ValueIf(known, out.phaseNearPeak));
  const Formula q = Valued(Sym("q"), ValueIf(known, out.q));
  const Formula pi = Sym("π");
  const Formula t = Sym("t");
  const Formula u = Sym("u", "", "Series17");
  const Formula n = Sym("n", "", "Series5");
  const Formula level = Num(600, "мВ");
  const auto error = [&](const Formula& extremum) {
    return Abs(Num(100, "%") * Fn("arcsin", q) / (Implicit({Num(4), extremum}) + Num(1)));
  };

  std::vector<FormulaLine> lines = {
      {.quantity = Call(u, t),
       .expression = Implicit({A, Fn("sin", Implicit({Num(2), pi, F, t}))}),
       .curve = "Series17"},
      {.quantity = Sym("U", "вых"),
       .expression = Rule({-level, Relation(u, ">", Implicit({Num(0.99), A})), level,
                           Relation(u, "<", -Implicit({Num(0.99), A}))},
                          -1),
       .curve = "Series18"},
      {.quantity = Sym("φ"),
       .expression = Fn("arcsin", Num(1) - S / A),
       .result = ResultIf(known, out.phaseNearPeak, "")},
      {.quantity = Sym("q"),
       .expression = Implicit({Num(2), phi}) / pi - Num(1),
       .result = ResultIf(known, out.q, "")},
      {.quantity = Call(Sym("δ"), n), .expression = error(n), .curve = "Series5"},
      {.quantity = Call(Sym("δ"), Num(0)),
       .expression = error(Num(0)),
       .result = ResultIf(known, out.firstErrorPercent, "%")},
  };
  return PagePanel(std::move(lines), record);
}
