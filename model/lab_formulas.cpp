#include "lab_formulas.h"

#include <algorithm>
#include <memory>

#include "formula_text.h"

namespace {

// The tree with the values of the hidden fields' symbols taken out, so that they show by name.
Formula WithoutHiddenValues(const Formula& formula, const Lesson& lesson) {
  const FormulaNode& node = formula.Node();
  FormulaNode copy = node;
  if (node.kind == FormulaKind::Symbol && lesson.IsHidden(node.source)) copy.value.reset();
  for (Formula& operand : copy.operands) operand = WithoutHiddenValues(operand, lesson);
  return Formula(std::make_shared<const FormulaNode>(std::move(copy)));
}

// Symbols only, for a quantity a question asks for.
Formula WithoutValues(const Formula& formula) {
  FormulaNode copy = formula.Node();
  if (copy.kind == FormulaKind::Symbol) copy.value.reset();
  for (Formula& operand : copy.operands) operand = WithoutValues(operand);
  return Formula(std::make_shared<const FormulaNode>(std::move(copy)));
}

bool Mentions(const Formula& formula, const std::string& symbol) {
  const FormulaNode& node = formula.Node();
  if (node.kind == FormulaKind::Symbol && node.name + node.subscript == symbol) return true;
  return std::any_of(node.operands.begin(), node.operands.end(),
                     [&](const Formula& operand) { return Mentions(operand, symbol); });
}

// A line that answers a question: the asked quantity's own, or one whose values would give it.
bool GivesAnAnswer(const Lesson& lesson, std::string_view sheet, const FormulaLine& line) {
  const std::string quantity = FormulaPlainText(line.quantity, FormulaForm::Symbols);
  return std::any_of(lesson.tasks.begin(), lesson.tasks.end(), [&](const LessonTask& task) {
    return task.kind == LessonTask::Kind::question && task.page == sheet &&
           (task.symbol == quantity || Mentions(line.expression, task.symbol));
  });
}

// While a lesson is open as a student's, the panel gives away neither a hidden field's value nor
// the answer to a question: a hidden field's symbol shows by its name, and a line that would
// answer a question shows its symbols only.
FormulaPanel ForStudent(const Lab& lab, std::string_view sheet, FormulaPanel panel) {
  const LessonSession* session = lab.CurrentLesson();
  if (!session) return panel;
  const Lesson& lesson = session->Progress().Of();
  for (FormulaLine& line : panel.lines) {
    if (GivesAnAnswer(lesson, sheet, line)) {
      line.expression = WithoutValues(line.expression);
      line.result.reset();
    } else if (!lesson.hidden.empty()) {
      line.expression = WithoutHiddenValues(line.expression, lesson);
    }
  }
  return panel;
}

}  // namespace

FormulaPanel CurrentPageFormulas(const Lab& lab) {
  const CircuitPage* page = lab.PageOn(lab.CurrentPage());
  return page ? ForStudent(lab, lab.CurrentPage(), page->Formulas()) : FormulaPanel{};
}

FormulaPanel WaveformWindowFormulas(const Lab& lab, std::string_view window) {
  for (const WaveformWindowDescription& description : WaveformWindows()) {
    if (description.name != window) continue;
    const CircuitPage* page = lab.PageOn(description.page);
    if (!page) return {};
    FormulaPanel panel = ForStudent(lab, description.page, page->Formulas());
    const Plot& chart = lab.Controls().GetPlot(description.pageChart);
    std::erase_if(panel.lines, [&chart](const FormulaLine& line) {
      const auto& series = chart.AllSeries();
      return std::none_of(series.begin(), series.end(),
                          [&line](const auto& s) { return s->Name() == line.curve; });
    });
    return panel;
  }
  return {};
}
