#pragma once

#include <QObject>
#include <optional>

#include "chart_cursors.h"

class Chart;
class ChartReadout;
class Series;

// The chart by keyboard. Shift+F10 or the Menu key opens the chart's context menu; the arrow keys
// step the readout along the first drawn curve (Left/Right to the next point that lands on another
// pixel, Page Up/Down a tenth of the curve, Home/End its ends), Escape hides it, and Escape or
// Backspace then takes back a zoom or a pan. The readout says what it says under the mouse, and a
// screen reader is told its text. Once "Курсоры" is on, the A or B key puts that cursor on the
// readout's point (the middle of the view when there is none; a new cursor never on the other one),
// and the same keys then carry it along the curve until Escape lets it go.
class ChartKeyboard : public QObject {
  Q_OBJECT

 public:
  ChartKeyboard(Chart* chart, ChartReadout* readout);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  const Series* FirstCurve() const;
  bool Step(int key);
  bool TakeCursor(CursorName cursor);
  void MoveSteeredCursor();
  void ShowPoint(bool announce);
  void Hide();
  void OpenMenu();

  Chart* chart_;
  ChartReadout* readout_;
  ChartCursors* cursors_;
  std::optional<std::size_t> index_;
  std::optional<CursorName> steered_;
  bool menuKeyPressed_ = false;
};
