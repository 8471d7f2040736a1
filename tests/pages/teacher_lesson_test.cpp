#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <variant>

#include "base64url.h"
#include "dialog_answers.h"
#include "formula_line_view.h"
#include "formula_task_menu.h"
#include "formulas_window.h"
#include "hidden_field_mark.h"
#include "lab_setup.h"
#include "lesson_window.h"
#include "page_fixture.h"
#include "page_menu.h"
#include "teacher_window.h"

// A teacher writes a lesson in the program: «Урок → Создать…» in the page's own menu opens the
// teacher's window beside the main window, fields are marked hidden through their own menus by
// keyboard, goals and questions are typed, the lesson is saved through the real file dialog, its
// link copied, previewed as the student sees it; a student then opens the file and does the tasks.
namespace {

QString Accessible(QWidget* widget, QAccessible::Text text) {
  return QAccessible::queryAccessibleInterface(widget)->text(text);
}

class TeacherLessonTest : public PageTest {
 protected:
  // A right click on the page's background, beside the schematic.
  QMenu* OpenPageMenu() {
    auto* sheet = Main().Registry().Get<TabSheet>("TabSheet2");
    const QPoint spot(10, sheet->height() - 10);
    EXPECT_EQ(sheet->childAt(spot), nullptr);
    QContextMenuEvent request(QContextMenuEvent::Mouse, spot, sheet->mapToGlobal(spot));
    QApplication::sendEvent(sheet, &request);
    auto* menus = Main().findChild<PageMenu*>();
    return menus ? menus->Menu() : nullptr;
  }

  // «Урок → ENTRY» of the page's menu.
  void ChooseLessonEntry(const char* entry) {
    QMenu* menu = OpenPageMenu();
    ASSERT_NE(menu, nullptr);
    auto* lesson = menu->findChild<QMenu*>("lessonMenu");
    ASSERT_NE(lesson, nullptr);
    QAction* action = lesson->findChild<QAction*>(entry);
    ASSERT_NE(action, nullptr) << entry;
    ASSERT_TRUE(action->isEnabled()) << entry;
    action->trigger();
    menu->hide();
    QCoreApplication::processEvents();
  }

  TeacherWindow& Teacher() { return *windows_.teacherWindow; }
  template <class Widget>
  Widget* Part(const char* name) {
    auto* part = Teacher().findChild<Widget*>(name);
    EXPECT_NE(part, nullptr) << name;
    return part;
  }
  MaskEdit* Field(const char* name) { return Main().Registry().Get<MaskEdit>(name); }

  // The field's own menu opened by a key from the keyboard, then one of its entries.
  void ChooseFromFieldMenu(const char* field, Qt::Key key, Qt::KeyboardModifiers modifiers,
                           const char* entry) {
    MaskEdit* edit = Field(field);
    Main().activateWindow();
    edit->setFocus(Qt::TabFocusReason);
    QTest::keyClick(edit, key, modifiers);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr) << field;
    EXPECT_TRUE(ClickMenuEntry(*menu, entry)) << field << ' ' << entry;
    QCoreApplication::processEvents();
  }

  void TypeInto(const char* name, const QString& text) {
    auto* field = Part<QLineEdit>(name);
    field->clear();
    field->setFocus();
    // One key a character, as a keyboard of the text's language gives them.
    for (const QChar character : text)
      QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(character), Qt::NoModifier);
  }

  // A changed draft closed, «Не сохранять» answered to «Сохранить урок?».
  void CloseLettingTheDraftGo() {
    const DialogAnswer discard = AnswerNext<QMessageBox>(
        [](QMessageBox& box) { EXPECT_TRUE(PressButtonNamed(box, "discardUnsaved")); });
    Teacher().close();
    EXPECT_TRUE(discard.Answered());
    EXPECT_FALSE(Teacher().isVisible());
  }

  void Press(const char* button) { QTest::mouseClick(Part<QPushButton>(button), Qt::LeftButton); }

  bool Marked(const char* field) {
    HiddenFieldMark* mark = HiddenFieldMark::Of(*Field(field));
    return mark && mark->isVisible();
  }

  QString SaveThroughTheFileDialog(const char* name) {
    const QString path = folder_.filePath(QString::fromUtf8(name));
    const DialogAnswer save =
        AnswerNext<QFileDialog>([&](QFileDialog& files) { AcceptWithPath(files, path); });
    Press("save");
    EXPECT_TRUE(save.Answered());
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return QString::fromUtf8(file.readAll());
  }

  // The file as the strict reader takes it, in a lab of its own.
  Lesson ReadBack(const QString& text) {
    Lab reader;
    LabSetup setup(reader);
    const auto read = ReadSetup(text.toStdString(), setup.Catalogue(), setup.Start());
    EXPECT_TRUE(std::holds_alternative<SetupState>(read)) << std::get<SetupRefusal>(read).message;
    if (!std::holds_alternative<SetupState>(read)) return {};
    EXPECT_TRUE(std::get<SetupState>(read).lesson);
    return std::get<SetupState>(read).lesson.value_or(Lesson{});
  }

  // A lesson on the summator: R hidden, Uc1 hidden and locked, a goal on A after one step of Uc1's
  // spinner, a question on G with a hint.
  void WriteSummatorLesson() {
    Play("click UpDown5 up");
    ChooseLessonEntry("createLesson");
    ASSERT_TRUE(Teacher().isVisible());
    TypeInto("lessonTitleField", "<b>R</b>");
    ChooseFromFieldMenu("MaskEdit17", Qt::Key_Menu, Qt::NoModifier, "hideFromStudent");
    ChooseFromFieldMenu("MaskEdit18", Qt::Key_F10, Qt::ShiftModifier, "hideFromStudent");
    auto* combo = Part<QComboBox>("quantityChoice");
    ASSERT_EQ(combo->currentData().toString(), "A");
    TypeInto("taskTarget", "5");
    TypeInto("taskTolerance", "0,5");
    TypeInto("taskText", "Получите A = 5 мВ");
    Press("addGoal");
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Down);
    ASSERT_EQ(combo->currentData().toString(), "G");
    TypeInto("taskTolerance", "2%");
    TypeInto("taskText", "Каков коэффициент G?");
    Press("addQuestion");
    TypeInto("hintText", "G = R/R1");
    QTest::keyClick(Part<QLineEdit>("hintText"), Qt::Key_Return);
  }

  QTemporaryDir folder_;
};

TEST_F(TeacherLessonTest, ThePageMenuOpensTheTeachersWindowBesideTheMainWindow) {
  const QPoint mainPlace = Main().pos();
  ChooseLessonEntry("createLesson");
  ASSERT_TRUE(Teacher().isVisible());
  EXPECT_EQ(Teacher().windowTitle(), QString::fromUtf8("Создать урок"));
  EXPECT_FALSE(Teacher().isModal());
  EXPECT_EQ(Main().pos(), mainPlace);
  // The offscreen screen is too narrow for both; the placing's table test covers the rest.
  EXPECT_TRUE(Main().screen()->availableGeometry().contains(Teacher().frameGeometry().topLeft()));
  EXPECT_EQ(Part<QPushButton>("preview")->text(), QString::fromUtf8("Просмотреть как ученик"));
  EXPECT_EQ(Part<QPushButton>("save")->text(), QString::fromUtf8("Сохранить…"));
  EXPECT_EQ(Part<QPushButton>("copyLink")->text(), QString::fromUtf8("Скопировать ссылку"));
  EXPECT_EQ(Part<QComboBox>("quantityChoice")->accessibleName(), QString::fromUtf8("Величина"));
  EXPECT_TRUE(Part<QLabel>("hiddenEmpty")->isVisible());
  // No lesson is open, so there is none to change.
  QMenu* menu = OpenPageMenu();
  EXPECT_FALSE(menu->findChild<QAction*>("editLesson")->isEnabled());
  menu->hide();
}

TEST_F(TeacherLessonTest, AFieldsOwnMenuMarksItHiddenOnThePageWithItsValueShown) {
  ChooseLessonEntry("createLesson");
  const QString value = Text("MaskEdit17");
  ChooseFromFieldMenu("MaskEdit17", Qt::Key_Menu, Qt::NoModifier, "hideFromStudent");
  EXPECT_TRUE(Teacher().Draft()->IsHidden("MaskEdit17"));
  EXPECT_TRUE(Marked("MaskEdit17"));
  EXPECT_FALSE(Marked("MaskEdit18"));
  EXPECT_EQ(Text("MaskEdit17"), value);
  EXPECT_TRUE(Accessible(Field("MaskEdit17"), QAccessible::Description)
                  .contains(QString::fromUtf8("скрыто от ученика")));
  EXPECT_FALSE(Part<QLabel>("hiddenEmpty")->isVisible());
  EXPECT_EQ(Part<QLabel>("hiddenWords_MaskEdit17")->text(), QString::fromUtf8("R, кОм"));

  auto* lock = Part<QCheckBox>("lock_MaskEdit17");
  EXPECT_EQ(Accessible(lock, QAccessible::Name), QString::fromUtf8("R, кОм: запереть счётчик"));
  lock->setFocus();
  QTest::keyClick(lock, Qt::Key_Space);
  QTRY_VERIFY(Teacher().Draft()->IsLocked("MaskEdit17"));
  EXPECT_TRUE(Accessible(Field("MaskEdit17"), QAccessible::Description)
                  .contains(QString::fromUtf8("счётчик заперт")));

  // Shift+F10 opens the same menu, which now shows the field again.
  ChooseFromFieldMenu("MaskEdit17", Qt::Key_F10, Qt::ShiftModifier, "showToStudent");
  EXPECT_FALSE(Teacher().Draft()->IsHidden("MaskEdit17"));
  EXPECT_FALSE(Marked("MaskEdit17"));
  EXPECT_FALSE(Accessible(Field("MaskEdit17"), QAccessible::Description)
                   .contains(QString::fromUtf8("скрыто")));

  // Closed, the mode leaves the fields' menus and marks as they were.
  ChooseFromFieldMenu("MaskEdit18", Qt::Key_Menu, Qt::NoModifier, "hideFromStudent");
  CloseLettingTheDraftGo();
  EXPECT_FALSE(Marked("MaskEdit18"));
  MaskEdit* field = Field("MaskEdit18");
  field->setFocus();
  QTest::keyClick(field, Qt::Key_Menu);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->findChild<QAction*>("hideFromStudent"), nullptr);
  menu->hide();
}

TEST_F(TeacherLessonTest, TheChosenQuantitysUnitStandsBesideTargetAndToleranceWhichTakeItsFamily) {
  ChooseLessonEntry("createLesson");
  auto* combo = Part<QComboBox>("quantityChoice");
  ASSERT_EQ(combo->currentData().toString(), "A");
  EXPECT_EQ(Part<QLabel>("taskTargetUnit")->text(), QString::fromUtf8("мВ"));
  EXPECT_EQ(Part<QLabel>("taskToleranceUnit")->text(), QString::fromUtf8("мВ"));
  EXPECT_EQ(Part<QLineEdit>("taskTarget")->accessibleName(), QString::fromUtf8("Цель, в мВ"));
  EXPECT_EQ(Part<QLineEdit>("taskTolerance")->accessibleName(), QString::fromUtf8("Допуск, в мВ"));
  TypeInto("taskTarget", QString::fromUtf8("0,05 В"));
  TypeInto("taskTolerance", QString::fromUtf8("500 мкВ"));
  TypeInto("taskText", QString::fromUtf8("Получите 50 мВ"));
  Press("addGoal");
  ASSERT_EQ(Teacher().Draft()->Of().tasks.size(), 1u);
  EXPECT_EQ(Teacher().Draft()->Of().tasks[0].target, 50);
  EXPECT_EQ(Teacher().Draft()->Of().tasks[0].tolerance, (LessonTolerance{0.5, false}));
  TypeInto("taskTarget", QString::fromUtf8("5 А"));
  TypeInto("taskTolerance", "1");
  TypeInto("taskText", QString::fromUtf8("Ток"));
  Press("addGoal");
  EXPECT_EQ(Part<QLabel>("refusalTarget")->text(),
            QString::fromUtf8("«А» не единица этой величины: введите число в мВ или в мкВ, В, "
                              "например 12,5 мВ"));
  combo->setFocus();
  QTest::keyClick(combo, Qt::Key_Down);
  ASSERT_EQ(combo->currentData().toString(), "G");
  EXPECT_EQ(Part<QLabel>("taskTargetUnit")->text(), QString());
  EXPECT_EQ(Part<QLineEdit>("taskTarget")->accessibleName(), QString::fromUtf8("Цель"));
}

TEST_F(TeacherLessonTest, ARefusedPartIsToldBesideItsFieldInTheReadersWords) {
  ChooseLessonEntry("createLesson");
  TypeInto("taskTarget", "5");
  TypeInto("taskTolerance", "много");
  TypeInto("taskText", "Получите 5 мВ");
  Press("addGoal");
  EXPECT_TRUE(Teacher().Draft()->Of().tasks.empty());
  auto* refusal = Part<QLabel>("refusalTolerance");
  EXPECT_TRUE(refusal->isVisible());
  const QString reason =
      QString::fromUtf8("допуск должен быть неотрицательным числом, как 0.1 или 2%");
  EXPECT_EQ(refusal->text(), reason);
  EXPECT_EQ(Accessible(Part<QLineEdit>("taskTolerance"), QAccessible::Description), reason);
  EXPECT_FALSE(Part<QLabel>("refusalTarget")->isVisible());
  TypeInto("taskTolerance", "0,5");
  Press("addGoal");
  EXPECT_FALSE(refusal->isVisible());
  ASSERT_EQ(Teacher().Draft()->Of().tasks.size(), 1u);
  EXPECT_EQ(Teacher().Draft()->Of().tasks[0].tolerance, (LessonTolerance{0.5, false}));
  auto* tasks = Part<QTableWidget>("tasks");
  ASSERT_EQ(tasks->rowCount(), 1);
  EXPECT_EQ(tasks->item(0, 4)->text(), QString::fromUtf8("5 мВ"));
  EXPECT_EQ(tasks->item(0, 5)->text(), QString::fromUtf8("±0,5 мВ"));
  Press("removeTask");
  EXPECT_TRUE(Teacher().Draft()->Of().tasks.empty());
  EXPECT_EQ(tasks->rowCount(), 0);
}

TEST_F(TeacherLessonTest, ALessonWrittenSavedAndCopiedOpensAsAStudentsThatIsDoneByClicks) {
  WriteSummatorLesson();
  const Lesson written = Teacher().Draft()->Of();
  ASSERT_EQ(written.tasks.size(), 2u);
  EXPECT_EQ(written.tasks[1].hints, std::vector<std::string>{"G = R/R1"});
  EXPECT_EQ(written.title, "<b>R</b>");

  const QString saved = SaveThroughTheFileDialog("урок.oal");
  EXPECT_TRUE(saved.contains("lesson = \"<b>R</b>\"\n")) << saved.toStdString();
  EXPECT_TRUE(saved.contains("hide = MaskEdit17\nhide = MaskEdit18\n"));
  EXPECT_TRUE(saved.contains(QString::fromUtf8("goal = TabSheet2 A 5 0.5 \"Получите A = 5 мВ\"")));
  EXPECT_TRUE(saved.contains(QString::fromUtf8("hint = 2 \"G = R/R1\"")));
  EXPECT_EQ(ReadBack(saved), written);
  Press("copyLink");
  const QString link = QGuiApplication::clipboard()->text();
  ASSERT_TRUE(link.startsWith("#lesson="));
  EXPECT_EQ(DecodeBase64Url(link.mid(8).toStdString()), saved.toStdString());

  // A student: a fresh start, the file opened, Uc1 stepped until the goal is met.
  Teacher().close();
  Play("click UpDown5 down\nopen-setup " + folder_.filePath(QString::fromUtf8("урок.oal")));
  ASSERT_NE(windows_.lab->CurrentLesson(), nullptr);
  EXPECT_TRUE(windows_.lessonWindow->isVisible());
  EXPECT_EQ(windows_.lessonWindow->findChild<QLabel*>("lessonTitle")->text(), "<b>R</b>");
  EXPECT_EQ(Text("MaskEdit17"), "?");
  EXPECT_EQ(Text("MaskEdit18"), "?");
  Play("click UpDown5 up 3");
  const LessonProgress& progress = windows_.lab->CurrentLesson()->Progress();
  EXPECT_EQ(progress.StateOf(1), LessonProgress::State::open);
  Play("click UpDown5 up");
  EXPECT_EQ(progress.StateOf(1), LessonProgress::State::met);
  const double gain = *windows_.lab->FormulaResultOn("TabSheet2", "G");
  QLineEdit* answer = windows_.lessonWindow->AnswerField(2);
  ASSERT_NE(answer, nullptr);
  answer->setFocus();
  QTest::keyClicks(answer, QString::number(gain * 1.5).replace('.', ','));
  QTest::keyClick(answer, Qt::Key_Return);
  EXPECT_EQ(progress.StateOf(2), LessonProgress::State::wrong);
  answer->clear();
  QTest::keyClicks(answer, QString::number(gain).replace('.', ','));
  QTest::keyClick(answer, Qt::Key_Return);
  EXPECT_EQ(progress.StateOf(2), LessonProgress::State::right);
}

TEST_F(TeacherLessonTest, APreviewShowsTheStudentsLessonAndLeadsBackToTheDraft) {
  WriteSummatorLesson();
  const QString value = Text("MaskEdit17");
  Press("preview");
  ASSERT_TRUE(Teacher().Previewing());
  EXPECT_FALSE(Teacher().isVisible());
  ASSERT_NE(windows_.lab->CurrentLesson(), nullptr);
  EXPECT_TRUE(windows_.lessonWindow->isVisible());
  EXPECT_EQ(Text("MaskEdit17"), "?");
  EXPECT_FALSE(Marked("MaskEdit17"));
  Play("click UpDown5 up 3");
  auto* back = windows_.lessonWindow->findChild<QPushButton*>("backToDraft");
  ASSERT_NE(back, nullptr);
  EXPECT_TRUE(back->isVisible());
  EXPECT_EQ(back->text(), QString::fromUtf8("Вернуться к черновику"));
  QTest::mouseClick(back, Qt::LeftButton);
  QCoreApplication::processEvents();
  EXPECT_FALSE(Teacher().Previewing());
  EXPECT_EQ(windows_.lab->CurrentLesson(), nullptr);
  EXPECT_FALSE(windows_.lessonWindow->isVisible());
  EXPECT_TRUE(Teacher().isVisible());
  EXPECT_EQ(Text("MaskEdit17"), value);
  EXPECT_EQ(Text("MaskEdit20"), "1") << "the values the preview began with";
  EXPECT_TRUE(Marked("MaskEdit17"));
  EXPECT_EQ(Teacher().Draft()->Of().tasks.size(), 2u);
}

TEST_F(TeacherLessonTest, ALessonOpenedToBeChangedShowsItsHiddenValuesAndSavesTheChanges) {
  WriteSummatorLesson();
  const QString first = SaveThroughTheFileDialog("первый.oal");
  Teacher().close();
  Play("type MaskEdit19 0\nopen-setup " + folder_.filePath(QString::fromUtf8("первый.oal")));
  ASSERT_NE(windows_.lab->CurrentLesson(), nullptr);
  EXPECT_EQ(Text("MaskEdit17"), "?");

  ChooseLessonEntry("editLesson");
  ASSERT_TRUE(Teacher().isVisible());
  EXPECT_EQ(windows_.lab->CurrentLesson(), nullptr);
  EXPECT_NE(Text("MaskEdit17"), "?");
  EXPECT_NE(Text("MaskEdit18"), "?");
  EXPECT_TRUE(Marked("MaskEdit17"));
  EXPECT_TRUE(Marked("MaskEdit18"));
  EXPECT_EQ(Part<QLineEdit>("lessonTitleField")->text(), "<b>R</b>");
  EXPECT_EQ(Part<QTableWidget>("tasks")->rowCount(), 2);

  ChooseFromFieldMenu("MaskEdit18", Qt::Key_Menu, Qt::NoModifier, "showToStudent");
  Part<QTableWidget>("tasks")->setCurrentCell(0, 0);
  TypeInto("hintText", "Шагайте Uc1");
  Press("addHint");
  const QString changed = SaveThroughTheFileDialog("второй.oal");
  const Lesson lesson = ReadBack(changed);
  EXPECT_EQ(lesson.hidden, (std::vector<HiddenField>{{"MaskEdit17", false}}));
  ASSERT_EQ(lesson.tasks.size(), 2u);
  EXPECT_EQ(lesson.tasks[0].hints, std::vector<std::string>{"Шагайте Uc1"});
  EXPECT_EQ(lesson.tasks[1].hints, std::vector<std::string>{"G = R/R1"});
  EXPECT_TRUE(changed.contains("MaskEdit17 = \"" + Text("MaskEdit17") + "\""));
}

TEST_F(TeacherLessonTest, AFormulaLinesMenuChoosesItsQuantityForTheNextTask) {
  Play("click UpDown5 up");
  ChooseLessonEntry("createLesson");
  FormulasWindow& formulas = *windows_.formulasWindow;
  formulas.Open();
  QCoreApplication::processEvents();
  std::vector<FormulaLineView*> lines = formulas.Lines();
  ASSERT_GE(lines.size(), 3u);
  FormulaLineView* gain = lines[1];
  ASSERT_EQ(gain->Line().curve, "");
  formulas.activateWindow();
  gain->setFocus(Qt::TabFocusReason);
  QTest::keyClick(gain, Qt::Key_Menu);
  QMenu* menu = formulas.findChild<FormulaTaskMenu*>()->Menu();
  ASSERT_NE(menu, nullptr);
  ASSERT_TRUE(menu->isVisible());
  QAction* entry = menu->findChild<QAction*>("taskFromFormula");
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->text(), QString::fromUtf8("Задание по этой величине…"));
  EXPECT_TRUE(ClickMenuEntry(*menu, "taskFromFormula"));
  QCoreApplication::processEvents();
  EXPECT_EQ(Part<QComboBox>("quantityChoice")->currentData().toString(), "G");
  TypeInto("taskTolerance", "1");
  TypeInto("taskText", "Каков G?");
  Press("addQuestion");
  ASSERT_EQ(Teacher().Draft()->Of().tasks.size(), 1u);
  EXPECT_EQ(Teacher().Draft()->Of().tasks[0].symbol, "G");

  // A curve's line names no single quantity, and without the teacher's mode no line offers one.
  FormulaLineView* curve = lines.back();
  ASSERT_NE(curve->Line().curve, "");
  curve->setFocus(Qt::TabFocusReason);
  QTest::keyClick(curve, Qt::Key_F10, Qt::ShiftModifier);
  EXPECT_FALSE(formulas.findChild<FormulaTaskMenu*>()->Menu()->isVisible());
  CloseLettingTheDraftGo();
  gain->setFocus(Qt::TabFocusReason);
  QTest::keyClick(gain, Qt::Key_Menu);
  EXPECT_FALSE(formulas.findChild<FormulaTaskMenu*>()->Menu()->isVisible());
}

TEST_F(TeacherLessonTest, ALessonOpenedFromTheTeachersWindowBecomesTheDraft) {
  WriteSummatorLesson();
  SaveThroughTheFileDialog("урок.oal");
  Teacher().close();
  ChooseLessonEntry("createLesson");
  EXPECT_TRUE(Teacher().Draft()->Of().tasks.empty());
  const QString path = folder_.filePath(QString::fromUtf8("урок.oal"));
  const DialogAnswer open =
      AnswerNext<QFileDialog>([&](QFileDialog& files) { AcceptWithPath(files, path); });
  Press("openLesson");
  EXPECT_TRUE(open.Answered());
  QTRY_COMPARE(Teacher().Draft()->Of().tasks.size(), 2u);
  EXPECT_EQ(windows_.lab->CurrentLesson(), nullptr);
  EXPECT_NE(Text("MaskEdit17"), "?");
  EXPECT_TRUE(Marked("MaskEdit17"));
  EXPECT_EQ(Part<QLineEdit>("lessonTitleField")->text(), "<b>R</b>");
}

TEST_F(TeacherLessonTest, AChartKeepsItsOwnRightClick) {
  OpenPageMenu();
  Chart* chart = Main().Registry().Get<Chart>("Chart11");
  QContextMenuEvent request(QContextMenuEvent::Mouse, chart->rect().center(),
                            chart->mapToGlobal(chart->rect().center()));
  QMenu* before = Main().findChild<PageMenu*>()->Menu();
  before->hide();
  QApplication::sendEvent(chart, &request);
  EXPECT_EQ(Main().findChild<PageMenu*>()->Menu(), before);
  EXPECT_FALSE(before->isVisible());
}

// «Закрыть» on a changed draft asks «Сохранить урок?»: «Отмена» keeps writing, «Сохранить…» saves
// through the file dialog and then closes, a draft just saved or copied closes unasked.
TEST_F(TeacherLessonTest, ClosingAChangedDraftAsksToSaveIt) {
  ChooseLessonEntry("createLesson");
  {
    const DialogAnswer untouched = AnswerNext<QMessageBox>([](QMessageBox& box) { box.reject(); });
    Press("close");
    EXPECT_FALSE(untouched.Answered()) << "nothing typed, nothing to lose";
    EXPECT_FALSE(Teacher().isVisible());
  }

  ChooseLessonEntry("createLesson");
  TypeInto("lessonTitleField", QString::fromUtf8("Сумматор"));
  QStringList read;
  const DialogAnswer cancel = AnswerNext<QMessageBox>([&](QMessageBox& box) {
    read << box.windowTitle() << box.text() << box.informativeText();
    for (QAbstractButton* button : box.buttons()) read << button->text();
    EXPECT_TRUE(PressButtonNamed(box, "cancelUnsaved"));
  });
  Press("close");
  ASSERT_TRUE(cancel.Answered());
  EXPECT_EQ(read.mid(0, 2),
            QStringList({QString::fromUtf8("Создать урок"), QString::fromUtf8("Сохранить урок?")}));
  EXPECT_TRUE(read[2].contains(QString::fromUtf8("пропадёт"))) << read[2].toStdString();
  QStringList buttons = read.mid(3);
  buttons.sort();
  QStringList expected = {QString::fromUtf8("Сохранить…"), QString::fromUtf8("Не сохранять"),
                          QString::fromUtf8("Отмена")};
  expected.sort();
  EXPECT_EQ(buttons, expected);
  EXPECT_TRUE(Teacher().isVisible());
  ASSERT_NE(Teacher().Draft(), nullptr);
  EXPECT_EQ(Teacher().Draft()->Of().title, "Сумматор");

  // «Сохранить…», then the file dialog cancelled: nothing saved, so the draft stays.
  {
    const DialogAnswer noName = AnswerNext<QFileDialog>([](QFileDialog& files) { files.reject(); });
    const DialogAnswer save = AnswerNext<QMessageBox>(
        [](QMessageBox& box) { EXPECT_TRUE(PressButtonNamed(box, "saveUnsaved")); });
    Press("close");
    EXPECT_TRUE(save.Answered());
    EXPECT_TRUE(noName.Answered());
    EXPECT_TRUE(Teacher().isVisible());
  }

  const QString path = folder_.filePath(QString::fromUtf8("сумматор.oal"));
  const DialogAnswer named =
      AnswerNext<QFileDialog>([&](QFileDialog& files) { AcceptWithPath(files, path); });
  const DialogAnswer save = AnswerNext<QMessageBox>(
      [](QMessageBox& box) { EXPECT_TRUE(PressButtonNamed(box, "saveUnsaved")); });
  Press("close");
  EXPECT_TRUE(save.Answered());
  EXPECT_TRUE(named.Answered());
  EXPECT_FALSE(Teacher().isVisible());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_TRUE(
      QString::fromUtf8(file.readAll()).contains(QString::fromUtf8("lesson = \"Сумматор\"")));

  // Saved, or its link copied, a draft closes unasked until it changes again.
  ChooseLessonEntry("createLesson");
  TypeInto("lessonTitleField", QString::fromUtf8("Ссылка"));
  Press("copyLink");
  const DialogAnswer copied = AnswerNext<QMessageBox>([](QMessageBox& box) { box.reject(); });
  Press("close");
  EXPECT_FALSE(copied.Answered());
  EXPECT_FALSE(Teacher().isVisible());
}

// Opening another lesson over a changed draft asks the same: «Отмена» keeps the draft and opens
// nothing, «Не сохранять» lets the opened lesson become the draft; «Урок → Создать…» asks too.
TEST_F(TeacherLessonTest, AnotherLessonOverAChangedDraftAsksToSaveIt) {
  WriteSummatorLesson();
  const QString path = folder_.filePath(QString::fromUtf8("урок.oal"));
  SaveThroughTheFileDialog("урок.oal");
  TypeInto("lessonTitleField", QString::fromUtf8("Другой"));
  const auto openOver = [&](const char* answer) {
    const DialogAnswer file =
        AnswerNext<QFileDialog>([&](QFileDialog& files) { AcceptWithPath(files, path); });
    const DialogAnswer asked = AnswerNext<QMessageBox>(
        [answer](QMessageBox& box) { EXPECT_TRUE(PressButtonNamed(box, answer)); });
    Press("openLesson");
    EXPECT_TRUE(file.Answered()) << answer;
    EXPECT_TRUE(asked.Answered()) << answer;
    QCoreApplication::processEvents();
  };
  openOver("cancelUnsaved");
  EXPECT_EQ(windows_.lab->CurrentLesson(), nullptr);
  EXPECT_EQ(Teacher().Draft()->Of().title, "Другой");

  {
    const DialogAnswer asked = AnswerNext<QMessageBox>(
        [](QMessageBox& box) { EXPECT_TRUE(PressButtonNamed(box, "cancelUnsaved")); });
    ChooseLessonEntry("createLesson");
    EXPECT_TRUE(asked.Answered());
    EXPECT_EQ(Teacher().Draft()->Of().title, "Другой");
  }

  openOver("discardUnsaved");
  QTRY_COMPARE(Teacher().Draft()->Of().title, "<b>R</b>");
  EXPECT_FALSE(Teacher().Draft()->Changed());
}

}  // namespace
