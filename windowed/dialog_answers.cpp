#include "dialog_answers.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPrintDialog>
#include <QTest>
#include <QTimer>
#include <memory>

namespace {

constexpr int kLookEveryMs = 5;
constexpr int kLooksBeforeGivingUp = 1000;
// Qt's print dialog names its output file field so.
constexpr const char* kPrintFileField = "filename";

}  // namespace

// Stopped at once: a dialog's own event loop does not run the deferred deletion queued outside it,
// and the answer's captures may be gone.
DialogAnswer::~DialogAnswer() {
  if (!look_) return;
  look_->stop();
  look_->deleteLater();
}

DialogAnswer AnswerNextModal(std::function<bool(QWidget&)> answer) {
  auto* look = new QTimer(qApp);
  auto answered = std::make_shared<bool>(false);
  auto looks = std::make_shared<int>(0);
  QObject::connect(look, &QTimer::timeout, look,
                   [look, looks, answered, answer = std::move(answer)] {
                     QWidget* modal = QApplication::activeModalWidget();
                     const bool shown = modal && modal->isVisible();
                     // Stopped while the answer runs, since an answer that spins an event loop
                     // could otherwise be called again from within itself.
                     if (shown) look->stop();
                     if (shown && answer(*modal)) {
                       *answered = true;
                       look->deleteLater();
                       return;
                     }
                     // Empty looks and refused dialogs both count: 1000 looks 5 ms apart come to
                     // about 5 seconds.
                     if (++*looks >= kLooksBeforeGivingUp) {
                       look->deleteLater();
                       return;
                     }
                     look->start(kLookEveryMs);
                   });
  look->start(kLookEveryMs);
  return DialogAnswer(look, answered);
}

DialogAnswer AnswerEveryModal(std::function<bool(QWidget&)> answer) {
  auto* look = new QTimer(qApp);
  auto answered = std::make_shared<bool>(false);
  QObject::connect(look, &QTimer::timeout, look, [answered, answer = std::move(answer)] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal->isVisible() && answer(*modal)) *answered = true;
  });
  look->start(kLookEveryMs);
  return DialogAnswer(look, answered);
}

void AcceptWithPath(QFileDialog& dialog, const QString& path) {
  auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
  // Rejecting ends the dialog, so the code that waits on it can go on.
  if (!name) {
    dialog.reject();
    return;
  }
  // Set whole rather than typed key by key: typing opens the name completer's list, which would
  // take the Enter for itself.
  name->setFocus();
  name->setText(path);
  QTest::keyClick(name, Qt::Key_Return);
}

QString OfferedPrintFile(QPrintDialog& dialog) {
  const auto* field = dialog.findChild<QLineEdit*>(kPrintFileField);
  return field ? field->text() : QString();
}

void PrintToFileAt(QPrintDialog& dialog, const QString& path) {
  auto* printers = dialog.findChild<QComboBox*>("printers");
  auto* field = dialog.findChild<QLineEdit*>(kPrintFileField);
  if (!printers || !field) {
    dialog.reject();
    return;
  }
  // Qt lists printing into a PDF file after the system's printers.
  printers->setCurrentIndex(printers->count() - 1);
  field->setFocus();
  field->setText(path);
  QTest::keyClick(field, Qt::Key_Return);
}

void PressEscape(QWidget& dialog) {
  QTest::keyClick(&dialog, Qt::Key_Escape);
}

bool ClickMenuEntry(QMenu& menu, const char* entry) {
  QAction* action = menu.findChild<QAction*>(entry);
  if (!action || !action->isEnabled() || !action->isVisible() || !menu.isVisible()) return false;
  QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(action).center());
  return true;
}

bool PressButtonNamed(QWidget& dialog, const char* name) {
  auto* button = dialog.findChild<QAbstractButton*>(name);
  if (!button) return false;
  QTest::mouseClick(button, Qt::LeftButton);
  return true;
}
