#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "formulas_window.h"
#include "lesson_window.h"
#include "main_window.h"
#include "teacher_window.h"
#include "waveform_windows/waveform_window.h"

// The windows, created in order: the main window first, then one waveform window for each of
// the lab's, all hidden, then the «Формулы» window, hidden until asked for.
struct Application {
  Application();
  // A lesson still open gives its fields back to their widgets while they stand.
  ~Application();

  // The waveform window by its name ("Form2"), or null.
  WaveformWindow* WaveformWindowNamed(std::string_view name) const;
  void ShowCurveFormulaOnOpening(WaveformWindow& window);

  // Made before the windows and gone after them.
  std::unique_ptr<Lab> lab;
  std::unique_ptr<MainWindow> mainWindow;
  std::vector<std::unique_ptr<WaveformWindow>> waveformWindows;
  std::unique_ptr<FormulasWindow> formulasWindow;
  // «Урок», shown beside the main window while a lesson is open.
  std::unique_ptr<LessonWindow> lessonWindow;
  // «Создать урок», the teacher's mode, beside the main window while a lesson is written.
  std::unique_ptr<TeacherWindow> teacherWindow;
};

// Default look of the program: the desktop's button-face background, the layout's fonts, and Qt's
// own dialogs in Russian.
void PrepareApplicationLook();
