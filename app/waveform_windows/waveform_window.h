#pragma once

#include <QFrame>
#include <QWidget>

#include "control_registry.h"
#include "series.h"
#include "spinner_rule.h"

// What differs between the two enlarged waveform windows.
struct WaveformWindowDescription {
  const char* name;
  const char* caption;  // no title bar shows it
  int left, top;        // the designed place, which holds only until the window is first shown
  int stripHeight;      // the bottom strip that holds the close button
  int buttonLeft, buttonTop;
};

// A borderless, stay-on-top window holding one enlarged output waveform of a modulator: the chart
// over the whole window above a bottom strip with the "Закрыть" button. Hidden until shown.
class WaveformWindow : public QWidget {
 public:
  explicit WaveformWindow(const WaveformWindowDescription& description);

  ControlRegistry& Registry() { return registry_; }

  // Stretches the window over the desktop's work area (the screen less its panels), shows it and
  // brings it to the front.
  void ShowOverWorkArea();

  Series* Series1;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  // Hides the window; its points stay until the next fill.
  void BitBtn1Click(Arrow);

  WaveformWindowDescription description_;
  ControlRegistry registry_;
  QFrame* Panel1;
  QFrame* Panel2;
  QWidget* Chart17;
  QWidget* BitBtn1;
};
