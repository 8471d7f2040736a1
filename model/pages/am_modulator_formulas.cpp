#include "am_modulator_formulas.h"

#include "page_formulas.h"

namespace {

// The operations whose faults the routine can raise.
constexpr FaultOperation kFaultOperations[] = {
    {"Floating point overflow", "m = −2Uc2/Uзи.отс при крайнем Uзи.отс"},
    {"Invalid floating point operation", "m = −2Uc2/Uзи.отс при крайнем Uзи.отс"},
};

}  // namespace

FormulaPanel AmModulatorFormulas(const RoutineRecord<AmModulatorRun>& record) {
  const AmModulatorRun* run = record.Completed();
  const bool known = run != nullptr;
  const AmModulatorValues in = known ? run->values : AmModulatorValues{};
  const AmModulatorWorking out = known ? run->working : AmModulatorWorking{};
  const bool spectrum = known && out.spectrumDrawn;

  const Formula Uc1 = Valued(Sym("U", "c1", "MaskEdit28"), ValueIf(known, in.Uc1), "мВ", true);
  const Formula Uc2 = Valued(Sym("U", "c2", "MaskEdit29"), ValueIf(known, in.Uc2), "мВ", true);
  const Formula F1 = Valued(Sym("F", "1", "MaskEdit30"), ValueIf(known, in.F1), "кГц", true);
  const Formula F2 = Valued(Sym("F", "2", "MaskEdit31"), ValueIf(known, in.F2), "кГц", true);
  // The field holds −Uзи.отс, the cut-off voltage's magnitude.
  const Formula Uoff =
      Valued(Sym("U", "зи.отс", "MaskEdit33"), ValueIf(known, -in.Uoff), "мВ", true);
  const Formula Gmax = Valued(Sym("G", "макс", "MaskEdit34"), ValueIf(known, in.Gmax), "мСм", true);
  const Formula R = Valued(Sym("R", "", "MaskEdit35"), ValueIf(known, in.R), "кОм", true);
  const Formula carrier =
      Valued(Sym("U", "н", "Series24"), ValueIf(known, out.carrierAmplitude), "В", true);
  const Formula depth = Valued(Sym("m"), ValueIf(known, out.depth));
  const Formula t = Sym("t");
  const Formula pi = Sym("π");
  const auto phase = [&](const Formula& frequency) { return Implicit({Num(2), pi, frequency, t}); };
  const Formula envelope = Num(1) - Implicit({depth, Fn("cos", phase(F2))});

  std::vector<FormulaLine> lines = {
      {.quantity = Sym("U", "н"),
       .expression = Implicit({Gmax, R, Uc1}) / Num(2),
       .result = ResultIf(known, out.carrierAmplitude, "В")},
      {.quantity = Sym("m"),
       .expression = -(Implicit({Num(2), Uc2}) / Uoff),
       .result = ResultIf(known, out.depth, "")},
      {.quantity = Call(Sym("U", "вых"), t),
       .expression = -Implicit({carrier, envelope, Fn("cos", phase(F1))}),
       .curve = "Series22"},
      {.quantity = Sym("U", "б"),
       .expression = Implicit({depth, carrier}) / Num(2),
       .result = ResultIf(spectrum, out.sideHeight, "В")},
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
