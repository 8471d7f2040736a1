#pragma once

#include <QPoint>
#include <QString>
#include <QWidget>
#include <optional>
#include <vector>

#include "hover_readout.h"
#include "series.h"

class Chart;

// The point of a series that the mouse is nearest to in x, as the axis draws it (so on a
// logarithmic axis in decades, not in raw units); among points sharing that x, the one nearest
// in y. Points a logarithmic axis cannot show (x <= 0) are passed over.
std::optional<std::size_t> NearestPointIndex(const Chart& chart, const Series& series,
                                             QPointF pixel);

// A small label over a chart that shows, while the mouse hovers over the plotting area, the x and
// y of the nearest point of each drawn, non-empty series, and rings those points. It lets every
// click through to the chart and hides when the mouse leaves or a button is pressed.
class ChartReadout : public QWidget {
  Q_OBJECT

 public:
  explicit ChartReadout(Chart* chart);

  // The lines shown, one per series; empty while hidden.
  const QStringList& Lines() const { return lines_; }
  // Shows the points nearest to a position in the chart, also one on the edge of the plotting
  // area, as the keyboard steps along a curve.
  void ShowNearest(QPointF position);
  void Conceal();
  // Where the text box stands in the chart; empty while hidden.
  QRect Box() const { return lines_.isEmpty() ? QRect() : TextBox(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  struct Mark {
    QPointF pixel;
    QColor color;
  };

  void ShowAt(QPoint position);
  void Show(QPointF position, ReadoutAt at);
  QRect TextBox() const;

  Chart* chart_;
  std::optional<QPointF> mouse_;
  QStringList lines_;
  std::vector<QColor> lineColors_;
  std::vector<Mark> marks_;
};
