#include "page_lesson_menu.h"

#include <QContextMenuEvent>

#include "chart.h"
#include "main_window.h"
#include "page_control.h"
#include "pages/page_table.h"
#include "teacher_dialog.h"

PageLessonMenu::PageLessonMenu(MainWindow& window) : QObject(&window), window_(window) {
  for (const PageEntry& page : CircuitPages())
    window.Registry().Get<TabSheet>(QString::fromUtf8(page.sheet))->installEventFilter(this);
}

bool PageLessonMenu::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::ContextMenu) return false;
  auto* sheet = qobject_cast<TabSheet*>(watched);
  if (!sheet) return false;
  const auto* request = static_cast<QContextMenuEvent*>(event);
  // A chart that left a right click to its page keeps it: its menu comes from the click itself.
  for (QWidget* under = sheet->childAt(request->pos()); under && under != sheet;
       under = under->parentWidget()) {
    if (qobject_cast<Chart*>(under)) return false;
  }
  delete menu_;
  menu_ = new QMenu(sheet);
  menu_->setObjectName("pageMenu");
  QMenu* lesson = menu_->addMenu(QString::fromUtf8("Урок"));
  lesson->setObjectName("lessonMenu");
  QAction* create = lesson->addAction(QString::fromUtf8("Создать…"));
  create->setObjectName("createLesson");
  const std::string name = sheet->objectName().toStdString();
  connect(create, &QAction::triggered, this, [this, name] { CreateLesson(name); });
  menu_->popup(request->globalPos());
  return true;
}

void PageLessonMenu::CreateLesson(const std::string& sheet) {
  TeacherDialog dialog(&window_, window_.Model(), sheet);
  dialog.exec();
}
