#pragma once

#include <qcustomplot.h>

#include <QPoint>
#include <functional>

class QMouseEvent;
class QRubberBand;

// What a gesture asks of the chart.
struct NavigationActions {
  std::function<void(const QCPRange& keys, const QCPRange& values)> zoomTo;
  std::function<void()> undoZoom;
  std::function<void(QPoint pixels)> panBy;
  std::function<void(QPoint position)> openMenu;
};

// The mouse on a chart: a left-button drag down and to the right zooms into the rectangle drawn,
// a drag up or to the left undoes the zoom; a right-button drag pans, and a right click that did
// not move opens the context menu.
class ChartNavigation {
 public:
  ChartNavigation(QCustomPlot& plot, NavigationActions actions)
      : plot_(plot), actions_(std::move(actions)) {}

  void Press(const QMouseEvent& event);
  void Move(const QMouseEvent& event);
  void Release(const QMouseEvent& event);

 private:
  enum class Drag { None, Zoom, Pan };

  QCustomPlot& plot_;
  NavigationActions actions_;
  Drag drag_ = Drag::None;
  QPoint dragStart_;
  QPoint lastPan_;
  bool panMoved_ = false;
  QRubberBand* rubberBand_ = nullptr;  // owned by the plot
};
