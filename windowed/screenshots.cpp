#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <iostream>
#include <sstream>

#include "application.h"
#include "formula_sheet.h"
#include "guarded_application.h"
#include "lab_formulas.h"
#include "script_session.h"

// Writes a PNG of every page of the main window, of its «Формулы» window and of the formula sheet
// a saved page sets beside it, and of each waveform window that is shown, into the folder given. A
// script, if given, is played first (a few clicks make the curves appear).
namespace {

void SaveFormulaSheet(Lab& lab, const QString& path) {
  constexpr int kWidth = 460;
  constexpr int kTextSize = 18;
  const FormulaSheet sheet =
      LayOutFormulaSheet(CurrentPageFormulas(lab), lab.Context().DecimalPoint(), kWidth, kTextSize);
  QImage picture(sheet.size, QImage::Format_ARGB32);
  QPainter painter(&picture);
  PaintFormulaSheet(painter, sheet);
  painter.end();
  picture.save(path);
}

}  // namespace

int main(int argc, char* argv[]) {
  GuardedApplication app(argc, argv);
  PrepareApplicationLook();
  if (argc < 2 || argc > 3) {
    std::cerr << "usage: opamp-lab-screenshots FOLDER [SCRIPT]\n";
    return 2;
  }
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  QDir().mkpath(folder.path());

  Application windows;
  MainWindow& form = *windows.mainWindow;
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  form.move(screen.center() - form.rect().center());
  form.show();
  QCoreApplication::processEvents();

  if (argc == 3) {
    QFile file(QString::fromLocal8Bit(argv[2]));
    if (!file.open(QIODevice::ReadOnly)) {
      std::cerr << "cannot read " << argv[2] << '\n';
      return 2;
    }
    std::ostringstream discarded;
    ScriptSession session(windows, discarded);
    std::vector<ScriptCommand> commands;
    if (const auto error = session.Parse(QString::fromUtf8(file.readAll()), commands)) {
      std::cerr << error->toStdString() << '\n';
      return 2;
    }
    session.Run(commands);
  }

  TabSheet* shownAtEnd = form.Tabs()->ActivePage();
  for (TabSheet* page : form.Tabs()->Pages()) {
    form.Tabs()->SetActivePage(page);
    QCoreApplication::processEvents();
    form.grab().save(folder.filePath(page->objectName() + ".png"));
  }
  FormulasWindow& formulas = *windows.formulasWindow;
  formulas.Open();
  for (TabSheet* page : form.Tabs()->Pages()) {
    form.Tabs()->SetActivePage(page);
    QCoreApplication::processEvents();
    formulas.grab().save(folder.filePath("FormulasWindow-" + page->objectName() + ".png"));
    SaveFormulaSheet(*windows.lab, folder.filePath("FormulaSheet-" + page->objectName() + ".png"));
  }
  formulas.hide();
  form.Tabs()->SetActivePage(shownAtEnd);
  for (const auto& window : windows.waveformWindows) {
    if (window->isVisible()) window->grab().save(folder.filePath(window->objectName() + ".png"));
  }
  std::cout << "screenshots in " << folder.path().toStdString() << '\n';
  return 0;
}
