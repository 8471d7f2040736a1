#pragma once

#include <QApplication>
#include <QString>

// The program's application object. Every event is delivered inside a catch: a fault of the
// arithmetic guard never gets this far, and anything else a handler throws is shown to the user in
// a Russian message box (or, while something is connected to `ErrorEscaped`, only announced there)
// instead of ending the program; the event loop goes on.
class GuardedApplication : public QApplication {
  Q_OBJECT

 public:
  GuardedApplication(int& argc, char** argv);

  bool notify(QObject* receiver, QEvent* event) override;

  // The running application when it is one of these; null otherwise.
  static GuardedApplication* Instance();
  // The message the user reads for an error that escaped a handler.
  static QString ErrorMessage(const char* what);

 signals:
  // The message of an error that escaped a handler; a connection replaces the message box, for a
  // session that records what is shown.
  void ErrorEscaped(const QString& message);

 private:
  void Report(const char* what);
};
