#pragma once

#include <QObject>
#include <QPoint>
#include <QString>
#include <functional>

#include "edit_undo.h"

class QKeyEvent;
class QLineEdit;
class QMenu;

// The one level of undo of a one-line field: Ctrl+Z (or the context menu's undo) takes the field
// back to its text from before the last edit began, and a second Ctrl+Z puts it forward again, by
// the rule of `EditUndo`; this only tells the rule what happened to the field and does what it
// answers. The field's own history, which keeps every typed or pasted character until the text is
// set, is emptied after each edit, so a field holds no more than three texts however long the
// session.
class FieldUndo : public QObject {
 public:
  explicit FieldUndo(QLineEdit* field);

  void Undo();
  void Redo();
  // The field's spinner has just stepped it; `takeBack` steps back, puts back the text it is
  // given, and notes that step in turn.
  void NoteStep(std::function<void(const std::string&)> takeBack);
  // Entries a mode of the program adds below the field's own, for as long as it is on; none when
  // empty.
  void SetMoreEntries(std::function<void(QMenu&)> add) { moreEntries_ = std::move(add); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void NoteChange(const QString& text);
  void NoteEdit(const QString& text);
  void NoteKey(const QKeyEvent& key);
  void Apply(const EditUndo::Outcome& outcome);
  void ForgetFieldHistory();
  // The field's menu at a point of the screen, whether a mouse or the keyboard asked for it.
  void OpenMenu(QPoint where);

  QLineEdit* field_;
  EditUndo rule_;
  EditKind nextEdit_ = EditKind::Other;  // what the event the field is handling will edit
  std::function<void(const std::string&)> takeBackStep_;
  std::function<void(QMenu&)> moreEntries_;
  bool menuKeyPressed_ = false;  // the platform may follow the Menu key with a request of its own
};
