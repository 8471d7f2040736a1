#include "current_source_formulas.h"

#include "page_formulas.h"

namespace {

// The operations whose faults the routine can raise.
constexpr FaultOperation kFaultOperations[] = {
    {"Floating point overflow", "чтение К вне пределов чисел"},
};

}  // namespace

FormulaPanel CurrentSourceFormulas(const RoutineRecord<CurrentSourceRun>& record) {
  const CurrentSourceRun* run = record.Completed();
  const bool known = run != nullptr;
  const CurrentSourceValues in = known ? run->values : CurrentSourceValues{};
  const CurrentSourceWorking out = known ? run->working : CurrentSourceWorking{};

  const Formula Uo = Valued(Sym("U", "o", "MaskEdit1"), ValueIf(known, in.Uo), "В", true);
  const Formula Ro = Valued(Sym("R", "o", "MaskEdit2"), ValueIf(known, in.Ro), "кОм", true);
  const Formula K = Valued(Sym("К", "", "MaskEdit42"), ValueIf(known, in.K));
  const Formula I0 = ValuedForPeople(Sym("I", "0"), known, out.I0, "А");
  const Formula Rmax = ValuedForPeople(Sym("R", "max"), known, out.Rmax, "Ом");
  const Formula Rmid = ValuedForPeople(Sym("R", "mid"), known, out.Rmid, "Ом");
  const Formula Rn = Sym("R", "н", "Series1");
  const Formula deltaR = Sym("δR", "", "Series2");

  const Formula idealCurrent =
      Rule({Uo / Ro, Relation(Uo, "≠", Num(0)), Num(1, "мкА"), Relation(Uo, "=", Num(0))},
           known ? (in.Uo != 0 ? 0 : 1) : -1);
  const Formula finiteGainCurrent = Uo / (Ro * (Num(1) + (Num(1) + Rn / Ro) / K));

  std::vector<FormulaLine> lines = {
      {.quantity = Sym("I", "0"),
       .expression = idealCurrent,
       .result = ResultIf(known, out.I0, "А")},
      {.quantity = Sym("R", "max"),
       .expression = (Num(10, "В") - Uo) / I0,
       .result = ResultIf(known, out.Rmax, "Ом")},
      {.quantity = Sym("R", "mid"),
       .expression = (Num(1, "кОм") + Rmax) / Num(2),
       .result = ResultIf(known, out.Rmid, "Ом")},
      {.quantity = Call(Sym("I", "н"), Rn),
       .expression =
           Rule({I0, Relation(Rn, "≤", Rmax), finiteGainCurrent, Relation(Rn, ">", Rmax)}, -1),
       .curve = "Series1"},
      {.quantity = Sym("δI"),
       .expression = deltaR / (Implicit({Ro / Rmid, Num(1) + K}) + Num(1)),
       .curve = "Series2"},
  };
  return PagePanel(std::move(lines), record, kFaultOperations);
}
