/*
 * Exercises a bare field without any window: keys, typing and program writes go in, and the
 * resulting text and the number of change events are checked together. A table drives the single
 * edits, and separate tests cover selection, a read-only field, restored text and the spinner
 * reached by Up and Down. The counting handlers are set after construction, so the starting text
 * is never counted.
 */
#include "field.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "spinner.h"

namespace {

// One edit as a person makes it, on a field whose cursor starts at the end of its text.
struct Edit {
  // Also becomes the suffix of the test's name.
  const char* name;
  const char* start;
  std::vector<EditKey> keys;
  const char* typed;
  const char* text;
  // Change events expected from the keys and the typing together; 0 where the edit leaves the text
  // as it was.
  int changes;
};

// googletest finds this by argument-dependent lookup and prints the case's name on failure instead
// of its raw bytes.
void PrintTo(const Edit& edit, std::ostream* out) {
  *out << edit.name;
}

class FieldEdits : public testing::TestWithParam<Edit> {};

TEST_P(FieldEdits, TextAndChangeEvents) {
  const Edit& edit = GetParam();
  Field field("MaskEdit1", edit.start, true);
  int changes = 0;
  field.SetOnChange([&changes] { ++changes; });
  field.MoveCursorToEnd();
  for (EditKey key : edit.keys) field.PressKey(key);
  // Runs for an empty string too. The Backspace case expects 1 change, which is the key's, so
  // typing nothing must add none.
  field.Type(edit.typed);
  EXPECT_EQ(field.Text(), edit.text);
  EXPECT_EQ(changes, edit.changes);
}

// The lambda at the end names each test after its case, so the names must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Keys, FieldEdits,
    testing::Values(Edit{"TypedAtTheEnd", "12", {}, "3", "123", 1},
                    Edit{"Backspace", "12", {EditKey::Backspace}, "", "1", 1},
                    Edit{"HomeThenTyped", "12", {EditKey::Home}, "9", "912", 1},
                    Edit{"LeftStopsAtTheStart",
                         "12",
                         {EditKey::Left, EditKey::Left, EditKey::Left},
                         "-",
                         "-12",
                         1},
                    Edit{"HomeThenDelete", "12", {EditKey::Home, EditKey::Delete}, "", "2", 1},
                    Edit{"DeleteAtTheEnd", "12", {EditKey::Delete}, "", "12", 0},
                    Edit{"BackspaceInAnEmptyField", "", {EditKey::Backspace}, "", "", 0},
                    Edit{"RightThenBackspace",
                         "12",
                         {EditKey::Home, EditKey::Right, EditKey::Backspace},
                         "",
                         "2",
                         1},
                    // Characters, not bytes: a Cyrillic letter goes at once.
                    Edit{"BackspaceTakesALetter", "кОм", {EditKey::Backspace}, "", "кО", 1},
                    Edit{"LeftStepsOverALetter", "кОм", {EditKey::Left}, "x", "кОxм", 1},
                    Edit{"NothingTyped", "1", {}, "", "1", 0}),
    [](const testing::TestParamInfo<Edit>& info) { return std::string(info.param.name); });

TEST(Field, TypingAfterSelectAllReplacesTheTextInOneChange) {
  Field field("MaskEdit1", "100", true);
  int changes = 0;
  field.SetOnChange([&changes] { ++changes; });
  field.SelectAll();
  field.Type("25");
  EXPECT_EQ(field.Text(), "25");
  EXPECT_EQ(changes, 1);
  field.SelectAll();
  field.Type("25");  // the same text pasted again is no change
  EXPECT_EQ(changes, 1);
  field.SelectAll();
  // Delete takes the whole selection as one change, which brings the count from 1 to 2.
  field.PressKey(EditKey::Delete);
  EXPECT_EQ(field.Text(), "");
  EXPECT_EQ(changes, 2);
}

TEST(Field, ReadOnlyFieldTakesNoTypingButTheProgramWrites) {
  Field field("MaskEdit1", "7", false);
  int changes = 0;
  field.SetOnChange([&changes] { ++changes; });
  field.MoveCursorToEnd();
  field.Type("8");
  field.PressKey(EditKey::Backspace);
  EXPECT_EQ(field.Text(), "7");
  field.SetText("9");
  EXPECT_EQ(field.Text(), "9");
  // The one change is SetText's; the refused typing and Backspace fired none.
  EXPECT_EQ(changes, 1);
}

TEST(Field, RestoredTextTellsTheViewsButFiresNoChange) {
  Field field("MaskEdit1", "1", true);
  int changes = 0;
  int shown = 0;
  field.SetOnChange([&changes] { ++changes; });
  field.AddView([&shown] { ++shown; });
  field.RestoreText("5");
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(shown, 1);
  // The next edit back to the old text is a change, since the field holds "5" now.
  field.SetText("1");
  EXPECT_EQ(changes, 1);
}

TEST(Field, UpAndDownInAFieldClickItsSpinner) {
  Field field("MaskEdit1", "1", true);
  // Passing the field's address is all that connects the two. The field is declared first, so it
  // outlives the spinner that points to it.
  Spinner spinner("UpDown1", {.min = 1, .max = 3, .increment = 1, .position = 1}, &field);
  std::vector<Arrow> clicks;
  spinner.SetOnClick([&clicks](Arrow arrow) { clicks.push_back(arrow); });
  field.PressKey(EditKey::Up);
  field.PressKey(EditKey::Up);
  field.PressKey(EditKey::Up);  // at Max: no move, no event
  EXPECT_EQ(field.Text(), "3");
  EXPECT_EQ(clicks, (std::vector<Arrow>{Arrow::Up, Arrow::Up}));
  field.PressKey(EditKey::Down);
  EXPECT_EQ(field.Text(), "2");
}

}  // namespace
