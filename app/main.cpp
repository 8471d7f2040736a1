#include <QGuiApplication>
#include <QScreen>

#include "application.h"
#include "guarded_application.h"
#include "main_window_files.h"

int main(int argc, char* argv[]) {
  GuardedApplication app(argc, argv);
  QApplication::setApplicationName("opamp-lab");
  // Ties the window to the installed desktop entry, so the dock shows its name and icon.
  QGuiApplication::setDesktopFileName("opamp-lab");
  QApplication::setWindowIcon(QIcon(":/icon/opamp-lab.svg"));
  PrepareApplicationLook();
  Application windows;
  MainWindow& mainWindow = *windows.mainWindow;
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  mainWindow.move(screen.center() - QPoint(kClientWidth / 2, kClientHeight / 2));
  mainWindow.show();
  // A setup named on the command line, as a file manager passes one.
  const QStringList arguments = QApplication::arguments();
  if (arguments.size() > 1) FilesOf(mainWindow).OpenOnceShown(arguments[1]);
  return QApplication::exec();
}
