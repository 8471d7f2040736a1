#pragma once

#include <QMenu>
#include <QObject>

class MainWindow;
class TeacherWindow;

// The page's own context menu, on its background, pictures and labels (a chart and a field have
// menus of their own): «Урок → Создать…» opens the teacher's mode on a new lesson, «Урок →
// Изменить…» on the lesson open.
class PageLessonMenu : public QObject {
  Q_OBJECT

 public:
  PageLessonMenu(MainWindow& window, TeacherWindow& teacher);

  // The menu last opened, for the tests; null before.
  QMenu* Menu() const { return menu_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  MainWindow& window_;
  TeacherWindow& teacher_;
  QMenu* menu_ = nullptr;
};
