#pragma once

#include <map>
#include <string>

#include "edit_undo.h"
#include "lab.h"

class Field;
class Spinner;

// Each field's one level of undo as the desktop keeps it, for the page's fields: the page tells
// what kind of edit a person made, the lab's own writes and spinner steps are heard from the
// model, and an undo or a redo is done here as the desktop's field does it.
class FieldUndoLevels {
 public:
  explicit FieldUndoLevels(Lab& lab);
  FieldUndoLevels(const FieldUndoLevels&) = delete;
  FieldUndoLevels& operator=(const FieldUndoLevels&) = delete;

  // A person edited the field to `text` (already set in the field).
  void Edited(const Field& field, EditKind kind, const std::string& text);
  // The cursor moved, the field was clicked or lost the focus: a run of typing ends.
  void Interrupted(const Field& field);
  // Ctrl+Z (undo) or its second press, Ctrl+Y or Ctrl+Shift+Z (redo).
  void Undo(Field& field, bool redo);

 private:
  struct Step {
    Spinner* spinner = nullptr;
    int from = 0;
    Arrow arrow = Arrow::Up;
  };
  struct Level {
    EditUndo rule;
    Step lastStep;
  };

  std::map<const Field*, Level> levels_;
};
