#include "balanced_modulator_formulas.h"

#include "page_formulas.h"

namespace {

// The operations whose faults the routine can raise.
constexpr FaultOperation kFaultOperations[] = {
    {"Floating point overflow", "Uc2/Uзи.отс при крайнем Uзи.отс"},
    {"Invalid floating point operation", "Uc2/Uзи.отс при крайнем Uзи.отс"},
};

}  // namespace

FormulaPanel BalancedModulatorFormulas(const RoutineRecord<BalancedModulatorRun>& record) {
  const BalancedModulatorRun* run = record.Completed();
  const bool known = run != nullptr;
  const BalancedModulatorValues in = known ? run->values : BalancedModulatorValues{};
  const BalancedModulatorWorking out = known ? run->working : BalancedModulatorWorking{};
  const bool spectrum = known && out.spectrumDrawn;

  const Formula Uc1 = Valued(Sym("U", "c1", "MaskEdit32"), ValueIf(known, in.Uc1), "мВ", true);
  const Formula Uc2 = Valued(Sym("U", "c2", "MaskEdit36"), ValueIf(known, in.Uc2), "мВ", true);
  const Formula F1 = Valued(Sym("F", "1", "MaskEdit38"), ValueIf(known, in.F1), "кГц", true);
  const Formula F2 = Valued(Sym("F", "2", "MaskEdit39"), ValueIf(known, in.F2), "кГц", true);
  // The field holds −Uзи.отс, the cut-off voltage's magnitude.
  const Formula Uoff =
      Valued(Sym("U", "зи.отс", "MaskEdit37"), ValueIf(known, -in.Uoff), "мВ", true);
  const Formula R1 = ValuedForPeople(Sym("R", "1", "MaskEdit40"), known, in.R1k, "кОм");
  const Formula Roc = Valued(Sym("R", "ос", "MaskEdit41"), ValueIf(known, in.Roc), "кОм", true);
  const Formula Gc = Valued(Sym("G", "н"), ValueIf(known, out.carrierConductance), "мСм", true);
  const Formula slope = Num(1, "мСм");
  const Formula t = Sym("t");
  const Formula pi = Sym("π");
  const auto phase = [&](const Formula& frequency) { return Implicit({Num(2), pi, frequency, t}); };
  // The transistor's conductance swings about its 0,5 мСм by 1 мСм per cut-off voltage.
  const Formula swing = Implicit({slope, Uc2 / Uoff, Fn("cos", phase(F2))});

  std::vector<FormulaLine> lines = {
      {.quantity = Sym("G", "н"),
       .expression = Num(0.5, "мСм") - Num(1) / R1,
       .result = ResultIf(known, out.carrierConductance, "мСм")},
      {.quantity = Sym("U", "н"),
       .expression = Abs(Implicit({Uc1, Roc, Gc})),
       .result = ResultIf(spectrum, out.carrierHeight, "В")},
      {.quantity = Sym("U", "б"),
       .expression = -(Implicit({Uc1, Roc, slope, Uc2}) / Implicit({Num(2), Uoff})),
       .result = ResultIf(spectrum, out.sideHeight, "В")},
      {.quantity = Call(Sym("U", "вых"), t),
       .expression = Implicit({Uc1, Roc, Gc + swing, Fn("cos", phase(F1))}),
       .curve = "Series28"},
      {.quantity = Sym("F", "н.б"),
       .expression = F1 - F2,
       .result = ResultIf(spectrum, in.F1 - in.F2, "кГц")},
      {.quantity = Sym("F", "в.б"),
       .expression = F1 + F2,
       .result = ResultIf(spectrum, in.F1 + in.F2, "кГц")},
  };
  FormulaPanel panel = PagePanel(std::move(lines), record, kFaultOperations);
  if (known && !spectrum) panel.note = "Спектр не строится: F1 < F2";
  return panel;
}
