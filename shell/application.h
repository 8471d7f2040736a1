#pragma once

#include <memory>

#include "Model.h"
#include "waveform_windows/Unit2.h"
#include "waveform_windows/Unit3.h"

// The three windows, created in order: the main window first, then the two waveform windows,
// both hidden.
struct Application {
  Application();

  std::unique_ptr<TForm1> Form1;
  std::unique_ptr<TForm2> Form2;
  std::unique_ptr<TForm3> Form3;
};

// Default look of the program: the desktop's button-face background, the layout's fonts, and Qt's
// own dialogs in Russian.
void PrepareApplicationLook();
