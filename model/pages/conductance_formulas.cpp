#include "conductance_formulas.h"

#include "page_formulas.h"

FormulaPanel ConductanceFormulas(const RoutineRecord<ConductanceRun>& record) {
  const ConductanceRun* run = record.Completed();
  const bool known = run != nullptr;
  const ConductanceValues in = known ? run->values : ConductanceValues{};
  const ConductanceWorking out = known ? run->working : ConductanceWorking{};

  const Formula Gmax = Valued(Sym("G", "макс", "MaskEdit12"), ValueIf(known, in.Gmax), "мСм", true);
  // The field holds −Uзи, the gate voltage's magnitude.
  const Formula Ugs = Valued(Sym("U", "зи", "MaskEdit13"), ValueIf(known, -in.Ug), "В", true);
  const Formula G = Valued(Sym("G", "", "MaskEdit14"), ValueIf(known, in.G), "мСм", true);
  const Formula R = Valued(Sym("R", "", "MaskEdit16"), ValueIf(known, in.R), "кОм", true);
  const Formula Ko = Valued(Sym("K", "o", "MaskEdit15"), ValueIf(known, in.Ko));
  const Formula U0 = Valued(Sym("U", "0"), ValueIf(known, out.U0), "В", true);
  const Formula Kdc = Valued(Sym("K", "dc"), ValueIf(known, out.Kdc));
  const Formula f = Sym("f", "", "Series8");
  const Formula unityGainFrequency = Num(kConductanceGainBandwidthHz / 1e6, "МГц");
  const auto response = [&](const Formula& frequency) {
    const Formula relative = frequency * Kdc / unityGainFrequency;
    return Implicit({Num(20), Fn("lg", Kdc / Sqrt(Num(1) + Pow(relative, Num(2))))});
  };
  const Formula Kref = Valued(Sym("K", "1кГц"), ValueIf(known, out.KrefdB), "дБ", true);

  std::vector<FormulaLine> lines = {
      {.quantity = Sym("U", "0"),
       .expression = Ugs / (Num(1) - G / Gmax),
       .result = ResultIf(known, out.U0, "В")},
      {.quantity = Sym("U", "m"),
       .expression = (U0 + Ugs) / Num(2),
       .result = ResultIf(known, out.Um, "В")},
      {.quantity = Call(Sym("G"), Sym("U", "зи", "Series7")),
       .expression = Implicit({Gmax, Num(1) - Sym("U", "зи") / U0}),
       .curve = "Series7"},
      {.quantity = Sym("K", "dc"),
       .expression = Ko / (Ko / Implicit({R, Gmax}) + Num(1)),
       .result = ResultIf(known, out.Kdc, "")},
      {.quantity = Sym("K", "0"),
       .expression = Implicit({Num(20), Fn("lg", Kdc)}),
       .result = ResultIf(known, out.K0dB, "дБ")},
      {.quantity = Call(Sym("K"), f), .expression = response(f), .curve = "Series8"},
      {.quantity = Sym("f", "ср"),
       .expression = Rule({f, Relation(Kref - Call(Sym("K"), f), "≤", Num(3, "дБ"))}, 0),
       .result = ResultIf(known, out.fcKHz, "кГц")},
  };
  return PagePanel(std::move(lines), record);
}
