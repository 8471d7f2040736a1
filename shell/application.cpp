#include "application.h"

#include <QApplication>
#include <QPalette>

#include "accessibility.h"
#include "fonts.h"
#include "modulator_scales.h"

// The pictures are compiled into this static library; its users must register them.
static void RegisterResources() {
  Q_INIT_RESOURCE(resources);
}

Application::Application() {
  RegisterResources();
  InstallAccessibility();
  AmScale = 1.0;
  BmScale = 1.0;
  Form1 = std::make_unique<TForm1>();
  Form2 = std::make_unique<TForm2>();
  Form3 = std::make_unique<TForm3>();
  Form1->SetWaveformWindows(Form2.get(), Form3.get());
}

void PrepareApplicationLook() {
  QApplication::setStyle("Fusion");
  QApplication::setFont(DefaultFont());
  QPalette palette = QApplication::palette();
  palette.setColor(QPalette::Window, QColor(0xF0, 0xF0, 0xF0));
  palette.setColor(QPalette::Button, QColor(0xE8, 0xE8, 0xE8));
  palette.setColor(QPalette::WindowText, Qt::black);
  QApplication::setPalette(palette);
}
