#pragma once

#include <QMenu>
#include <QObject>
#include <QPointer>

class FormulaLineView;
class FormulasWindow;
class TeacherWindow;

// While the teacher's mode is open, a right click or the Menu key on a line of «Формулы» offers
// «Задание по этой величине…», which chooses that quantity for the next goal or question.
class FormulaTaskMenu : public QObject {
  Q_OBJECT

 public:
  FormulaTaskMenu(FormulasWindow& formulas, TeacherWindow& teacher);

  // The menu last opened, for the tests; null before.
  QMenu* Menu() const { return menu_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool Open(FormulaLineView& line, QPoint where);

  FormulasWindow& formulas_;
  TeacherWindow& teacher_;
  QPointer<QMenu> menu_;
};
