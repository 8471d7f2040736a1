#pragma once

#include <QApplication>
#include <QString>
#include <functional>

// The program's application object. Every event is delivered inside a catch: a fault of the
// arithmetic guard never gets this far, and anything else a handler throws is shown to the user in
// a Russian message box (or handed to the reporter a scripted session sets) instead of ending the
// program; the event loop goes on.
class GuardedApplication : public QApplication {
 public:
  GuardedApplication(int& argc, char** argv);

  bool notify(QObject* receiver, QEvent* event) override;

  // Replaces the message box, for a session that records what is shown.
  void SetErrorReporter(std::function<void(const QString&)> reporter);

  // The running application when it is one of these; null otherwise.
  static GuardedApplication* Instance();
  // The message the user reads for an error that escaped a handler.
  static QString ErrorMessage(const char* what);

 private:
  void Report(const char* what);

  std::function<void(const QString&)> reporter_;
};
