#pragma once

#include <memory>

#include "main_window.h"
#include "waveform_windows/waveform_window.h"

// The three windows, created in order: the main window first, then the two waveform windows,
// both hidden.
struct Application {
  Application();

  // Made before the windows and gone after them.
  std::unique_ptr<Lab> lab;
  std::unique_ptr<MainWindow> mainWindow;
  std::unique_ptr<WaveformWindow> amWaveformWindow;
  std::unique_ptr<WaveformWindow> balancedWaveformWindow;
};

// Default look of the program: the desktop's button-face background, the layout's fonts, and Qt's
// own dialogs in Russian.
void PrepareApplicationLook();
