#include <QApplication>
#include <QFile>
#include <QTextStream>
#include <cstdio>
#include <iostream>

#include "application.h"
#include "guarded_application.h"
#include "script_session.h"

// Scripted sessions: builds the real windows on Qt's offscreen platform and plays a script of user
// actions through real input events. Reads the file named as its argument, or standard input.
int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  GuardedApplication app(argc, argv);
  PrepareApplicationLook();

  QFile input;
  if (argc > 2) {
    std::cerr << "usage: opamp-lab-script [SCRIPT]\n";
    return 2;
  }
  if (argc == 2) {
    input.setFileName(QString::fromLocal8Bit(argv[1]));
    if (!input.open(QIODevice::ReadOnly)) {
      std::cerr << "cannot read " << argv[1] << '\n';
      return 2;
    }
  } else if (!input.open(stdin, QIODevice::ReadOnly)) {
    std::cerr << "cannot read standard input\n";
    return 2;
  }
  const QString script = QString::fromUtf8(input.readAll());

  Application windows;
  windows.mainWindow->show();
  QCoreApplication::processEvents();
  ScriptSession session(windows, std::cout);
  std::vector<ScriptCommand> commands;
  if (const auto error = session.Parse(script, commands)) {
    std::cerr << error->toStdString() << '\n';
    return 2;
  }
  session.Run(commands);
  std::cout.flush();
  return 0;
}
