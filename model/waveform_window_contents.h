#pragma once

#include <functional>
#include <vector>

#include "control_set.h"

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

inline constexpr int kWaveformWindowWidth = 536;
inline constexpr int kWaveformWindowHeight = 348;
inline constexpr int kCloseButtonWidth = 81;
inline constexpr int kCloseButtonHeight = 41;

enum class WaveformWindowKind { AmModulator, BalancedModulator };

// One enlarged output waveform of a modulator: the chart with its curve and the "Закрыть" button.
// Hidden until its page's waveform chart is double-clicked; its points stay until the next fill.
class WaveformWindowContents {
 public:
  explicit WaveformWindowContents(const WaveformWindowDescription& description);

  const WaveformWindowDescription& Description() const { return description_; }
  const ControlSet& Controls() const { return controls_; }
  Plot& Chart() const { return *chart_; }
  Series& Curve() const { return *chart_->AllSeries()[0]; }
  Button& CloseButton() const { return *closeButton_; }
  const ButtonDescription& CloseButtonDescription() const { return closeButtonDescription_; }

  bool Visible() const { return visible_; }
  void Open();
  void Close();
  // Each view is told when the window opens or closes.
  void AddView(std::function<void()> view) { views_.push_back(std::move(view)); }

 private:
  void TellViews();

  WaveformWindowDescription description_;
  ButtonDescription closeButtonDescription_;
  ControlSet controls_;
  Plot* chart_;
  Button* closeButton_;
  bool visible_ = false;
  std::vector<std::function<void()>> views_;
};
