#include "field_undo_levels.h"

#include <utility>

#include "field.h"
#include "spinner.h"

FieldUndoLevels::FieldUndoLevels(Lab& lab) {
  for (Field* field : lab.Controls().Fields()) {
    levels_.emplace(field, Level{EditUndo(field->Text()), {}});
    field->AddView([this, field] { levels_.at(field).rule.Changed(field->Text()); });
  }
  for (Spinner* spinner : lab.Controls().Spinners()) {
    spinner->AddView([this, spinner](int from, Arrow arrow) {
      const auto level = levels_.find(spinner->SteppedField());
      if (level == levels_.end()) return;
      level->second.rule.Stepped();
      level->second.lastStep = {spinner, from, arrow};
    });
  }
}

void FieldUndoLevels::Edited(const Field& field, EditKind kind, const std::string& text) {
  if (const auto level = levels_.find(&field); level != levels_.end())
    level->second.rule.Edited(kind, text);
}

void FieldUndoLevels::Interrupted(const Field& field) {
  if (const auto level = levels_.find(&field); level != levels_.end())
    level->second.rule.Interrupted();
}

// An undone text is set as any change is: the field's change handler and its page's routine run
// as for an edit.
void FieldUndoLevels::Undo(Field& field, bool redo) {
  const auto level = levels_.find(&field);
  if (level == levels_.end()) return;
  const EditUndo::Outcome outcome = redo ? level->second.rule.Redo() : level->second.rule.Undo();
  switch (outcome.action) {
    case EditUndo::Action::Nothing:
      return;
    case EditUndo::Action::SetText:
      field.SetText(outcome.text);
      return;
    case EditUndo::Action::TakeBackStep: {
      const Step step = std::exchange(level->second.lastStep, {});
      if (step.spinner) step.spinner->TakeBack(step.from, step.arrow, outcome.text);
      return;
    }
  }
}
