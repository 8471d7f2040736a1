#include "antilog_amp_formulas.h"

#include "page_formulas.h"

namespace {

// The operations whose faults the routine can raise.
constexpr FaultOperation kFaultOperations[] = {
    {"Floating point overflow", "U0·10^(Uвх / 60 мВ) или число в поле больше наибольшего"},
};

}  // namespace

FormulaPanel AntilogAmpFormulas(const RoutineRecord<AntilogAmpRun>& record) {
  const AntilogAmpRun* run = record.Completed();
  const bool known = run != nullptr;
  const AntilogAmpValues in = known ? run->values : AntilogAmpValues{};
  const AntilogAmpWorking out = known ? run->working : AntilogAmpWorking{};

  const Formula typedR = Valued(Sym("R", "", "MaskEdit7"), ValueIf(known, in.R), "кОм", true);
  const Formula R = Valued(Sym("R"), ValueIf(known, out.R), "кОм", true);
  const Formula U0 = ValuedForPeople(Sym("U", "0"), known, out.outputAtZeroInput, "В");
  const Formula last = Valued(Sym("U", "посл"), ValueIf(known, out.lastInput), "мВ", true);
  const Formula Uout = Sym("U", "вых");
  const auto characteristic = [&U0](const Formula& input) {
    return Implicit({U0, Pow(Num(10), input / Num(60, "мВ"))});
  };
  const Formula limit = Num(0.1, "кОм");
  const bool clamped = known && out.R != in.R;

  std::vector<FormulaLine> lines = {
      {.quantity = Sym("R"),
       .expression =
           Rule({typedR, Relation(typedR, "≥", limit), limit, Relation(typedR, "<", limit)},
                known ? (clamped ? 1 : 0) : -1),
       .result = ResultIf(known, out.R, "кОм")},
      {.quantity = Sym("U", "0"),
       .expression = Implicit({R, Num(5, "мкА")}),
       .result = ResultIf(known, out.outputAtZeroInput, "В")},
      {.quantity = Call(Uout, Sym("U", "вх")),
       .expression = characteristic(Sym("U", "вх", "Series4")),
       .curve = "Series4"},
      {.quantity = Call(Uout, Sym("U", "посл")),
       .expression = characteristic(last),
       .result = ResultIf(known, out.lastOutput, "В")},
  };
  return PagePanel(std::move(lines), record, kFaultOperations);
}
