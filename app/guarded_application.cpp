#include "guarded_application.h"

#include <QMetaMethod>
#include <exception>

#include "error_box.h"
#include "window_in_front.h"

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& error) {
    Report(error.what());
  } catch (...) {
    Report("");
  }
  // An event whose handler threw counts as not handled.
  return false;
}

GuardedApplication* GuardedApplication::Instance() {
  return qobject_cast<GuardedApplication*>(QCoreApplication::instance());
}

QString GuardedApplication::ErrorMessage(const char* what) {
  QString message = QString::fromUtf8(
      "Непредвиденная ошибка: действие не выполнено до конца. Программа продолжает работу.");
  // Null and empty text both leave the bare sentence, as for an exception of unknown type.
  if (what && *what) message += QString::fromUtf8("\n(%1)").arg(QString::fromLocal8Bit(what));
  return message;
}

void GuardedApplication::Report(const char* what) {
  const QString message = ErrorMessage(what);
  if (isSignalConnected(QMetaMethod::fromSignal(&GuardedApplication::ErrorEscaped))) {
    emit ErrorEscaped(message);
    return;
  }
  QWidget* owner = WindowInFront();
  ShowErrorBox(owner ? owner : activeWindow(), "errorMessage", message, {});
}
