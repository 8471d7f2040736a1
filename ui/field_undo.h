#pragma once

#include <QObject>
#include <QString>

class QLineEdit;

// One level of undo for a one-line field, as classic edit controls have: Ctrl+Z (or the context
// menu's undo) puts back the text from before the last edit, and a second Ctrl+Z redoes it. The
// field's own history, which keeps every typed or pasted character until the text is set, is
// emptied after each edit, so a field holds no more than two texts however long the session. A
// text set by the program (a spinner, a handler) leaves nothing to undo.
class FieldUndo : public QObject {
 public:
  explicit FieldUndo(QLineEdit* field);

  bool Available() const { return available_; }
  // Swaps the text with the one from before the last edit, as an edit of its own.
  void Undo();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void NoteChange(const QString& text);
  void NoteEdit(const QString& text);
  void ForgetFieldHistory();

  QLineEdit* field_;
  QString current_;
  QString previous_;
  QString beforeEdit_;
  bool available_ = false;
  bool undone_ = false;
};
