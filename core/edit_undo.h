#pragma once

#include <string>

// How a person changed a field's text, as its one level of undo tells edits apart.
enum class EditKind {
  Typing,    // characters typed, the first of them perhaps over a selection
  Deleting,  // Backspace or Delete with nothing selected
  Paste,
  Clear,  // a selection deleted or cut
  Other,  // any other edit: a drop, a context-menu entry, a key the field edits by itself
};

// One level of undo for a one-line field. Undo takes the field back to its text from before the
// last edit began: a run of typed characters, or of deleted ones, is one edit, as long as nothing
// else happens in between; a paste, a clear or any other edit is one edit by itself. A second undo
// puts the text forward again, and so on. A step of the field's spinner is an edit too, which the
// spinner takes back itself. A text written by the program leaves nothing to undo.
class EditUndo {
 public:
  explicit EditUndo(std::string text);

  // What an undo or a redo asks of the field.
  enum class Action { Nothing, SetText, TakeBackStep };
  struct Outcome {
    Action action = Action::Nothing;
    std::string text;  // the text to set, or the one from before the step taken back
    bool operator==(const Outcome&) const = default;
  };

  // The field's text changed. It counts as written by the program unless an edit report for the
  // same text follows at once (the shell may hear of one change twice, in either order).
  void Changed(const std::string& text);
  // A person edited the text to `text`.
  void Edited(EditKind kind, const std::string& text);
  // The cursor moved, the field was clicked or it lost the focus: a run of typing ends here.
  void Interrupted() {
    state_.runOpen = false;
    takingBack_ = false;
  }
  // The field's spinner has just stepped it (its text already changed); taking the step back
  // puts back the text from before it.
  void Stepped();

  Outcome Undo();
  // Redo puts back only what an undo took away.
  Outcome Redo();
  bool CanUndo() const { return state_.kind != Kind::None; }
  bool CanRedo() const { return state_.kind == Kind::Undone || state_.kind == Kind::StepTakenBack; }

  const std::string& Text() const { return state_.text; }

 private:
  enum class Kind { None, Edited, Undone, Stepped, StepTakenBack };
  struct State {
    std::string text;    // the field's text as last reported
    std::string before;  // its text before the last edit began
    std::string after;   // its text after that edit, while undone
    Kind kind = Kind::None;
    EditKind lastEdit = EditKind::Other;
    bool runOpen = false;  // the next typed (or deleted) character continues the last edit
  };

  State state_;
  State beforeWrite_;  // the state before the last Changed, which a late edit report restores
  bool wasWritten_ = false;
  bool takingBack_ = false;
};
