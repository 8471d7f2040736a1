#include "lesson_window.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QPrintDialog>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <map>

#include "beside_main_window.h"
#include "dialog_answers.h"
#include "lesson_result_dialog.h"
#include "page_fixture.h"

// A student's lesson in the real windows: the panel opens with a setup chosen in the real file
// dialog, answers are typed into its own field, hints opened by keyboard, the result saved and
// printed through Qt's real dialogs.
namespace {

constexpr const char* kHiddenLesson =
    "opamp-lab setup 1\n"
    "page = TabSheet2\n"
    "lesson = \"<b>Скрытое</b> Uc1\"\n"
    "text = \"Найдите Uc1. <img src=x>\"\n"
    "hide = MaskEdit20 locked\n";

// Uo = 5 В over Ro = 1 кОм: I0 is 5 мА, which the current source's page keeps in amperes.
constexpr const char* kCurrentLesson =
    "opamp-lab setup 1\n"
    "page = TabSheet4\n"
    "curves = TabSheet4\n"
    "MaskEdit1 = \"5\"\n"
    "UpDown27 = 5\n"
    "lesson = \"Ток\"\n"
    "hide = MaskEdit2 locked\n"
    "question = TabSheet4 I0 2% \"Каков ток I0?\"\n";

constexpr const char* kPlainSetup = "opamp-lab setup 1\npage = TabSheet2\n";

// A goal on the output's amplitude and a question on Uc1, which the files cannot name until the
// pages' formulas name their quantities: the test reads them from a table of its own.
Lesson GoalAndQuestion() {
  Lesson lesson;
  lesson.title = "Сумматор";
  lesson.text = "Шагайте Uc1.";
  lesson.hidden.push_back({"MaskEdit20", false});
  lesson.tasks.push_back({LessonTask::Kind::goal, "TabSheet2", "A", 3, {0.5, false}, "A = 3", {}});
  lesson.tasks.push_back({LessonTask::Kind::question,
                          "TabSheet2",
                          "U",
                          0,
                          {2, true},
                          "Каково Uc1?",
                          {"Считайте шаги"}});
  return lesson;
}

void Activate(QWidget& window) {
  window.show();
  window.activateWindow();
  for (int wait = 0; wait < 200 && QApplication::activeWindow() != &window; ++wait) QTest::qWait(5);
  ASSERT_EQ(QApplication::activeWindow(), &window);
}

QString AccessibleName(QWidget* widget) {
  return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

class LessonWindowTest : public PageTest {
 protected:
  LessonWindow& Panel() { return *windows_.lessonWindow; }
  template <class Widget>
  Widget* Part(const char* name) {
    auto* part = Panel().findChild<Widget*>(name);
    EXPECT_NE(part, nullptr) << name;
    return part;
  }

  void OpenFile(const char* text) {
    const QString path = folder_.filePath("lesson.oal");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    file.close();
    Activate(Main());
    const DialogAnswer answer =
        AnswerNext<QFileDialog>([&](QFileDialog& dialog) { AcceptWithPath(dialog, path); });
    QTest::keyClick(&Main(), Qt::Key_O, Qt::ControlModifier);
    ASSERT_TRUE(answer.Answered());
    QCoreApplication::processEvents();
  }

  // Uc1 in volts as the summator's page holds it, and an amplitude that follows it.
  void ReadQuantitiesFromUc1() {
    windows_.lab->SetQuantityReader([this](const std::string&, const std::string& symbol) {
      const double uc1 = std::stod(windows_.lab->Controls().GetField("MaskEdit20").Text());
      return std::optional<double>(symbol == "A" ? uc1 : uc1 * 10);
    });
  }

  void TypeAnswer(int task, const QString& text) {
    QLineEdit* field = Panel().AnswerField(task);
    ASSERT_NE(field, nullptr);
    Activate(Panel());
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
  }

  // One key a character, as a keyboard of the text's language gives them.
  void TypeKeys(int task, const QString& text) {
    QLineEdit* field = Panel().AnswerField(task);
    ASSERT_NE(field, nullptr);
    Activate(Panel());
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    for (const QChar character : text)
      QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(character), Qt::NoModifier);
    QTest::keyClick(field, Qt::Key_Return);
  }

  QTemporaryDir folder_;
};

TEST_F(LessonWindowTest, OpensBesideTheMainWindowWithTheSetupShowingMarkupAsTextAndLockedArrows) {
  const QRect mainPlace = Main().frameGeometry();
  const QSize mainSize = Main().size();
  EXPECT_FALSE(Panel().isVisible());
  OpenFile(kHiddenLesson);
  ASSERT_TRUE(Panel().isVisible());
  EXPECT_EQ(Panel().windowTitle(), QString::fromUtf8("Урок"));
  EXPECT_EQ(Main().frameGeometry().topLeft(), mainPlace.topLeft());
  EXPECT_EQ(Main().size(), mainSize);
  // A screen too narrow for both keeps the panel inside it (the offscreen one is 800 wide).
  const QRect screen = Main().screen()->availableGeometry();
  if (screen.width() > Main().frameGeometry().width() + Panel().frameGeometry().width() + 8) {
    EXPECT_FALSE(Panel().frameGeometry().intersects(Main().frameGeometry()));
  }
  EXPECT_EQ(Panel().frameGeometry().topLeft(),
            BesideMainWindow(Main().frameGeometry(), Panel().frameGeometry().size(), screen));
  EXPECT_TRUE(screen.contains(Panel().frameGeometry().topLeft()));

  auto* title = Part<QLabel>("lessonTitle");
  EXPECT_EQ(title->textFormat(), Qt::PlainText);
  EXPECT_EQ(title->text(), QString::fromUtf8("<b>Скрытое</b> Uc1"));
  EXPECT_EQ(AccessibleName(title), QString::fromUtf8("<b>Скрытое</b> Uc1"));
  auto* text = Part<QLabel>("lessonText");
  EXPECT_EQ(text->textFormat(), Qt::PlainText);
  EXPECT_EQ(text->text(), QString::fromUtf8("Найдите Uc1. <img src=x>"));

  EXPECT_EQ(Text("MaskEdit20"), "?");
  UpDown* locked = Main().Registry().Get<UpDown>("UpDown5");
  EXPECT_FALSE(locked->isEnabled());
  EXPECT_FALSE(locked->ArrowButton(Arrow::Up)->isEnabled());
  EXPECT_TRUE(QAccessible::queryAccessibleInterface(locked)->state().disabled);
  QTest::mouseClick(locked->ArrowButton(Arrow::Up), Qt::LeftButton);
  EXPECT_EQ(windows_.lab->Controls().GetField("MaskEdit20").Text(), "0");
  EXPECT_TRUE(Main().Registry().Get<UpDown>("UpDown2")->isEnabled());

  OpenFile(kPlainSetup);
  EXPECT_FALSE(Panel().isVisible());
  EXPECT_TRUE(locked->isEnabled());
  EXPECT_EQ(Text("MaskEdit20"), "0");
}

TEST_F(LessonWindowTest, AnswersTypedIntoThePanelAreCheckedAndAMetGoalIsAnnounced) {
  ReadQuantitiesFromUc1();
  windows_.lab->OpenLesson(GoalAndQuestion());
  QCoreApplication::processEvents();
  auto* goal = Part<QLabel>("taskState1");
  auto* question = Part<QLabel>("taskState2");
  EXPECT_EQ(goal->text(), QString::fromUtf8("Не выполнено"));
  EXPECT_EQ(question->text(), QString::fromUtf8("Нет ответа"));

  // Uc1 steps unseen from 0 to 3: the amplitude reaches the goal.
  for (int step = 0; step < 3; ++step)
    QTest::mouseClick(Main().Registry().Get<UpDown>("UpDown5")->ArrowButton(Arrow::Up),
                      Qt::LeftButton);
  EXPECT_TRUE(goal->text().startsWith(QString::fromUtf8("Выполнено ✓")));
  auto* news = Part<QLabel>("lessonNews");
  EXPECT_EQ(news->text(), QString::fromUtf8("Задание 1 выполнено: A = 3"));
  EXPECT_EQ(AccessibleName(news), news->text());

  const std::pair<const char*, const char*> answers[] = {
      {"29", "Ответ 29 неверный ✗"},
      {"30,2", "Ответ 30,2 верный ✓"},
      {"31.5", "Ответ 31,5 неверный ✗"},
  };
  for (const auto& [typed, state] : answers) {
    TypeAnswer(2, QString::fromUtf8(typed));
    EXPECT_EQ(question->text(), QString::fromUtf8(state)) << typed;
  }
  TypeAnswer(2, "30 mV");
  EXPECT_EQ(question->text(), QString::fromUtf8("Ответ 31,5 неверный ✗"));
  EXPECT_EQ(news->text(), QString::fromUtf8("Ответ должен быть числом, например 12,5"));
  EXPECT_EQ(windows_.lab->CurrentLesson()->Progress().AnswersTo(2).size(), 3u);

  Play("answer 2 30\nlesson\n");
  EXPECT_EQ(TakeOutput(), "lesson \"Сумматор\"\ngoal 1 met\nquestion 2 right\n");
  EXPECT_EQ(Panel().AnswerField(2)->text(), "30");
}

TEST_F(LessonWindowTest, AnAnswerTypedWithAUnitOfItsFamilyIsReadInTheUnitBesideTheField) {
  OpenFile(kCurrentLesson);
  ASSERT_TRUE(Panel().isVisible());
  EXPECT_EQ(Part<QLabel>("answerUnit1")->text(), QString::fromUtf8("А"));
  EXPECT_EQ(Part<QLabel>("answerUnit1")->textFormat(), Qt::PlainText);
  EXPECT_EQ(AccessibleName(Panel().AnswerField(1)), QString::fromUtf8("Ответ на задание 1, в А"));
  auto* state = Part<QLabel>("taskState1");
  const std::pair<const char*, const char*> answers[] = {
      {"5", "Ответ 5 А неверный ✗"},
      {"5 мА", "Ответ 0,005 А верный ✓"},
      {"4мА", "Ответ 0,004 А неверный ✗"},
      {"5000 мкА", "Ответ 0,005 А верный ✓"},
      {"0,00499 А", "Ответ 0,00499 А верный ✓"},
  };
  for (const auto& [typed, words] : answers) {
    TypeKeys(1, QString::fromUtf8(typed));
    EXPECT_EQ(state->text(), QString::fromUtf8(words)) << typed;
  }
  TypeKeys(1, QString::fromUtf8("5 В"));
  EXPECT_EQ(state->text(), QString::fromUtf8("Ответ 0,00499 А верный ✓"));
  EXPECT_EQ(
      Part<QLabel>("lessonNews")->text(),
      QString::fromUtf8(
          "«В» не единица этой величины: введите число в А или в нА, мкА, мА, например 12,5 А"));
  EXPECT_EQ(windows_.lab->CurrentLesson()->Progress().AnswersTo(1).size(), 5u);
}

TEST_F(LessonWindowTest, EveryPartIsReachedByTabNamedAndAHintOpensByKeyboard) {
  windows_.lab->OpenLesson(GoalAndQuestion());
  Activate(Panel());
  auto* hintText = Part<QLabel>("hintText2_1");
  EXPECT_FALSE(hintText->isVisible());
  std::map<QString, QString> reached;
  Part<QLabel>("lessonTitle")->setFocus();
  for (int press = 0; press < 20; ++press) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    reached[focus->objectName()] = AccessibleName(focus);
    QTest::keyClick(focus, Qt::Key_Tab);
  }
  const std::pair<const char*, const char*> named[] = {
      {"lessonTitle", "Сумматор"},
      {"lessonText", "Шагайте Uc1."},
      {"taskText1", "Задание 1. A = 3"},
      {"taskState1", "Не выполнено"},
      {"answer2", "Ответ на задание 2"},
      {"check2", "Проверить Ответ на задание 2"},
      {"hint2_1", "Подсказка 1 к заданию 2"},
      {"lessonResult", "Итог урока"},
  };
  for (const auto& [name, words] : named) {
    ASSERT_TRUE(reached.count(name)) << name;
    EXPECT_EQ(reached[name], QString::fromUtf8(words)) << name;
  }

  auto* hint = Part<QPushButton>("hint2_1");
  hint->setFocus();
  QTest::keyClick(hint, Qt::Key_Space);
  EXPECT_TRUE(hintText->isVisible());
  EXPECT_EQ(hintText->text(), QString::fromUtf8("Считайте шаги"));
  EXPECT_EQ(windows_.lab->CurrentLesson()->Progress().OpenedHints(2), std::vector<int>{1});
}

TEST_F(LessonWindowTest, TheResultCarriesTheNameTypedAndIsSavedAsPdfAndPrinted) {
  ReadQuantitiesFromUc1();
  windows_.lab->OpenLesson(GoalAndQuestion());
  TypeAnswer(2, "5");
  const QString pdf = folder_.filePath("итог.pdf");
  const QString printed = folder_.filePath("печать.pdf");
  QString shown;
  const DialogAnswer result = AnswerNext<LessonResultDialog>([&](LessonResultDialog& dialog) {
    auto* name = dialog.findChild<QLineEdit*>("studentName");
    name->setFocus();
    QTest::keyClicks(name, "Ivanova");
    shown = dialog.findChild<QPlainTextEdit*>("resultText")->toPlainText();
    {
      const DialogAnswer save =
          AnswerNext<QFileDialog>([&](QFileDialog& files) { AcceptWithPath(files, pdf); });
      QTest::mouseClick(dialog.findChild<QPushButton*>("savePdf"), Qt::LeftButton);
      EXPECT_TRUE(save.Answered());
    }
    {
      const DialogAnswer print =
          AnswerNext<QPrintDialog>([&](QPrintDialog& box) { PrintToFileAt(box, printed); });
      QTest::mouseClick(dialog.findChild<QPushButton*>("print"), Qt::LeftButton);
      EXPECT_TRUE(print.Answered());
    }
    PressEscape(dialog);
  });
  Activate(Panel());
  QTest::mouseClick(Part<QPushButton>("lessonResult"), Qt::LeftButton);
  ASSERT_TRUE(result.Answered());
  EXPECT_TRUE(shown.startsWith(QString::fromUtf8("Итог урока: Сумматор\nУченик: Ivanova\nДата: ")))
      << shown.toStdString();
  EXPECT_TRUE(shown.contains(QString::fromUtf8("  Ответ 5 в ")));
  EXPECT_TRUE(shown.contains(QString::fromUtf8("Время на уроке: ")));
  for (const QString& path : {pdf, printed}) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    EXPECT_TRUE(file.read(5) == "%PDF-") << path.toStdString();
  }
}

}  // namespace
