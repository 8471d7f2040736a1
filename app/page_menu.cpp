#include "page_menu.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <functional>

#include "chart.h"
#include "formulas_window.h"
#include "lesson_draft.h"
#include "main_window.h"
#include "main_window_files.h"
#include "page_control.h"
#include "page_menu_entries.h"
#include "teacher_window.h"

namespace {

QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

bool IsMenuKey(const QKeyEvent& key) {
  return key.key() == Qt::Key_Menu ||
         (key.key() == Qt::Key_F10 && key.modifiers() == Qt::ShiftModifier);
}

// A chart that left a right click to its page keeps it: its menu comes from the click itself.
bool OverChart(QWidget* under, QWidget& page) {
  for (; under && under != &page; under = under->parentWidget()) {
    if (qobject_cast<Chart*>(under)) return true;
  }
  return false;
}

}  // namespace

PageMenu::PageMenu(MainWindow& window, FormulasWindow& formulas, TeacherWindow& teacher)
    : QObject(&window),
      window_(window),
      formulas_(formulas),
      teacher_(teacher),
      tabs_(window.Tabs()) {
  // The tabs and every page inside them leave a menu request they do not take to the control.
  window.Tabs()->installEventFilter(this);
}

bool PageMenu::eventFilter(QObject* watched, QEvent* event) {
  const bool asks = event->type() == QEvent::KeyPress || event->type() == QEvent::ContextMenu;
  if (!asks || watched != tabs_) return false;
  PageControl* tabs = window_.Tabs();
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (!IsMenuKey(*key)) return false;
    menuKeyPressed_ = key->key() == Qt::Key_Menu;
    Open(UnderFocus());
    return true;
  }
  if (event->type() != QEvent::ContextMenu) return false;
  const auto* request = static_cast<QContextMenuEvent*>(event);
  if (request->reason() == QContextMenuEvent::Keyboard) {
    // The Menu key's own request after its key press, which opened the menu already.
    if (!std::exchange(menuKeyPressed_, false)) Open(UnderFocus());
    return true;
  }
  if (OverChart(tabs->childAt(request->pos()), *tabs)) return false;
  Open(request->globalPos());
  return true;
}

// Below the control that has the focus, as a menu opened by a key stands.
QPoint PageMenu::UnderFocus() const {
  PageControl* tabs = window_.Tabs();
  QWidget* focus = QApplication::focusWidget();
  // The tabs have the focus on their current tab.
  if (focus == tabs) {
    const QRect tab = tabs->TabRect(tabs->ActivePage());
    return tabs->mapToGlobal(QPoint(tab.left(), tab.bottom() + 1));
  }
  if (!focus || focus->window() != &window_) focus = tabs->ActivePage();
  return focus->mapToGlobal(QPoint(0, focus->height()));
}

void PageMenu::Open(QPoint where) {
  delete menu_;
  menu_ = new QMenu(window_.Tabs()->ActivePage());
  menu_->setObjectName("pageMenu");
  for (const PageMenuRow& row : PageMenuRows(ChartShell::Desktop)) {
    std::function<void()> run = RunOf(row.name);
    if (!run) continue;
    if (row.separatorBefore) menu_->addSeparator();
    QAction* action = menu_->addAction(Text(row.caption));
    action->setObjectName(Text(row.name));
    connect(action, &QAction::triggered, this, std::move(run));
  }
  const TeacherPanel words = DescribeTeacherPanel(LessonDraft(LessonNames{}), window_.Model());
  menu_->addSeparator();
  QMenu* lesson = menu_->addMenu(Text(words.lessonMenu));
  lesson->setObjectName("lessonMenu");
  QAction* create = lesson->addAction(Text(words.createLesson));
  create->setObjectName("createLesson");
  connect(create, &QAction::triggered, &teacher_, &TeacherWindow::Create);
  QAction* edit = lesson->addAction(Text(words.editLesson));
  edit->setObjectName("editLesson");
  edit->setEnabled(window_.Model().CurrentLesson() != nullptr);
  connect(edit, &QAction::triggered, &teacher_, &TeacherWindow::EditOpenLesson);
  menu_->popup(where);
}

std::function<void()> PageMenu::RunOf(std::string_view entry) {
  MainWindowFiles& files = FilesOf(window_);
  const std::pair<std::string_view, std::function<void()>> runs[] = {
      {"saveSetup", [&files] { files.AskAndSave(); }},
      {"openSetup", [&files] { files.AskAndOpen(); }},
      {"savePage", [&files] { files.AskAndSavePage(); }},
      {"printPage", [&files] { files.PrintCurrentPage(); }},
      {"savePageWithFormulas", [this] { formulas_.SavePageWithFormulas(); }},
      {"printPageWithFormulas", [this] { formulas_.PrintPageWithFormulas(); }},
      {"formulas", [this] { formulas_.Open(); }},
  };
  for (const auto& [name, run] : runs) {
    if (name == entry) return run;
  }
  return {};
}
