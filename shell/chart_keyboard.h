#pragma once

#include <QObject>
#include <optional>

class Chart;
class ChartReadout;
class Series;

// The chart by keyboard. Shift+F10 or the Menu key opens the chart's context menu; the arrow keys
// step the readout along the first drawn curve (Left/Right to the next point that lands on another
// pixel, Page Up/Down a tenth of the curve, Home/End its ends), Escape hides it. The readout then
// says what it says under the mouse, and a screen reader is told its text.
class ChartKeyboard : public QObject {
 public:
  ChartKeyboard(Chart* chart, ChartReadout* readout);

  // The index of the point the readout stands on, along the first drawn curve.
  std::optional<std::size_t> PointIndex() const { return index_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  const Series* FirstCurve() const;
  bool Step(int key);
  void ShowPoint(bool announce);
  void Hide();
  void OpenMenu();

  Chart* chart_;
  ChartReadout* readout_;
  std::optional<std::size_t> index_;
  bool menuKeyPressed_ = false;
};
