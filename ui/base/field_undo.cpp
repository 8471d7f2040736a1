#include "field_undo.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <utility>

FieldUndo::FieldUndo(QLineEdit* field)
    : QObject(field), field_(field), rule_(field->text().toStdString()) {
  // Qt emits textEdited and textChanged for one edit in an order it does not promise; the rule
  // takes a change followed by an edit of the same text as that edit.
  connect(field, &QLineEdit::textChanged, this, &FieldUndo::NoteChange);
  connect(field, &QLineEdit::textEdited, this, &FieldUndo::NoteEdit);
  field->installEventFilter(this);
}

void FieldUndo::NoteChange(const QString& text) {
  rule_.Changed(text.toStdString());
}

void FieldUndo::NoteEdit(const QString& text) {
  rule_.Edited(std::exchange(nextEdit_, EditKind::Other), text.toStdString());
  ForgetFieldHistory();
}

void FieldUndo::NoteStep(std::function<void(const std::string&)> takeBack) {
  takeBackStep_ = std::move(takeBack);
  rule_.Stepped();
}

// A key the field edits by is the kind of edit it makes; any other key (a cursor move, a
// selection) ends a typed run, but not Shift or AltGr held for the next character.
void FieldUndo::NoteKey(const QKeyEvent& key) {
  switch (key.key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
      return;
    default:
      break;
  }
  nextEdit_ = EditKind::Other;
  if (key.matches(QKeySequence::Paste)) {
    nextEdit_ = EditKind::Paste;
  } else if (key.matches(QKeySequence::Cut)) {
    nextEdit_ = EditKind::Clear;
  } else if (key.key() == Qt::Key_Backspace || key.key() == Qt::Key_Delete) {
    nextEdit_ = field_->hasSelectedText() ? EditKind::Clear : EditKind::Deleting;
  } else if (!key.text().isEmpty() && key.text().front().isPrint() &&
             !(key.modifiers() & (Qt::ControlModifier | Qt::MetaModifier))) {
    nextEdit_ = EditKind::Typing;
  } else {
    rule_.Interrupted();
  }
}

// Setting the same text empties the field's history and raises no change; the cursor and the
// selection it moves are put back.
void FieldUndo::ForgetFieldHistory() {
  const int cursor = field_->cursorPosition();
  const int selectionStart = field_->selectionStart();
  const int selectionLength = static_cast<int>(field_->selectedText().size());
  field_->setText(field_->text());
  if (selectionLength == 0) {
    field_->setCursorPosition(cursor);
  } else if (cursor == selectionStart) {
    field_->setSelection(selectionStart + selectionLength, -selectionLength);
  } else {
    field_->setSelection(selectionStart, selectionLength);
  }
}

void FieldUndo::Undo() {
  Apply(rule_.Undo());
}

void FieldUndo::Redo() {
  Apply(rule_.Redo());
}

// The text an undo gives is set as any change is: the field's change handler and its page's
// routine run as for an edit.
void FieldUndo::Apply(const EditUndo::Outcome& outcome) {
  switch (outcome.action) {
    case EditUndo::Action::Nothing:
      return;
    case EditUndo::Action::SetText:
      field_->setText(QString::fromStdString(outcome.text));
      return;
    case EditUndo::Action::TakeBackStep:
      if (takeBackStep_) std::exchange(takeBackStep_, nullptr)(outcome.text);
      return;
  }
}

bool FieldUndo::eventFilter(QObject* watched, QEvent* event) {
  if (watched != field_) return false;
  switch (event->type()) {
    case QEvent::KeyPress: {
      auto* key = static_cast<QKeyEvent*>(event);
      const bool menuKey = key->key() == Qt::Key_Menu ||
                           (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier);
      if (menuKey) {
        menuKeyPressed_ = key->key() == Qt::Key_Menu;
        OpenMenu(field_->mapToGlobal(QPoint(0, field_->height())));
        return true;
      }
      if (key->matches(QKeySequence::Undo)) {
        Undo();
        return true;
      }
      if (key->matches(QKeySequence::Redo)) {
        Redo();
        return true;
      }
      NoteKey(*key);
      return false;
    }
    case QEvent::MouseButtonPress:
    case QEvent::FocusOut:
    case QEvent::Drop:
      nextEdit_ = EditKind::Other;
      rule_.Interrupted();
      return false;
    case QEvent::ContextMenu: {
      const auto* request = static_cast<QContextMenuEvent*>(event);
      const bool followsMenuKey = std::exchange(menuKeyPressed_, false);
      if (request->reason() != QContextMenuEvent::Keyboard || !followsMenuKey)
        OpenMenu(request->globalPos());
      return true;
    }
    default:
      return false;
  }
}

void FieldUndo::OpenMenu(QPoint where) {
  nextEdit_ = EditKind::Other;
  rule_.Interrupted();
  QMenu* menu = field_->createStandardContextMenu();
  menu->setObjectName("fieldMenu");
  for (QAction* action : menu->actions()) {
    const bool undo = action->text().startsWith(QLineEdit::tr("&Undo"));
    const bool redo = action->text().startsWith(QLineEdit::tr("&Redo"));
    if (!undo && !redo) continue;
    QObject::disconnect(action, &QAction::triggered, field_, nullptr);
    action->setEnabled(undo ? rule_.CanUndo() : rule_.CanRedo());
    connect(action, &QAction::triggered, this, undo ? &FieldUndo::Undo : &FieldUndo::Redo);
  }
  if (moreEntries_) {
    menu->addSeparator();
    moreEntries_(*menu);
  }
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(where);
}
