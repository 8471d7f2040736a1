#include "waveform_window_contents.h"

#include "page_controls.h"

namespace {

// The 32-pixel strip of Form2 cuts off the button's top 8 pixels and its bottom one.
constexpr WaveformWindowDescription kWaveformWindows[] = {
    {"Form2", "Амплитудный модулятор", "TabSheet10", "Chart17", 235, 85, 32, 232, -8},
    {"Form3", "Балансный модулятор", "TabSheet11", "Chart19", 192, 107, 41, 228, 0},
};

// The curve has to stay first, because Curve() returns the series at index 0.
constexpr SeriesDescription kSeries[] = {
    {.name = "Series1",
     .curveName = "Uвых(t)",
     .look = {.kind = SeriesKind::Line, .color = 0xFF0000}},
    {.name = "Series2",
     .curveName = kHelperSeries,
     .look = {.kind = SeriesKind::Point, .color = 0x00FF00}},
};

// The Latin "mkC" is the window's own; the page charts write "мкс".
constexpr ChartDescription kChart = {.name = "Chart17",
                                     .left = 0,
                                     .top = 0,
                                     .width = kWaveformWindowWidth,
                                     .height = kWaveformWindowHeight,
                                     .bottomTitle = "t, mkC",
                                     .leftTitle = "Uвых, В",
                                     .series = kSeries,
                                     .options = {.marginTopPercent = 5, .bevel = false}};

}  // namespace

std::span<const WaveformWindowDescription> WaveformWindows() {
  return kWaveformWindows;
}

WaveformWindowContents::WaveformWindowContents(const WaveformWindowDescription& description)
    : description_(description),
      closeButtonDescription_{.name = "BitBtn1",
                              .left = description.buttonLeft,
                              .top = description.buttonTop,
                              .width = kCloseButtonWidth,
                              .height = kCloseButtonHeight,
                              .caption = "Закрыть"},
      chart_(&controls_.AddPlot(kChart)),
      closeButton_(&controls_.AddButton("BitBtn1", "Закрыть")) {
  // The handler captures this object's address, so the object must stay where it was built.
  closeButton_->SetOnClick([this] { Close(); });
}

void WaveformWindowContents::Open() {
  visible_ = true;
  TellViews();
}

void WaveformWindowContents::Close() {
  visible_ = false;
  TellViews();
}

// Views are told on every call, even if the window was already in that state.
void WaveformWindowContents::TellViews() {
  for (const auto& view : views_) view();
}
