#include "error_box.h"

#include <QMessageBox>
#include <QPointer>

#include "fault_explanation.h"
#include "window_in_front.h"

namespace {

QString FromView(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

// The main text is the box's own text, which it keeps on one line up to half the screen's width
// and wraps beyond; the line beneath is its informative text, which then has the whole width.
void ShowErrorBox(QWidget* owner, const QString& objectName, const QString& text,
                  const QString& standardLine) {
  const QPointer<QWidget> over = owner;
  QMessageBox box(QMessageBox::Critical, FromView(kErrorTitle), text, QMessageBox::Ok, owner);
  box.setObjectName(objectName);
  box.setTextFormat(Qt::PlainText);
  if (!standardLine.isEmpty()) box.setInformativeText(standardLine);
  box.exec();
  if (over && over->isVisible()) BringToFront(*over);
}

void ShowFaultBox(QWidget& owner, std::string_view standardText) {
  const FaultMessage message = DescribeFault(standardText);
  ShowErrorBox(&owner, "faultMessage", FromView(message.text), FromView(message.standardLine));
}
