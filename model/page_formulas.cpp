#include "page_formulas.h"

#include <string>

#include "fault_explanation.h"
#include "formula_number.h"
#include "formula_text.h"

namespace {

// The symbol a line gives the field, so the note names it as the formulas do.
std::string SymbolOf(const Formula& formula, const std::string& field) {
  const FormulaNode& node = formula.Node();
  if (node.kind == FormulaKind::Symbol && node.source == field)
    return FormulaPlainText(formula, FormulaForm::Symbols);
  for (const Formula& operand : node.operands)
    if (std::string symbol = SymbolOf(operand, field); !symbol.empty()) return symbol;
  return {};
}

std::string RefusalNote(const std::vector<FormulaLine>& lines, const RoutineOutcome& outcome) {
  std::string symbol;
  for (const FormulaLine& line : lines) {
    if (symbol.empty()) symbol = SymbolOf(line.expression, outcome.refusedField);
  }
  const std::string& named = symbol.empty() ? outcome.refusedField : symbol;
  return "Расчёт не выполнен: " + named + " — " + outcome.refusal;
}

std::string FaultNote(const std::string& fault, std::span<const FaultOperation> operations) {
  std::string note(DescribeFault(fault).text);
  for (const FaultOperation& known : operations)
    if (known.fault == fault) note += " Операция: " + std::string(known.operation) + ".";
  return note;
}

}  // namespace

Formula ValuedForPeople(const Formula& symbol, bool known, double value, const char* unit) {
  const FormulaResult shown = ForPeople({value, unit});
  return Valued(symbol, ValueIf(known, shown.value), shown.unit, true);
}

FormulaPanel PagePanel(std::vector<FormulaLine> lines, bool ran, bool completed,
                       const RoutineOutcome& outcome, std::span<const FaultOperation> operations) {
  FormulaPanel panel;
  if (ran && !completed) {
    if (!outcome.fault.empty())
      panel.note = FaultNote(outcome.fault, operations);
    else if (!outcome.refusedField.empty())
      panel.note = RefusalNote(lines, outcome);
  }
  panel.lines = std::move(lines);
  return panel;
}
