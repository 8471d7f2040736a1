#pragma once

#include <QApplication>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

class QFileDialog;
class QMenu;
class QPrintDialog;

// Qt's real dialogs, answered as a person would from inside their own event loop: the walk and
// the tests open them through the program's own keys and menus, never around them.

// An answer waiting for its dialog from the moment it is made until it has answered (a standing
// one: every such dialog) or is destroyed, so that an answer whose dialog never came cannot take
// the next one.
class DialogAnswer {
 public:
  DialogAnswer(QTimer* look, std::shared_ptr<bool> answered)
      : look_(look), answered_(std::move(answered)) {}
  ~DialogAnswer();
  DialogAnswer(DialogAnswer&&) = default;
  DialogAnswer(const DialogAnswer&) = delete;
  DialogAnswer& operator=(const DialogAnswer&) = delete;

  bool Answered() const { return *answered_; }

 private:
  QPointer<QTimer> look_;
  std::shared_ptr<bool> answered_;
};

// Runs `answer` on the next shown modal widget for which it gives true. Gives up after a few
// seconds if none comes, so that a dialog that never opens fails its test instead of hanging it.
[[nodiscard]] DialogAnswer AnswerNextModal(std::function<bool(QWidget&)> answer);

// The same for the next modal dialog of one class.
template <class Dialog>
[[nodiscard]] DialogAnswer AnswerNext(std::function<void(Dialog&)> answer) {
  return AnswerNextModal([answer = std::move(answer)](QWidget& widget) {
    auto* dialog = qobject_cast<Dialog*>(&widget);
    if (dialog) answer(*dialog);
    return dialog != nullptr;
  });
}

// Runs `answer` on every shown modal widget for which it gives true, for as long as the answer
// lives: for a walk in which any such dialog is a finding, noted and closed so the walk goes on.
[[nodiscard]] DialogAnswer AnswerEveryModal(std::function<bool(QWidget&)> answer);

template <class Dialog>
[[nodiscard]] DialogAnswer AnswerEvery(std::function<void(Dialog&)> answer) {
  return AnswerEveryModal([answer = std::move(answer)](QWidget& widget) {
    auto* dialog = qobject_cast<Dialog*>(&widget);
    if (dialog) answer(*dialog);
    return dialog != nullptr;
  });
}

// Puts `path` into a file dialog's name field and presses Enter.
void AcceptWithPath(QFileDialog& dialog, const QString& path);

// The file a print dialog offers to print into; empty when it has no file field.
QString OfferedPrintFile(QPrintDialog& dialog);

// Chooses printing into a PDF file in a print dialog, puts `path` into its file field and presses
// Enter.
void PrintToFileAt(QPrintDialog& dialog, const QString& path);

// Presses Esc in a dialog.
void PressEscape(QWidget& dialog);

// Clicks the entry of a shown menu with that object name; false when it is missing or disabled.
bool ClickMenuEntry(QMenu& menu, const char* entry);

// Clicks the button of a dialog with that object name, as a message box's buttons are named; false
// when it has none such.
bool PressButtonNamed(QWidget& dialog, const char* name);
