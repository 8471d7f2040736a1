#pragma once

#include <qcustomplot.h>

#include <QObject>
#include <QPoint>

class QMouseEvent;
class QRubberBand;

// The mouse on a chart: a left-button drag down and to the right zooms into the rectangle drawn,
// a drag up or to the left undoes the zoom; a right-button drag pans, and a right click that did
// not move opens the context menu.
class ChartNavigation : public QObject {
  Q_OBJECT

 public:
  explicit ChartNavigation(QCustomPlot& plot) : plot_(plot) {}

  void Press(const QMouseEvent& event);
  void Move(const QMouseEvent& event);
  void Release(const QMouseEvent& event);

 signals:
  // What a gesture asks of the chart.
  void zoomRequested(const QCPRange& keys, const QCPRange& values);
  void undoZoomRequested();
  void panRequested(QPoint pixels);
  void menuRequested(QPoint position);

 private:
  enum class Drag { None, Zoom, Pan };

  QCustomPlot& plot_;
  Drag drag_ = Drag::None;
  QPoint dragStart_;
  QPoint lastPan_;
  bool panMoved_ = false;
  QRubberBand* rubberBand_ = nullptr;  // owned by the plot
};
