#pragma once

#include <QMenu>
#include <QObject>
#include <QPointer>
#include <functional>
#include <string_view>

class FormulasWindow;
class MainWindow;
class TeacherWindow;

// The page's own menu, on its background, pictures, labels, spinners and tabs (a chart and a
// field have menus of their own), by a right click or by the Menu key and Shift+F10: the desktop's
// rows of the page menu table, then «Урок → Создать…» for a new lesson and «Урок → Изменить…» for
// the lesson open.
class PageMenu : public QObject {
  Q_OBJECT

 public:
  PageMenu(MainWindow& window, FormulasWindow& formulas, TeacherWindow& teacher);

  // The menu last opened, for the tests; null before.
  QMenu* Menu() const { return menu_; }
  // Opens the menu of the current page at a place on the screen.
  void Open(QPoint where);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // What an entry does here; empty for an entry this shell has no way to do.
  std::function<void()> RunOf(std::string_view entry);
  QPoint UnderFocus() const;

  MainWindow& window_;
  FormulasWindow& formulas_;
  TeacherWindow& teacher_;
  // The watched tabs, only to be told apart: while the window and they are destroyed, their
  // bases still send events here.
  const QObject* tabs_;
  QPointer<QMenu> menu_;
  bool menuKeyPressed_ = false;
};
