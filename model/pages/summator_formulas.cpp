#include "summator_formulas.h"

#include "page_formulas.h"

namespace {

// The operations whose faults the routine can raise.
constexpr FaultOperation kFaultOperations[] = {
    {"Floating point overflow", "F·1000 при F вне пределов чисел"},
};

}  // namespace

FormulaPanel SummatorFormulas(const RoutineRecord<SummatorRun>& record) {
  const SummatorRun* run = record.Completed();
  const bool known = run != nullptr;
  const SummatorValues in = known ? run->values : SummatorValues{};
  const SummatorWorking out = known ? run->working : SummatorWorking{};

  const Formula R = Valued(Sym("R", "", "MaskEdit17"), ValueIf(known, in.R), "кОм");
  const Formula R1 = Valued(Sym("R", "1", "MaskEdit18"), ValueIf(known, in.R1), "кОм");
  const Formula R2 = Valued(Sym("R", "2", "MaskEdit19"), ValueIf(known, in.R2), "кОм");
  const Formula Uc1 = Valued(Sym("U", "c1", "MaskEdit20"), ValueIf(known, in.Uc1), "мВ");
  const Formula Uc2 = Valued(Sym("U", "c2", "MaskEdit21"), ValueIf(known, in.Uc2), "мВ");
  const Formula F = Valued(Sym("F", "", "MaskEdit22"), ValueIf(known, in.F), "кГц", true);
  const Formula A = Valued(Sym("A"), ValueIf(known, out.amplitude), "мВ");
  const Formula amplitudeWithUnit = Valued(A, ValueIf(known, out.amplitude), "мВ", true);
  const Formula G = Valued(Sym("G"), ValueIf(known, out.gain));
  const Formula unityGainFrequency = Num(kSummatorGainBandwidthHz / 1e6, "МГц");
  const Formula t = Sym("t", "", "Series12");
  const Formula f = Sym("f", "", "Series13");
  const Formula Uout = Sym("U", "вых");

  const Formula inputSum = Uc1 + Uc2;
  // Inputs that add to zero leave the gain at 1: the rule shows itself only then.
  const bool sumIsZero = known && in.Uc1 + in.Uc2 == 0;
  const auto gainRule = [&](int holding) {
    return Rule(
        {A / inputSum, Relation(inputSum, "≠", Num(0)), Num(1), Relation(inputSum, "=", Num(0))},
        holding);
  };
  const Formula gain = sumIsZero ? gainRule(1) : A / inputSum;
  const Formula phase = Implicit({Num(2), Sym("π"), F, t});
  const Formula relativeFrequency = f * G / unityGainFrequency;

  std::vector<FormulaLine> lines = {
      {.quantity = Sym("A"),
       .expression = (Uc1 / R1 + Uc2 / R2) * R,
       .result = ResultIf(known, out.amplitude, "мВ")},
      {.quantity = Sym("G"),
       .expression = gain,
       .result = ResultIf(known, out.gain, ""),
       .general = gainRule(-1)},
      {.quantity = Sym("f", "ср"),
       .expression = unityGainFrequency / G,
       .result = ResultIf(known, out.cornerHz / 1e6, "МГц")},
      {.quantity = Call(Uout, t),
       .expression = -Implicit({amplitudeWithUnit, Fn("sin", phase)}),
       .curve = "Series12"},
      {.quantity = Call(Uout, f),
       .expression = amplitudeWithUnit / Sqrt(Pow(relativeFrequency, Num(2)) + Num(1)),
       .curve = "Series13"},
  };
  return PagePanel(std::move(lines), record, kFaultOperations);
}
