#include "application.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QPalette>
#include <QTranslator>

#include "accessibility.h"
#include "fonts.h"
#include "formula_line_access.h"
#include "formula_task_menu.h"
#include "formulas_entries.h"
#include "lab_formulas.h"
#include "lesson_result_dialog.h"
#include "main_window_files.h"
#include "page_menu.h"

// The pictures are compiled into this static library; its users must register them.
static void RegisterResources() {
  Q_INIT_RESOURCE(resources);
}

Application::Application() {
  RegisterResources();
  InstallAccessibility();
  InstallFormulaLineAccess();
  lab = std::make_unique<Lab>();
  mainWindow = std::make_unique<MainWindow>(*lab);
  for (const auto& contents : lab->Context().WaveformWindows())
    waveformWindows.push_back(std::make_unique<WaveformWindow>(*contents));
  lessonWindow = std::make_unique<LessonWindow>(*lab, *mainWindow);
  QObject::connect(lessonWindow.get(), &LessonWindow::resultAsked, lessonWindow.get(), [this] {
    if (LessonSession* lesson = lab->CurrentLesson()) {
      LessonResultDialog result(lessonWindow.get(), *lesson);
      result.exec();
    }
  });
  teacherWindow = std::make_unique<TeacherWindow>(*lab, *mainWindow, *lessonWindow);
  QObject::connect(teacherWindow.get(), &TeacherWindow::openAsked, teacherWindow.get(),
                   [this] { FilesOf(*mainWindow).AskAndOpen(); });
  formulasWindow = std::make_unique<FormulasWindow>(*lab, *mainWindow);
  OfferFormulas(*mainWindow, *formulasWindow);
  new PageMenu(*mainWindow, *formulasWindow, *teacherWindow);
  new FormulaTaskMenu(*formulasWindow, *teacherWindow);
  for (const auto& window : waveformWindows) {
    OfferFormulas(*window, *formulasWindow);
    ShowCurveFormulaOnOpening(*window);
  }
  // Owned by the main window; Ctrl+S, Ctrl+O, Ctrl+P and dropped setup files.
  auto* files = new MainWindowFiles(*mainWindow);
  files->Setup().GuardLessons([this] { return teacherWindow->MayLetDraftGo(); });
}

Application::~Application() {
  lab->CloseLesson();
}

// Once the opening double-click has filled the curve, from the values it was drawn with.
void Application::ShowCurveFormulaOnOpening(WaveformWindow& window) {
  window.Contents().AddView([this, &window] {
    if (!window.Contents().Visible()) return;
    QMetaObject::invokeMethod(
        &window,
        [this, &window] {
          window.ShowFormula(WaveformWindowFormulas(*lab, window.Contents().Description().name),
                             lab->Context().DecimalPoint());
        },
        Qt::QueuedConnection);
  });
}

WaveformWindow* Application::WaveformWindowNamed(std::string_view name) const {
  for (const auto& window : waveformWindows)
    if (window->Contents().Description().name == name) return window.get();
  return nullptr;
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
