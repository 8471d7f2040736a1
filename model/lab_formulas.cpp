#include "lab_formulas.h"

#include <algorithm>
#include <memory>
#include <set>

#include "formula_text.h"

namespace {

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

std::string QuantityOf(const FormulaLine& line) {
  return FormulaPlainText(line.quantity, FormulaForm::Symbols);
}

bool Asks(const Lesson& lesson, std::string_view sheet, LessonTask::Kind kind,
          const std::string& quantity) {
  return std::any_of(lesson.tasks.begin(), lesson.tasks.end(), [&](const LessonTask& task) {
    return task.kind == kind && task.page == sheet && task.symbol == quantity;
  });
}

// A line that answers a question: the asked quantity's own, or one whose values would give it.
bool GivesAnAnswer(const Lesson& lesson, std::string_view sheet, const FormulaLine& line) {
  return std::any_of(lesson.tasks.begin(), lesson.tasks.end(), [&](const LessonTask& task) {
    return task.kind == LessonTask::Kind::question && task.page == sheet &&
           (task.symbol == QuantityOf(line) || Mentions(line.expression, task.symbol));
  });
}

// What the student may not see: the hidden fields, and the quantities worked out from them.
class Concealment {
 public:
  Concealment(const Lesson& lesson, std::string_view sheet, const std::vector<FormulaLine>& lines,
              bool pageHidesAField)
      : lesson_(lesson), pageHidesAField_(pageHidesAField) {
    for (const FormulaLine& line : lines) lineQuantities_.insert(QuantityOf(line));
    // A quantity computed from a concealed value is concealed in turn, to the end of the chain,
    // except where a goal asks the student to watch it reach its target.
    for (bool grew = true; grew;) {
      grew = false;
      for (const FormulaLine& line : lines) {
        const std::string quantity = QuantityOf(line);
        if (quantities_.contains(quantity) ||
            Asks(lesson, sheet, LessonTask::Kind::goal, quantity) || !DependsOn(Shape(line)))
          continue;
        quantities_.insert(quantity);
        grew = true;
      }
    }
  }

  bool Conceals(const FormulaLine& line) const { return quantities_.contains(QuantityOf(line)); }

  bool DependsOn(const Formula& formula) const {
    const FormulaNode& node = formula.Node();
    if (node.kind == FormulaKind::Symbol) return Conceals(node);
    return std::any_of(node.operands.begin(), node.operands.end(),
                       [this](const Formula& operand) { return DependsOn(operand); });
  }

  // The line's formula as the student reads it: a rule in its every shape where the values that
  // choose its shape are concealed.
  Formula Shape(const FormulaLine& line) const {
    return line.general && ChoiceConcealed(line.general) ? line.general : line.expression;
  }

  // A rule in the tree whose branch follows from a concealed value.
  bool ChoiceConcealed(const Formula& formula) const {
    const FormulaNode& node = formula.Node();
    if (BranchConcealed(node)) return true;
    return std::any_of(node.operands.begin(), node.operands.end(),
                       [this](const Formula& operand) { return ChoiceConcealed(operand); });
  }

  // A rule whose own conditions read a concealed value.
  bool BranchConcealed(const FormulaNode& node) const {
    if (node.kind != FormulaKind::Rule) return false;
    for (std::size_t i = 1; i < node.operands.size(); i += 2)
      if (DependsOn(node.operands[i])) return true;
    return false;
  }

  // The tree with «?» for every concealed value, and a rule whose branch follows from one
  // shown with every branch.
  Formula Hide(const Formula& formula) const {
    const FormulaNode& node = formula.Node();
    if (node.kind == FormulaKind::Symbol)
      return Conceals(node) && node.value ? Concealed(formula) : formula;
    FormulaNode copy = node;
    for (Formula& operand : copy.operands) operand = Hide(operand);
    if (BranchConcealed(node)) {
      copy.branch = -1;
      copy.concealed = true;
    }
    return Formula(std::make_shared<const FormulaNode>(std::move(copy)));
  }

 private:
  // A working value that no line of the panel works out may come from any field of the page, even
  // one shown against another field, so it is concealed while one of them is hidden.
  bool Conceals(const FormulaNode& symbol) const {
    const std::string name = symbol.name + symbol.subscript;
    const bool untraced =
        (symbol.source.empty() || symbol.worked) && symbol.value && !lineQuantities_.contains(name);
    return lesson_.IsHidden(symbol.source) || quantities_.contains(name) ||
           (pageHidesAField_ && untraced);
  }

  const Lesson& lesson_;
  bool pageHidesAField_;
  std::set<std::string> lineQuantities_;
  std::set<std::string> quantities_;
};

// While a lesson is open as a student's, the panel gives away neither a hidden field's value nor
// the answer to a question.
FormulaPanel ForStudent(const Lab& lab, std::string_view sheet, FormulaPanel panel) {
  const LessonSession* session = lab.CurrentLesson();
  if (!session) return panel;
  const Lesson& lesson = session->Progress().Of();
  const auto& fields = lab.PageOn(std::string(sheet))->Description().fields;
  const bool hides = std::any_of(fields.begin(), fields.end(), [&](const FieldDescription& field) {
    return lesson.IsHidden(field.name);
  });
  return StudentFormulas(lesson, sheet, hides, std::move(panel));
}

}  // namespace

FormulaPanel StudentFormulas(const Lesson& lesson, std::string_view sheet, bool pageHidesAField,
                             FormulaPanel panel) {
  const Concealment concealment(lesson, sheet, panel.lines, pageHidesAField);
  for (FormulaLine& line : panel.lines) {
    line.expression = concealment.Shape(line);
    if (GivesAnAnswer(lesson, sheet, line)) {
      line.expression = WithoutValues(line.expression);
      line.result.reset();
      continue;
    }
    line.expression = concealment.Hide(line.expression);
    if (line.result && concealment.Conceals(line)) line.result = FormulaResult{.concealed = true};
  }
  return panel;
}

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
