#include "field_undo.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <utility>

FieldUndo::FieldUndo(QLineEdit* field) : QObject(field), field_(field), current_(field->text()) {
  // Qt emits textEdited and textChanged for one edit in an order it does not promise; each
  // handler notices when the other has already seen the new text.
  connect(field, &QLineEdit::textChanged, this, &FieldUndo::NoteChange);
  connect(field, &QLineEdit::textEdited, this, &FieldUndo::NoteEdit);
  field->installEventFilter(this);
}

void FieldUndo::NoteChange(const QString& text) {
  if (text == current_) return;
  previous_ = current_;
  current_ = text;
  available_ = false;
  undone_ = false;
  takeBackStep_ = nullptr;
}

void FieldUndo::NoteEdit(const QString& text) {
  if (text != current_) {
    previous_ = current_;
    current_ = text;
  }
  beforeEdit_ = previous_;
  available_ = true;
  takeBackStep_ = nullptr;
  ForgetFieldHistory();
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
  if (takeBackStep_) {
    const auto takeBack = std::exchange(takeBackStep_, nullptr);
    takeBack();
    return;
  }
  if (!available_ || field_->isReadOnly()) return;
  const bool undoing = !undone_;
  const QString text = beforeEdit_;
  field_->selectAll();
  field_->insert(text);
  undone_ = undoing;
}

bool FieldUndo::eventFilter(QObject* watched, QEvent* event) {
  if (watched != field_) return false;
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->matches(QKeySequence::Undo)) {
      Undo();
      return true;
    }
    // Redo puts back only what an undo took away.
    if (key->matches(QKeySequence::Redo)) {
      if (undone_) Undo();
      return true;
    }
  }
  if (event->type() == QEvent::ContextMenu) {
    QMenu* menu = field_->createStandardContextMenu();
    for (QAction* action : menu->actions()) {
      const bool undo = action->text().startsWith(QLineEdit::tr("&Undo"));
      const bool redo = action->text().startsWith(QLineEdit::tr("&Redo"));
      if (!undo && !redo) continue;
      QObject::disconnect(action, &QAction::triggered, field_, nullptr);
      action->setEnabled((undo && takeBackStep_) ||
                         (!field_->isReadOnly() && available_ && (undo || undone_)));
      connect(action, &QAction::triggered, this, &FieldUndo::Undo);
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
    return true;
  }
  return false;
}
