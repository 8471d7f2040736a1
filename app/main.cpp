#include <QApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QTranslator>

#include "application.h"
#include "main_window_files.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("opamp-lab");
  // Ties the window to the installed desktop entry, so the dock shows its name and icon.
  QGuiApplication::setDesktopFileName("opamp-lab");
  QApplication::setWindowIcon(QIcon(":/icon/opamp-lab.svg"));
  // Qt's own file and print dialogs in Russian, like the rest of the program.
  QTranslator dialogs;
  if (dialogs.load("qtbase_ru", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(&dialogs);
  }
  PrepareApplicationLook();
  Application windows;
  MainWindow& mainWindow = *windows.mainWindow;
  // A setup named on the command line, as a file manager passes one, opens before the window
  // shows; a refusal is shown once the window is up.
  const QStringList arguments = QApplication::arguments();
  if (arguments.size() > 1) {
    if (const auto refusal = FilesOf(mainWindow).Setup().Open(arguments[1])) {
      QTimer::singleShot(0, &mainWindow, [&mainWindow, text = *refusal] {
        QMessageBox::warning(&mainWindow, QString::fromUtf8("Настройка не открыта"), text);
      });
    }
  }
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  mainWindow.move(screen.center() - QPoint(kClientWidth / 2, kClientHeight / 2));
  mainWindow.show();
  return QApplication::exec();
}
