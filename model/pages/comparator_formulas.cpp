#include "comparator_formulas.h"

#include "page_formulas.h"

namespace {

// The operations whose faults the routine can raise.
constexpr FaultOperation kFaultOperations[] = {
    {"Floating point division by zero", "2/(F·1000) при F = 0"},
    {"Floating point overflow", "F·1000 при F вне пределов чисел"},
};

}  // namespace

FormulaPanel ComparatorFormulas(const RoutineRecord<ComparatorRun>& record) {
  const ComparatorRun* run = record.Completed();
  const bool known = run != nullptr;
  const ComparatorValues in = known ? run->values : ComparatorValues{};
  const ComparatorWorking out = known ? run->working : ComparatorWorking{};

  const Formula Uc = Valued(Sym("U", "c", "MaskEdit23"), ValueIf(known, in.Uc), "мВ", true);
  const Formula Eop = Valued(Sym("E", "оп", "MaskEdit24"), ValueIf(known, in.Eop), "мВ", true);
  const Formula F = Valued(Sym("F", "", "MaskEdit25"), ValueIf(known, in.F), "кГц", true);
  const Formula u = Sym("u", "", "Series14");
  const Formula t = Sym("t");
  const Formula pi = Sym("π");
  const Formula saturation = Num(15, "В");

  // Where the sine never rises above the reference, only the second branch ever holds.
  const int outputBranch = known && !out.crossesReference ? 1 : -1;
  const Formula output =
      Rule({-saturation, Relation(u, ">", Eop), saturation, Relation(u, "≤", Eop)}, outputBranch);
  const Formula pulse =
      (pi - Implicit({Num(2), Fn("arcsin", Eop / Uc)})) / Implicit({Num(2), pi, F});
  const int pulseBranch = known ? (out.crossesReference ? 0 : 1) : -1;

  std::vector<FormulaLine> lines = {
      {.quantity = Call(u, t),
       .expression = Implicit({Uc, Fn("sin", Implicit({Num(2), pi, F, t}))}),
       .curve = "Series14"},
      {.quantity = Sym("U", "вых"), .expression = output, .curve = "Series15"},
      {.quantity = Sym("τ"),
       .expression =
           Rule({pulse, Relation(Uc, ">", Eop), Num(0), Relation(Uc, "≤", Eop)}, pulseBranch),
       .result = ResultIf(known, out.pulseMicroseconds, "мкс")},
  };
  return PagePanel(std::move(lines), record, kFaultOperations);
}
