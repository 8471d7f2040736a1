#include "edit_undo.h"

#include <utility>

EditUndo::EditUndo(std::string text) {
  state_.text = std::move(text);
}

void EditUndo::Changed(const std::string& text) {
  if (text == state_.text) return;
  beforeWrite_ = state_;
  wasWritten_ = true;
  state_.text = text;
  state_.kind = Kind::None;
  state_.runOpen = false;
}

void EditUndo::Edited(EditKind kind, const std::string& text) {
  if (text == state_.text) {
    // Without a change just before, the edit left the text as it was: nothing to undo.
    if (!wasWritten_) return;
    state_ = beforeWrite_;
  }
  wasWritten_ = false;
  takingBack_ = false;
  const bool run = kind == EditKind::Typing || kind == EditKind::Deleting;
  const bool continues = state_.runOpen && run && state_.lastEdit == kind;
  if (!continues) state_.before = state_.text;
  state_.text = text;
  state_.kind = Kind::Edited;
  state_.lastEdit = kind;
  state_.runOpen = run;
}

void EditUndo::Stepped() {
  state_.before = wasWritten_ ? beforeWrite_.text : state_.text;
  wasWritten_ = false;
  state_.kind = takingBack_ ? Kind::StepTakenBack : Kind::Stepped;
  state_.runOpen = false;
  takingBack_ = false;
}

EditUndo::Outcome EditUndo::Undo() {
  wasWritten_ = false;
  state_.runOpen = false;
  switch (state_.kind) {
    case Kind::None:
      return {};
    case Kind::Edited:
      state_.after = state_.text;
      state_.text = state_.before;
      state_.kind = Kind::Undone;
      return {Action::SetText, state_.text};
    case Kind::Undone:
      state_.text = state_.after;
      state_.kind = Kind::Edited;
      return {Action::SetText, state_.text};
    case Kind::Stepped:
    case Kind::StepTakenBack:
      takingBack_ = true;
      return {Action::TakeBackStep, state_.before};
  }
  return {};
}

EditUndo::Outcome EditUndo::Redo() {
  if (!CanRedo()) return {};
  return Undo();
}
