#pragma once

#include <qcustomplot.h>

#include <QStringList>
#include <optional>
#include <vector>

#include "axis_units.h"
#include "cursor_panel.h"

class Chart;

enum class CursorName { A, B };

// Two vertical cursors on a chart, A and B, and a readout in the plotting area of each drawn
// curve's value at them, their distance, each curve's difference and, on a time axis, the
// frequency of that distance (on a logarithmic axis their ratio in decades). The context menu's
// "Курсоры" turns them on; then a left click places A, a Shift+click places B, and a cursor is
// dragged by its line. Zooming, panning and the double-click go on as before. Drawn with the
// chart, so a saved or printed chart shows them too.
class ChartCursors : public QCPLayerable {
  Q_OBJECT

 public:
  explicit ChartCursors(Chart* chart);

  bool Active() const { return active_; }
  // Turning the cursors off removes both.
  void SetActive(bool active);
  // Turns the cursors on and puts one at x, in the bottom axis's units.
  void Place(CursorName cursor, double x);
  std::optional<double> Position(CursorName cursor) const {
    return positions_[static_cast<int>(cursor)];
  }
  // Every series' value at the cursor, in the chart's series order; nothing where a series has
  // none (empty, or not reaching that x).
  std::vector<std::optional<double>> ValuesAt(CursorName cursor) const;

  // The readout as drawn: a heading row, then A, B and Δ rows of the x and of each drawn curve,
  // then the line with the frequency or the ratio. Empty while no cursor stands.
  std::vector<QStringList> ReadoutRows() const;
  QString SpanLine() const;
  // The readout's frame in the chart, empty while no cursor stands.
  QRect ReadoutFrame() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void applyDefaultAntialiasingHint(QCPPainter* painter) const override;
  void draw(QCPPainter* painter) override;
  QRect clipRect() const override;

 private:
  std::optional<CursorName> CursorNear(QPoint pixel) const;
  double CoordinateAt(int pixelX) const;
  void DrawCursor(QCPPainter* painter, CursorName cursor) const;
  void DrawReadout(QCPPainter* painter) const;
  // The panel's texts as the lab words them, for the cursors standing now.
  CursorPanelText Panel() const;
  void DrawHint(QCPPainter* painter) const;
  // Where the readout `width` pixels wide starts: in a gap between the cursors wide enough.
  int ReadoutLeft(const QRect& plotting, int width) const;

  Chart* chart_;
  bool active_ = false;
  std::optional<double> positions_[2];
  std::optional<CursorName> dragged_;
  std::optional<QPoint> pressedAt_;
};

// The chart's axes as the measurements read them from the titles.
ChartAxes AxesOfChart(const Chart& chart);
