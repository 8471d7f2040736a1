#include "application.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QPalette>
#include <QTranslator>

#include "fonts.h"
#include "modulator_scales.h"

// The pictures are compiled into this static library; its users must register them.
static void RegisterResources() {
  Q_INIT_RESOURCE(resources);
}

Application::Application() {
  RegisterResources();
  AmScale = 1.0;
  BmScale = 1.0;
  Form1 = std::make_unique<TForm1>();
  Form2 = std::make_unique<TForm2>();
  Form3 = std::make_unique<TForm3>();
  Form1->SetWaveformWindows(Form2.get(), Form3.get());
}

// Qt's own dialogs (the file and print dialogs, the buttons of message boxes) speak the
// interface's language whatever the desktop's locale; without the translation they stay English.
static void InstallQtRussianTranslation() {
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (translator->load("qtbase_ru", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(translator);
  } else {
    delete translator;
  }
}

void PrepareApplicationLook() {
  InstallQtRussianTranslation();
  QApplication::setStyle("Fusion");
  QApplication::setFont(DefaultFont());
  QPalette palette = QApplication::palette();
  palette.setColor(QPalette::Window, QColor(0xF0, 0xF0, 0xF0));
  palette.setColor(QPalette::Button, QColor(0xE8, 0xE8, 0xE8));
  palette.setColor(QPalette::WindowText, Qt::black);
  QApplication::setPalette(palette);
}
