#include "fault_explanation.h"

namespace {

struct Explanation {
  std::string_view standardText;
  std::string_view line;
};

constexpr Explanation kExplanations[] = {
    {"Floating point division by zero",
     "Деление на ноль: при таких значениях параметров расчёт прерван."},
    {"Floating point overflow", "Переполнение: число слишком велико, расчёт прерван."},
    {"Invalid floating point operation",
     "Недопустимая операция (например, логарифм или корень отрицательного числа): расчёт прерван."},
};

}  // namespace

std::string_view FaultExplanation(std::string_view standardText) {
  for (const Explanation& explanation : kExplanations) {
    if (explanation.standardText == standardText) return explanation.line;
  }
  return {};
}

FaultMessage DescribeFault(std::string_view standardText) {
  const std::string_view explanation = FaultExplanation(standardText);
  if (explanation.empty()) return {kErrorTitle, standardText, {}};
  return {kErrorTitle, explanation, standardText};
}
