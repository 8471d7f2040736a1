#pragma once

#include <QFrame>
#include <QPointer>
#include <QWidget>

#include "control_registry.h"
#include "series.h"
#include "window_description.h"

class BitBtn;
class Chart;

// What differs between the two enlarged waveform windows.
struct WaveformWindowDescription {
  const char* name;
  const char* caption;  // no title bar shows it
  int left, top;        // the designed place, which holds only until the window is first shown
  int stripHeight;      // the bottom strip that holds the close button
  int buttonLeft, buttonTop;
};

// The amplitude modulator's window (Form2) and the balanced modulator's (Form3).
extern const WaveformWindowDescription kAmWaveformWindow;
extern const WaveformWindowDescription kBalancedWaveformWindow;

// A borderless, stay-on-top window holding one enlarged output waveform of a modulator: the chart
// over the whole window above a bottom strip with the "Закрыть" button. Hidden until its page's
// waveform chart is double-clicked.
class WaveformWindow : public QWidget {
 public:
  explicit WaveformWindow(const WaveformWindowDescription& description);

  ControlRegistry& Registry() { return registry_; }
  Series* Curve() const { return controls_.curve; }

  // Stretches the window over the desktop's work area (the screen less its panels), shows it and
  // brings it to the front. Closing it gives the focus back to the window that had it.
  void ShowOverWorkArea();

  struct Controls : BoundControls {
    Chart* chart = nullptr;
    Series* curve = nullptr;
    BitBtn* closeButton = nullptr;
  };

 protected:
  void resizeEvent(QResizeEvent* event) override;
  // Escape closes the window as its button does.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // Hides the window; its points stay until the next fill.
  void OnCloseClicked();

  WaveformWindowDescription description_;
  ControlRegistry registry_;
  Controls controls_;
  QFrame* chartPanel_;
  QFrame* buttonStrip_;
  QPointer<QWidget> openedFrom_;
};
