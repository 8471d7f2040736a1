#include "page_menu.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QPrintDialog>
#include <QTemporaryDir>
#include <QTest>

#include "dialog_answers.h"
#include "formulas_window.h"
#include "page_fixture.h"
#include "page_menu_entries.h"
#include "pages/page_table.h"
#include "teacher_window.h"

// The page's one menu, opened as a person opens it (a right click beside the controls, the Menu
// key or Shift+F10 on a spinner or on the tabs), holds the desktop's rows of the page menu table
// in order and ends with «Урок».
namespace {

QString Words(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

class PageMenuTest : public PageTest {
 protected:
  PageMenu& Menus() { return *Main().findChild<PageMenu*>(); }
  TabSheet& Sheet(const char* name) { return *Main().Registry().Get<TabSheet>(name); }

  QMenu* RightClick(TabSheet& sheet) {
    Main().Tabs()->SetActivePage(&sheet);
    const QPoint spot = Background(sheet);
    EXPECT_FALSE(spot.isNull()) << sheet.objectName().toStdString();
    RightClickThroughWindow(sheet, spot);
    return Menus().Menu();
  }

  // The menu as a person reads it: each entry's name and caption, "-" for a separator.
  static std::vector<std::pair<QString, QString>> Read(const QMenu& menu) {
    std::vector<std::pair<QString, QString>> read;
    for (QAction* action : menu.actions()) {
      if (action->isSeparator()) {
        read.emplace_back("-", "");
      } else if (action->menu()) {
        read.emplace_back(action->menu()->objectName(), action->text());
      } else {
        read.emplace_back(action->objectName(), action->text());
      }
    }
    return read;
  }

  // The desktop's rows of the table, then «Урок» after a separator.
  static std::vector<std::pair<QString, QString>> Expected() {
    std::vector<std::pair<QString, QString>> expected;
    for (const PageMenuRow& row : PageMenuRows(ChartShell::Desktop)) {
      if (row.separatorBefore) expected.emplace_back("-", "");
      expected.emplace_back(Words(row.name), Words(row.caption));
    }
    expected.emplace_back("-", "");
    expected.emplace_back("lessonMenu", QString::fromUtf8("Урок"));
    return expected;
  }

  static void ExpectLessonEntries(const QMenu& menu, bool lessonOpen) {
    auto* lesson = menu.findChild<QMenu*>("lessonMenu");
    ASSERT_NE(lesson, nullptr);
    ASSERT_EQ(lesson->actions().size(), 2);
    EXPECT_EQ(lesson->actions()[0]->objectName(), "createLesson");
    EXPECT_EQ(lesson->actions()[0]->text(), QString::fromUtf8("Создать…"));
    EXPECT_EQ(lesson->actions()[1]->objectName(), "editLesson");
    EXPECT_EQ(lesson->actions()[1]->text(), QString::fromUtf8("Изменить…"));
    EXPECT_EQ(lesson->actions()[1]->isEnabled(), lessonOpen);
  }

  QTemporaryDir folder_;
};

TEST_F(PageMenuTest, ARightClickBesideTheControlsOfEveryPageOpensTheTablesMenu) {
  for (const PageEntry& page : CircuitPages()) {
    QMenu* menu = RightClick(Sheet(page.sheet));
    ASSERT_NE(menu, nullptr) << page.sheet;
    EXPECT_TRUE(menu->isVisible()) << page.sheet;
    EXPECT_EQ(Read(*menu), Expected()) << page.sheet;
    ExpectLessonEntries(*menu, false);
    menu->hide();
  }
}

TEST_F(PageMenuTest, TheMenuKeyAndShiftF10OnASpinnerOrTheTabsOpenIt) {
  struct Case {
    QWidget* focus;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
  };
  QWidget* spinner = Main().Registry().Get<QWidget>("UpDown5");
  QWidget* tabs = Main().Tabs();
  const Case cases[] = {{spinner, Qt::Key_Menu, Qt::NoModifier},
                        {spinner, Qt::Key_F10, Qt::ShiftModifier},
                        {tabs, Qt::Key_Menu, Qt::NoModifier},
                        {tabs, Qt::Key_F10, Qt::ShiftModifier}};
  for (const Case& one : cases) {
    Main().activateWindow();
    one.focus->setFocus(Qt::TabFocusReason);
    QTest::keyClick(one.focus, one.key, one.modifiers);
    QCoreApplication::processEvents();
    auto* shown = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(shown, nullptr) << one.focus->objectName().toStdString() << ' ' << one.key;
    EXPECT_EQ(shown, Menus().Menu());
    EXPECT_EQ(Read(*shown), Expected());
    // Below the control that has the focus (on the tabs, the current tab), moved sideways only to
    // stay on the screen.
    const QRect below =
        one.focus == tabs ? Main().Tabs()->TabRect(Main().Tabs()->ActivePage()) : one.focus->rect();
    EXPECT_EQ(shown->pos().y(), one.focus->mapToGlobal(QPoint(0, below.bottom() + 1)).y());
    shown->hide();
  }
}

TEST_F(PageMenuTest, AFieldKeepsItsOwnMenuKey) {
  MaskEdit* field = Main().Registry().Get<MaskEdit>("MaskEdit17");
  Main().activateWindow();
  field->setFocus(Qt::TabFocusReason);
  QTest::keyClick(field, Qt::Key_Menu);
  auto* shown = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->objectName(), "fieldMenu");
  EXPECT_EQ(Menus().Menu(), nullptr);
  shown->hide();
}

TEST_F(PageMenuTest, EditIsOfferedWhileALessonIsOpen) {
  Lesson lesson;
  lesson.title = "R";
  windows_.lab->OpenLesson(lesson);
  QMenu* menu = RightClick(Sheet("TabSheet2"));
  ASSERT_NE(menu, nullptr);
  ExpectLessonEntries(*menu, true);
  menu->hide();
}

// Each entry does what its words say: the setup and the page pictures go through the real file
// dialogs, the formulas open, the lesson's entry opens the teacher's mode.
TEST_F(PageMenuTest, EachEntryDoesWhatItSays) {
  struct Case {
    const char* entry;
    const char* file;  // the name the file dialog is answered with; none for no dialog
  };
  const Case cases[] = {{"saveSetup", "summator.oal"},
                        {"savePage", "page.svg"},
                        {"savePageWithFormulas", "with_formulas.png"}};
  for (const Case& one : cases) {
    const QString path = folder_.filePath(one.file);
    QMenu* menu = RightClick(Sheet("TabSheet2"));
    ASSERT_NE(menu, nullptr);
    const DialogAnswer save =
        AnswerNext<QFileDialog>([&](QFileDialog& files) { AcceptWithPath(files, path); });
    ASSERT_TRUE(ClickMenuEntry(*menu, one.entry)) << one.entry;
    QTRY_VERIFY2(save.Answered(), one.entry);
    QTRY_VERIFY2(QFile::exists(path), one.entry);
    EXPECT_GT(QFile(path).size(), 0) << one.entry;
  }
  const QString printed = folder_.filePath("printed.pdf");
  QMenu* menu = RightClick(Sheet("TabSheet2"));
  const DialogAnswer print =
      AnswerNext<QPrintDialog>([&](QPrintDialog& dialog) { PrintToFileAt(dialog, printed); });
  ASSERT_TRUE(ClickMenuEntry(*menu, "printPage"));
  QTRY_VERIFY(print.Answered());
  QTRY_VERIFY(QFile::exists(printed));

  menu = RightClick(Sheet("TabSheet2"));
  ASSERT_TRUE(ClickMenuEntry(*menu, "formulas"));
  EXPECT_TRUE(windows_.formulasWindow->isVisible());

  menu = RightClick(Sheet("TabSheet2"));
  QTest::mouseClick(
      menu, Qt::LeftButton, {},
      menu->actionGeometry(menu->findChild<QMenu*>("lessonMenu")->menuAction()).center());
  auto* lesson = menu->findChild<QMenu*>("lessonMenu");
  QTRY_VERIFY(lesson->isVisible());
  ASSERT_TRUE(ClickMenuEntry(*lesson, "createLesson"));
  QTRY_VERIFY(windows_.teacherWindow->isVisible());
  EXPECT_NE(windows_.teacherWindow->Draft(), nullptr);
}

}  // namespace
