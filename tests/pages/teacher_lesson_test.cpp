#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFile>
#include <QFileDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "base64url.h"
#include "dialog_answers.h"
#include "lesson_window.h"
#include "page_fixture.h"
#include "page_lesson_menu.h"
#include "teacher_dialog.h"

// A teacher writes a lesson in the program: «Урок → Создать…» in the page's own menu, the title
// typed, fields picked to hide, the lesson saved through the real file dialog, its link copied,
// and a preview as the student will see it.
namespace {

class TeacherLessonTest : public PageTest {
 protected:
  // A right click on the page's background, beside the schematic.
  QMenu* OpenPageMenu() {
    auto* sheet = Main().Registry().Get<TabSheet>("TabSheet2");
    const QPoint spot(10, sheet->height() - 10);
    EXPECT_EQ(sheet->childAt(spot), nullptr);
    QContextMenuEvent request(QContextMenuEvent::Mouse, spot, sheet->mapToGlobal(spot));
    QApplication::sendEvent(sheet, &request);
    auto* menus = Main().findChild<PageLessonMenu*>();
    return menus ? menus->Menu() : nullptr;
  }

  QTemporaryDir folder_;
};

TEST_F(TeacherLessonTest, APageMenuWritesALessonThatSavesCopiesAsALinkAndPreviews) {
  QMenu* menu = OpenPageMenu();
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->isVisible());
  auto* lesson = menu->findChild<QMenu*>("lessonMenu");
  ASSERT_NE(lesson, nullptr);
  EXPECT_EQ(lesson->title(), QString::fromUtf8("Урок"));
  QAction* create = lesson->findChild<QAction*>("createLesson");
  ASSERT_NE(create, nullptr);
  EXPECT_EQ(create->text(), QString::fromUtf8("Создать…"));

  const QString path = folder_.filePath("урок.oal");
  QString link;
  const DialogAnswer answer = AnswerNext<TeacherDialog>([&](TeacherDialog& dialog) {
    auto* title = dialog.findChild<QLineEdit*>("lessonTitleField");
    title->setFocus();
    QTest::keyClicks(title, "<b>R</b>");
    auto* lock = dialog.findChild<QCheckBox*>("lock_MaskEdit20");
    EXPECT_FALSE(lock->isEnabled());
    for (const char* box : {"hide_MaskEdit17", "hide_MaskEdit20", "lock_MaskEdit20"}) {
      auto* check = dialog.findChild<QCheckBox*>(box);
      EXPECT_TRUE(check->isEnabled()) << box;
      check->setFocus();
      QTest::keyClick(check, Qt::Key_Space);
    }
    {
      const DialogAnswer save =
          AnswerNext<QFileDialog>([&](QFileDialog& files) { AcceptWithPath(files, path); });
      QTest::mouseClick(dialog.findChild<QPushButton*>("save"), Qt::LeftButton);
      EXPECT_TRUE(save.Answered());
    }
    QTest::mouseClick(dialog.findChild<QPushButton*>("copyLink"), Qt::LeftButton);
    link = QGuiApplication::clipboard()->text();
    QTest::mouseClick(dialog.findChild<QPushButton*>("preview"), Qt::LeftButton);
  });
  create->trigger();
  menu->hide();
  ASSERT_TRUE(answer.Answered());

  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray saved = file.readAll();
  EXPECT_TRUE(saved.contains("lesson = \"<b>R</b>\"\n")) << saved.toStdString();
  EXPECT_TRUE(saved.contains("hide = MaskEdit17\n"));
  EXPECT_TRUE(saved.contains("hide = MaskEdit20 locked\n"));
  ASSERT_TRUE(link.startsWith("#lesson="));
  EXPECT_EQ(DecodeBase64Url(link.mid(8).toStdString()), saved.toStdString());

  ASSERT_NE(windows_.lab->CurrentLesson(), nullptr);
  EXPECT_TRUE(windows_.lessonWindow->isVisible());
  EXPECT_EQ(windows_.lessonWindow->findChild<QLabel*>("lessonTitle")->text(), "<b>R</b>");
  EXPECT_EQ(Text("MaskEdit17"), "?");
  EXPECT_FALSE(Main().Registry().Get<UpDown>("UpDown5")->isEnabled());
}

TEST_F(TeacherLessonTest, AChartKeepsItsOwnRightClick) {
  OpenPageMenu();
  Chart* chart = Main().Registry().Get<Chart>("Chart11");
  QContextMenuEvent request(QContextMenuEvent::Mouse, chart->rect().center(),
                            chart->mapToGlobal(chart->rect().center()));
  QMenu* before = Main().findChild<PageLessonMenu*>()->Menu();
  before->hide();
  QApplication::sendEvent(chart, &request);
  EXPECT_EQ(Main().findChild<PageLessonMenu*>()->Menu(), before);
  EXPECT_FALSE(before->isVisible());
}

}  // namespace
