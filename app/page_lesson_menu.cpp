#include "page_lesson_menu.h"

#include <QContextMenuEvent>

#include "chart.h"
#include "lesson_draft.h"
#include "main_window.h"
#include "page_control.h"
#include "pages/page_table.h"
#include "teacher_window.h"

PageLessonMenu::PageLessonMenu(MainWindow& window, TeacherWindow& teacher)
    : QObject(&window), window_(window), teacher_(teacher) {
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
  const TeacherPanel words = DescribeTeacherPanel(LessonDraft(LessonNames{}), window_.Model());
  delete menu_;
  menu_ = new QMenu(sheet);
  menu_->setObjectName("pageMenu");
  QMenu* lesson = menu_->addMenu(QString::fromStdString(words.lessonMenu));
  lesson->setObjectName("lessonMenu");
  QAction* create = lesson->addAction(QString::fromStdString(words.createLesson));
  create->setObjectName("createLesson");
  connect(create, &QAction::triggered, &teacher_, &TeacherWindow::Create);
  QAction* edit = lesson->addAction(QString::fromStdString(words.editLesson));
  edit->setObjectName("editLesson");
  edit->setEnabled(window_.Model().CurrentLesson() != nullptr);
  connect(edit, &QAction::triggered, &teacher_, &TeacherWindow::EditOpenLesson);
  menu_->popup(request->globalPos());
  return true;
}
