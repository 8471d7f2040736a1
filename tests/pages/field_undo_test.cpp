#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <vector>

#include "page_fixture.h"

namespace {

class FieldUndoTest : public PageTest {
 protected:
  MaskEdit* Field() { return Main().Registry().Get<MaskEdit>("MaskEdit25"); }
  // Sends the platform's own key binding for the action, then drains the event queue so that the
  // checks see the finished state.
  void Press(QKeySequence::StandardKey key) {
    const QKeySequence sequence(key);
    QTest::keySequence(Field(), sequence);
    QCoreApplication::processEvents();
  }
};

TEST_F(FieldUndoTest, UndoPutsBackTheLastEditAndASecondUndoRedoesIt) {
  Play("type MaskEdit25 5");
  ASSERT_EQ(Text("MaskEdit25"), "15");
  const int calls = Calls("CalcComparator");
  Press(QKeySequence::Undo);
  EXPECT_EQ(Text("MaskEdit25"), "1");
  EXPECT_EQ(Calls("CalcComparator"), calls + 1) << "an undo is an edit: the page reruns";
  EXPECT_EQ(SeriesNamed("Series14").Count(), 2001u);
  Press(QKeySequence::Undo);
  EXPECT_EQ(Text("MaskEdit25"), "15");
  EXPECT_EQ(SeriesNamed("Series14").Count(), 134u);
  // Redo only puts back what an undo took away.
  Press(QKeySequence::Redo);
  EXPECT_EQ(Text("MaskEdit25"), "15");
  Press(QKeySequence::Undo);
  Press(QKeySequence::Redo);
  EXPECT_EQ(Text("MaskEdit25"), "15");
  // A run of typed keys is one edit: one undo takes back both.
  Play("type MaskEdit25 07");
  Press(QKeySequence::Undo);
  EXPECT_EQ(Text("MaskEdit25"), "15");
}

// What a person does in the comparator's F field (start text "1"), key by key, and the texts one
// Ctrl+Z and a second one give, each an ordinary edit that reruns the page.
TEST(FieldUndoByKeys, UndoGoesBackToTheTextBeforeTheEditBegan) {
  const struct {
    const char* what;
    std::vector<const char*> actions;
    const char* edited;
    const char* undone;
  } cases[] = {
      {"select all and type", {"select all", "type abc"}, "abc", "1"},
      {"type after the text", {"type 234"}, "1234", "1"},
      {"a capital typed with Shift held", {"type 2", "capital E", "type 3"}, "12E3", "1"},
      {"a paste after typing", {"type 2", "select all", "paste 7.5"}, "7.5", "12"},
      {"typing after a paste", {"paste 3", "type 45"}, "1345", "13"},
      {"a clear", {"type 5", "select all", "delete"}, "", "15"},
      {"a run of Backspace", {"type 234", "left", "backspace", "backspace"}, "14", "1234"},
      {"typing after a moved cursor", {"type 23", "home", "type 9"}, "9123", "123"},
      {"typing after a click in the field", {"type 2", "click", "type 5"}, "512", "12"},
      {"a spinner step after typing", {"type 5", "spinner up"}, "2", "15"},
      {"a spinner step from a whole number", {"select all", "type 4", "spinner up"}, "5", "4"},
      {"typing after a spinner step", {"spinner up", "type 0"}, "20", "2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PageSession session;
    session.Play("show TabSheet3");
    MaskEdit* field = session.Main().Registry().Get<MaskEdit>("MaskEdit25");
    UpDown* spinner = session.Main().Registry().Get<UpDown>("UpDown10");
    session.Main().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&session.Main()));
    field->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([field] { return field->hasFocus(); }));
    field->end(false);
    for (const QString action : c.actions) {
      if (action == "select all") {
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
      } else if (action.startsWith("type ")) {
        QTest::keyClicks(field, action.mid(5));
      } else if (action.startsWith("paste ")) {
        QApplication::clipboard()->setText(action.mid(6));
        QTest::keySequence(field, QKeySequence(QKeySequence::Paste));
      } else if (action == "capital E") {
        QTest::keyPress(field, Qt::Key_Shift, Qt::ShiftModifier);
        QTest::keyClick(field, 'E', Qt::ShiftModifier);
        QTest::keyRelease(field, Qt::Key_Shift);
      } else if (action == "delete") {
        QTest::keyClick(field, Qt::Key_Delete);
      } else if (action == "backspace") {
        QTest::keyClick(field, Qt::Key_Backspace);
      } else if (action == "left") {
        QTest::keyClick(field, Qt::Key_Left);
      } else if (action == "home") {
        QTest::keyClick(field, Qt::Key_Home);
      } else if (action == "click") {
        QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(2, field->height() / 2));
      } else if (action == "spinner up") {
        QTest::mouseClick(spinner->ArrowButton(Arrow::Up), Qt::LeftButton);
      } else {
        FAIL() << action.toStdString();
      }
      QCoreApplication::processEvents();
    }
    ASSERT_EQ(field->text(), c.edited);
    const auto undo = [&] {
      const int calls = session.Calls("CalcComparator");
      QTest::keySequence(field, QKeySequence(QKeySequence::Undo));
      QCoreApplication::processEvents();
      EXPECT_GT(session.Calls("CalcComparator"), calls) << "the page reruns on the text undone";
    };
    undo();
    EXPECT_EQ(field->text(), c.undone);
    undo();
    EXPECT_EQ(field->text(), c.edited) << "a second Ctrl+Z puts the edit forward again";
    undo();
    EXPECT_EQ(field->text(), c.undone);
    QTest::keySequence(field, QKeySequence(QKeySequence::Redo));
    EXPECT_EQ(field->text(), c.edited) << "redo after an undo";
  }
}

TEST_F(FieldUndoTest, UndoTakesBackTheLastSpinnerStepWithItsEvents) {
  Play("type MaskEdit25 0\nclick UpDown10 down");
  ASSERT_EQ(Text("MaskEdit25"), "9");
  const int calls = Calls("CalcComparator");
  Press(QKeySequence::Undo);
  EXPECT_EQ(Text("MaskEdit25"), "10");
  EXPECT_EQ(Calls("CalcComparator"), calls + 2) << "the field's change, then the click";
  EXPECT_EQ(Main().Registry().Get<UpDown>("UpDown10")->Position(), 10);
  Press(QKeySequence::Undo);
  EXPECT_EQ(Text("MaskEdit25"), "9");
  EXPECT_EQ(Main().Registry().Get<UpDown>("UpDown10")->Position(), 9);
}

// Ctrl+Z in the field or on its spinner; a step that stopped at a limit goes back exactly, and a
// free spinner's handler steps its field back.
TEST_F(FieldUndoTest, EverySpinnerKindTakesBackItsStep) {
  // Here position is the spinner's place after the undo. In the first row the last step is cut
  // short at 999, having started from 990, so undo must restore 990 and not subtract a full step.
  const struct {
    const char* script;
    const char* field;
    const char* spinner;
    bool keyOnSpinner;
    const char* stepped;
    const char* takenBack;
    int position;
  } cases[] = {
      {"click UpDown32 up 100", "MaskEdit4", "UpDown32", false, "999", "990", 990},
      {"click UpDown15 up 2", "MaskEdit28", "UpDown15", true, "200", "100", 1},
      {"click UpDown29 up", "MaskEdit10", "UpDown29", true, "100", "0", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    Play(c.script);
    ASSERT_EQ(Text(c.field), c.stepped);
    auto* spinner = Main().Registry().Get<UpDown>(c.spinner);
    QWidget* target =
        c.keyOnSpinner ? static_cast<QWidget*>(spinner) : Main().Registry().Get<MaskEdit>(c.field);
    QTest::keySequence(target, QKeySequence(QKeySequence::Undo));
    QCoreApplication::processEvents();
    EXPECT_EQ(Text(c.field), c.takenBack);
    EXPECT_EQ(spinner->Position(), c.position);
    QTest::keySequence(target, QKeySequence(QKeySequence::Undo));
    EXPECT_EQ(Text(c.field), c.stepped) << "a second Ctrl+Z steps again";
  }
}

TEST_F(FieldUndoTest, TheFieldKeepsNoHistoryOfItsOwnAndTheCursorStays) {
  const QString longText(10000, QChar('7'));
  Play("paste MaskEdit25 " + longText + "\npaste MaskEdit25 2.5\ntype MaskEdit25 5");
  // Asks the line edit's built-in history, which must stay empty even after a paste of 10000
  // characters.
  EXPECT_FALSE(Field()->isUndoAvailable());
  Press(QKeySequence::Undo);
  EXPECT_EQ(Text("MaskEdit25"), "2.5");
  Field()->setCursorPosition(0);
  QTest::keyClicks(Field(), "1");
  EXPECT_EQ(Text("MaskEdit25"), "12.5");
  // A cursor thrown to the end by the first key would make the next one give 12.50 instead of
  // 102.5.
  EXPECT_EQ(Field()->cursorPosition(), 1);
  QTest::keyClicks(Field(), "0");
  EXPECT_EQ(Text("MaskEdit25"), "102.5");
  EXPECT_FALSE(Field()->isUndoAvailable());
}

TEST_F(FieldUndoTest, TheContextMenuUndoesLikeTheKey) {
  Play("show TabSheet3");
  // Opens the field's context menu with a synthetic event and finds an entry by its translated
  // caption. It compares only the start of the text because a shortcut may follow the caption. The
  // result is null if no menu opened or no entry matches.
  auto menuAction = [this](const char* caption) -> QAction* {
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                            Field()->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(Field(), &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return nullptr;
    for (QAction* action : menu->actions()) {
      if (action->text().startsWith(QLineEdit::tr(caption))) return action;
    }
    return nullptr;
  };
  QAction* undo = menuAction("&Undo");
  ASSERT_TRUE(undo);
  EXPECT_FALSE(undo->isEnabled()) << "nothing typed yet";
  QApplication::activePopupWidget()->close();
  Play("type MaskEdit25 2");
  undo = menuAction("&Undo");
  ASSERT_TRUE(undo);
  EXPECT_TRUE(undo->isEnabled());
  undo->trigger();
  // Triggering an action from code leaves the popup open, so it is closed here before the next
  // menu is requested. The action belongs to that menu and is not used afterwards.
  QApplication::activePopupWidget()->close();
  EXPECT_EQ(Text("MaskEdit25"), "1");
  QAction* redo = menuAction("&Redo");
  ASSERT_TRUE(redo);
  EXPECT_TRUE(redo->isEnabled());
  redo->trigger();
  QApplication::activePopupWidget()->close();
  EXPECT_EQ(Text("MaskEdit25"), "12");
}

}  // namespace
