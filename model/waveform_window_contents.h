#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "control_set.h"

// What differs between the enlarged waveform windows.
struct WaveformWindowDescription {
  const char* name;
  const char* caption;    // no title bar shows it
  const char* page;       // the sheet whose waveform chart opens the window
  const char* pageChart;  // that chart, by a double-click
  int left, top;          // the designed place, which holds only until the window is first shown
  int stripHeight;        // the bottom strip that holds the close button
  int buttonLeft, buttonTop;
};

// Every enlarged waveform window of the lab, in the order they are made; each shell and player
// goes through this list rather than naming a window.
std::span<const WaveformWindowDescription> WaveformWindows();

inline constexpr int kWaveformWindowWidth = 536;
inline constexpr int kWaveformWindowHeight = 348;
inline constexpr int kCloseButtonWidth = 81;
inline constexpr int kCloseButtonHeight = 41;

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
