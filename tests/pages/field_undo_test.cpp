/*
 * Checks the one-step undo of the edit fields, reached by key, from the spinner and through the
 * context menu. Undo swaps the current text with the one before the last edit, so a second undo
 * acts as a redo. Each swap also counts as an edit: the page's routine runs again and the
 * spinner's position follows the text.
 */
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>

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
  // At 15 kHz two periods last 133.3 us, which gives 134 points; at 1 kHz they last 2000 us and
  // give 2001.
  EXPECT_EQ(SeriesNamed("Series14").Count(), 134u);
  // Redo only puts back what an undo took away.
  Press(QKeySequence::Redo);
  // The second undo has already restored the later text, so nothing is left to redo and 15 stays.
  EXPECT_EQ(Text("MaskEdit25"), "15");
  Press(QKeySequence::Undo);
  Press(QKeySequence::Redo);
  EXPECT_EQ(Text("MaskEdit25"), "15");
  // Only the last edit is kept: after two typed keys one undo goes back one key.
  Play("type MaskEdit25 07");
  Press(QKeySequence::Undo);
  // The keys took the text from 15 to 150 to 1507, and undo drops only the 7.
  EXPECT_EQ(Text("MaskEdit25"), "150");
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
