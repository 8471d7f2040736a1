#include "window_in_front.h"

#include <QPointer>
#include <QWidget>

namespace {

QPointer<QWidget>& Noted() {
  static QPointer<QWidget> noted;
  return noted;
}

}  // namespace

void NoteInFront(QWidget& window) {
  Noted() = &window;
}

QWidget* WindowInFront() {
  QWidget* noted = Noted();
  return noted && noted->isVisible() ? noted : nullptr;
}

void BringToFront(QWidget& window) {
  window.raise();
  window.activateWindow();
  NoteInFront(window);
}
