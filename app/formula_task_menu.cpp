#include "formula_task_menu.h"

#include <QContextMenuEvent>
#include <QKeyEvent>

#include "formula_line_view.h"
#include "formula_text.h"
#include "formulas_window.h"
#include "teacher_window.h"

namespace {

FormulaLineView* LineAt(QWidget* under, QWidget& window) {
  for (; under && under != &window; under = under->parentWidget()) {
    if (auto* line = qobject_cast<FormulaLineView*>(under)) return line;
  }
  return nullptr;
}

}  // namespace

FormulaTaskMenu::FormulaTaskMenu(FormulasWindow& formulas, TeacherWindow& teacher)
    : QObject(&formulas), formulas_(formulas), teacher_(teacher) {
  // A line leaves a menu request it does not take to the window it stands in.
  formulas.installEventFilter(this);
}

bool FormulaTaskMenu::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &formulas_) return false;
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool menuKey = key->key() == Qt::Key_Menu ||
                         (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier);
    FormulaLineView* line = LineAt(formulas_.focusWidget(), formulas_);
    return menuKey && line && Open(*line, line->mapToGlobal(QPoint(0, line->height())));
  }
  if (event->type() != QEvent::ContextMenu) return false;
  const auto* request = static_cast<QContextMenuEvent*>(event);
  const bool keyboard = request->reason() == QContextMenuEvent::Keyboard;
  FormulaLineView* line =
      LineAt(keyboard ? formulas_.focusWidget() : formulas_.childAt(request->pos()), formulas_);
  if (!line) return false;
  return Open(*line,
              keyboard ? line->mapToGlobal(QPoint(0, line->height())) : request->globalPos());
}

bool FormulaTaskMenu::Open(FormulaLineView& line, QPoint where) {
  if (!line.Line().curve.empty()) return false;
  const std::string symbol = FormulaPlainText(line.Line().quantity, FormulaForm::Symbols);
  if (!teacher_.OffersQuantity(symbol)) return false;
  delete menu_;
  menu_ = new QMenu(&line);
  menu_->setObjectName("formulaTaskMenu");
  QAction* task = menu_->addAction(QString::fromStdString(teacher_.Words().taskFromFormula));
  task->setObjectName("taskFromFormula");
  connect(task, &QAction::triggered, &teacher_,
          [this, symbol] { teacher_.ChooseQuantity(symbol); });
  menu_->popup(where);
  return true;
}
