#include "log_amp_formulas.h"

#include "page_formulas.h"

namespace {

Formula Characteristic(const Formula& input) {
  return Implicit({Num(60, "мВ"), Fn("lg", input / Num(1000, "мВ"))});
}

}  // namespace

FormulaPanel LogAmpFormulas(const RoutineRecord<LogAmpRun>& record) {
  const LogAmpRun* run = record.Completed();
  const bool known = run != nullptr;
  const LogAmpValues in = known ? run->values : LogAmpValues{};
  const LogAmpWorking out = known ? run->working : LogAmpWorking{};

  const Formula from = Valued(Sym("U", "с.от", "MaskEdit3"), ValueIf(known, in.Ufrom), "мВ", true);
  const Formula last =
      Worked(Valued(Sym("U", "посл", "MaskEdit4"), ValueIf(known, out.lastInput), "мВ", true));
  const Formula Uout = Sym("U", "вых");

  std::vector<FormulaLine> lines = {
      {.quantity = Call(Uout, Sym("U", "вх")),
       .expression = Characteristic(Sym("U", "вх", "Series3")),
       .curve = "Series3"},
      {.quantity = Call(Uout, Sym("U", "с.от")),
       .expression = Characteristic(from),
       .result = ResultIf(known, out.firstOutput, "мВ")},
      {.quantity = Call(Uout, Sym("U", "посл")),
       .expression = Characteristic(last),
       .result = ResultIf(known, out.lastOutput, "мВ")},
  };
  return PagePanel(std::move(lines), record);
}
