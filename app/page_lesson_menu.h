#pragma once

#include <QMenu>
#include <QObject>

class MainWindow;

// The page's own context menu, on its background, pictures and labels (a chart and a field have
// menus of their own): «Урок → Создать…» opens the teacher's dialog for that page.
class PageLessonMenu : public QObject {
  Q_OBJECT

 public:
  explicit PageLessonMenu(MainWindow& window);

  // The menu last opened, for the tests; null before.
  QMenu* Menu() const { return menu_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateLesson(const std::string& sheet);

  MainWindow& window_;
  QMenu* menu_ = nullptr;
};
