#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QLineEdit;

// One level of undo for a one-line field, as classic edit controls have: Ctrl+Z (or the context
// menu's undo) puts back the text from before the last edit, and a second Ctrl+Z redoes it. The
// field's own history, which keeps every typed or pasted character until the text is set, is
// emptied after each edit, so a field holds no more than two texts however long the session. The
// last step of the field's spinner is taken back the same way, by the spinner; any other text set
// by the program leaves nothing to undo.
class FieldUndo : public QObject {
 public:
  explicit FieldUndo(QLineEdit* field);

  bool Available() const { return available_ || takeBackStep_ != nullptr; }
  // Swaps the text with the one from before the last edit, as an edit of its own, or takes back
  // the spinner's last step.
  void Undo();
  // The field's spinner has just stepped it; `takeBack` steps back, and notes that step in turn.
  void NoteStep(std::function<void()> takeBack) { takeBackStep_ = std::move(takeBack); }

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
  std::function<void()> takeBackStep_;
};
