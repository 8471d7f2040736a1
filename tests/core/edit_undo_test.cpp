#include "edit_undo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// What happens to a field, as the shell reports it, and what undo and redo then give.
enum class Op { Edit, EditReportedLate, Write, Step, Interrupt, Undo, Redo };

struct Event {
  Op op;
  std::string text;  // the new text; for Undo and Redo the text expected after it
  EditKind kind = EditKind::Other;
};

Event Type(std::string text) {
  return {Op::Edit, std::move(text), EditKind::Typing};
}
Event Delete(std::string text) {
  return {Op::Edit, std::move(text), EditKind::Deleting};
}
Event Paste(std::string text) {
  return {Op::Edit, std::move(text), EditKind::Paste};
}
Event Clear() {
  return {Op::Edit, "", EditKind::Clear};
}
Event TypeReportedLate(std::string text) {
  return {Op::EditReportedLate, std::move(text), EditKind::Typing};
}
Event Write(std::string text) {
  return {Op::Write, std::move(text)};
}
Event Step(std::string text) {
  return {Op::Step, std::move(text)};
}
Event Move() {
  return {Op::Interrupt, {}};
}
Event Undo(std::string expected) {
  return {Op::Undo, std::move(expected)};
}
Event Redo(std::string expected) {
  return {Op::Redo, std::move(expected)};
}

// A field and its spinner as the shell has them: an undo sets the text, which the rule hears of
// as a change; taking back a step writes the text the rule gives and steps again.
class FieldHarness {
 public:
  explicit FieldHarness(const std::string& text) : undo_(text), text_(text) {}

  void Play(const Event& event) {
    switch (event.op) {
      case Op::Edit:
        Set(event.text);
        undo_.Edited(event.kind, event.text);
        break;
      case Op::EditReportedLate:
        Set(event.text);
        undo_.Changed(event.text);
        undo_.Edited(event.kind, event.text);
        break;
      case Op::Write:
        Set(event.text);
        undo_.Changed(event.text);
        break;
      case Op::Step:
        Set(event.text);
        undo_.Changed(event.text);
        undo_.Stepped();
        break;
      case Op::Interrupt:
        undo_.Interrupted();
        break;
      case Op::Undo:
      case Op::Redo:
        Apply(event.op == Op::Undo ? undo_.Undo() : undo_.Redo());
        EXPECT_EQ(text_, event.text) << (event.op == Op::Undo ? "undo" : "redo");
        break;
    }
    EXPECT_EQ(undo_.Text(), text_);
  }

  const EditUndo& Rule() const { return undo_; }

 private:
  void Set(const std::string& text) { text_ = text; }

  void Apply(const EditUndo::Outcome& outcome) {
    switch (outcome.action) {
      case EditUndo::Action::Nothing:
        break;
      case EditUndo::Action::SetText:
        Set(outcome.text);
        undo_.Changed(outcome.text);
        break;
      case EditUndo::Action::TakeBackStep:
        Set(outcome.text);
        undo_.Changed(outcome.text);
        undo_.Stepped();
        break;
    }
  }

  EditUndo undo_;
  std::string text_;
};

struct UndoCase {
  const char* what;
  const char* start;
  std::vector<Event> events;
};

TEST(EditUndo, TakesTheFieldBackToItsTextBeforeTheEditBegan) {
  const UndoCase cases[] = {
      {"a typed run over a selection is one edit",
       "200",
       {Type("a"), Type("ab"), Type("abc"), Undo("200"), Undo("abc"), Undo("200")}},
      {"redo only after an undo", "200", {Type("a"), Redo("a"), Undo("200"), Redo("a"), Redo("a")}},
      {"a paste is one edit, and ends a typed run",
       "1",
       {Type("12"), Paste("122.5"), Undo("12"), Undo("122.5")}},
      {"typing after a paste begins a new edit",
       "1",
       {Paste("7"), Type("75"), Type("756"), Undo("7"), Undo("756")}},
      {"two pastes in a row are two edits", "1", {Paste("2"), Paste("23"), Undo("2")}},
      {"a clear is one edit", "15", {Clear(), Undo("15"), Undo("")}},
      {"a run of deletions is one edit",
       "1234",
       {Delete("123"), Delete("12"), Delete("1"), Undo("1234"), Undo("1")}},
      {"deleting after typing begins a new edit",
       "1",
       {Type("12"), Type("123"), Delete("12"), Undo("123")}},
      {"typing after deleting begins a new edit",
       "15",
       {Delete("1"), Type("17"), Undo("1"), Undo("17")}},
      {"a moved cursor ends a typed run", "0", {Type("01"), Move(), Type("201"), Undo("01")}},
      {"typing after an undo begins a new edit from the undone text",
       "5",
       {Type("56"), Undo("5"), Type("57"), Undo("5"), Undo("57")}},
      {"an edit that keeps the text leaves nothing new", "8", {Paste("8"), Undo("8")}},
      {"a text the program writes leaves nothing to undo",
       "1",
       {Type("12"), Write("100"), Undo("100"), Redo("100")}},
      {"a change heard before its edit is that edit",
       "200",
       {TypeReportedLate("a"), TypeReportedLate("ab"), Undo("200"), Undo("ab")}},
      {"a write heard late does not end the run it follows",
       "3",
       {Type("34"), TypeReportedLate("345"), Undo("3")}},
      {"a spinner step is taken back by the spinner, and again",
       "10",
       {Step("11"), Undo("10"), Undo("11"), Redo("10"), Redo("11")}},
      {"a step ends a typed run and replaces it",
       "1",
       {Type("15"), Step("16"), Undo("15"), Undo("16")}},
      {"a step from a typed text it did not adopt goes back to that text",
       "1",
       {Type("1x"), Step("2"), Undo("1x"), Undo("2")}},
      {"typing after a step is a new edit", "10", {Step("11"), Type("112"), Undo("11")}},
      {"a step's own redo is not available before it is taken back", "4", {Step("5"), Redo("5")}},
  };
  for (const UndoCase& c : cases) {
    SCOPED_TRACE(c.what);
    FieldHarness field(c.start);
    for (const Event& event : c.events) field.Play(event);
  }
}

TEST(EditUndo, SaysWhatItCanDo) {
  const struct {
    const char* what;
    std::vector<Event> events;
    bool canUndo;
    bool canRedo;
  } cases[] = {
      {"fresh", {}, false, false},
      {"edited", {Type("1")}, true, false},
      {"undone", {Type("1"), Undo("0")}, true, true},
      {"put forward again", {Type("1"), Undo("0"), Undo("1")}, true, false},
      {"written", {Type("1"), Write("2")}, false, false},
      {"stepped", {Step("1")}, true, false},
      {"step taken back", {Step("1"), Undo("0")}, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FieldHarness field("0");
    for (const Event& event : c.events) field.Play(event);
    EXPECT_EQ(field.Rule().CanUndo(), c.canUndo);
    EXPECT_EQ(field.Rule().CanRedo(), c.canRedo);
  }
}

}  // namespace
