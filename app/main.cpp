#include <QApplication>
#include <QGuiApplication>
#include <QScreen>

#include "application.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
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
  return QApplication::exec();
}
