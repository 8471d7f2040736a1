#include "voltage_converter_formulas.h"

#include "page_formulas.h"

FormulaPanel VoltageConverterFormulas(const RoutineRecord<VoltageConverterRun>& record) {
  const VoltageConverterRun* run = record.Completed();
  const auto* drawn = run && run->characteristic ? &*run->characteristic : nullptr;
  const auto* waves = run && run->waveforms ? &*run->waveforms : nullptr;
  const bool swept = drawn != nullptr;
  const bool waved = waves != nullptr;
  const VoltageConverterRun::Characteristic c =
      swept ? *drawn : VoltageConverterRun::Characteristic{};
  const VoltageConverterRun::Waveforms w = waved ? *waves : VoltageConverterRun::Waveforms{};

  const Formula Up = Valued(Sym("U", "п", "MaskEdit10"), ValueIf(swept, c.values.Up), "мВ", true);
  const Formula Ko = Valued(Sym("К", "о", "MaskEdit11"), ValueIf(swept, c.values.Ko));
  const Formula Uc = Valued(Sym("U", "c", "MaskEdit27"), ValueIf(waved, w.values.Uc), "мВ", true);
  const Formula R1 = Valued(Sym("R", "1", "MaskEdit43"), ValueIf(waved, w.values.R1), "кОм", true);
  const Formula Kneg = Valued(Sym("K", "−"), ValueIf(waved, w.working.negativeGain));
  const Formula Kpos = Valued(Sym("K", "+"), ValueIf(waved, w.working.positiveGain));
  const Formula Uin = Sym("U", "вх", "Series9");
  const Formula u = Sym("u", "", "Series20");
  const Formula twoR = Num(20, "кОм");
  const Formula exponential = Implicit({Num(0.1, "мкВ"), Fn("exp", Implicit({Num(2), Ko, Uin}))});

  // Without a crossing within the sweep the curve never leaves the exponential.
  const int characteristicBranch = swept && !c.working.crosses ? 0 : -1;

  std::vector<FormulaLine> lines = {
      {.quantity = Sym("X", "end"),
       .expression = Up / Ko,
       .result = ResultIf(swept, c.working.sweepEndVolts * 1000, "мВ")},
      {.quantity = Call(Sym("U", "вых"), Uin),
       .expression = Rule(
           {exponential, Relation(Uin, "≥", exponential), Uin, Relation(Uin, "<", exponential)},
           characteristicBranch),
       .curve = "Series9"},
  };
  if (swept && c.working.crosses) {
    lines.push_back({.quantity = Sym("U", "вх.пер"),
                     .expression = Rule({Uin, Relation(Uin, "<", exponential)}, 0),
                     .result = FormulaResult{c.working.crossingMicrovolts, "мкВ"}});
  }
  const std::vector<FormulaLine> waveformLines = {
      {.quantity = Call(u, Sym("t")),
       .expression =
           Implicit({Uc, Fn("sin", Implicit({Num(2), Sym("π"), Num(1, "кГц"), Sym("t")}))}),
       .curve = "Series20"},
      {.quantity = Sym("K", "−"),
       .expression = Num(2) - twoR / R1,
       .result = ResultIf(waved, w.working.negativeGain, "")},
      {.quantity = Sym("K", "+"),
       .expression = -(twoR / R1),
       .result = ResultIf(waved, w.working.positiveGain, "")},
      {.quantity = Call(Sym("U", "вых"), Sym("t")),
       .expression = Rule({Implicit({Kpos, u}), Relation(u, "≥", Num(0)), Implicit({Kneg, u}),
                           Relation(u, "<", Num(0))},
                          -1),
       .curve = "Series21"},
  };
  lines.insert(lines.end(), waveformLines.begin(), waveformLines.end());
  return PagePanel(std::move(lines), record);
}
