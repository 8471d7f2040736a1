#pragma once

#include <qcustomplot.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "chart_navigation.h"
#include "page_description.h"
#include "pinned_curves.h"
#include "plot.h"
#include "series.h"
#include "series_plottable.h"

// A chart with the common look of the main window's charts: white plotting area on a raised
// silver panel, no title or legend, solid grey grid, automatic axis ranges, rectangle zoom
// (drag down-right; drag up-left, the menu's «Отменить масштаб» or Escape to undo) animated in 8
// steps, panning with the right button, and a note in a corner while zoomed or panned.
class Chart : public QCustomPlot {
  Q_OBJECT

 public:
  // Draws the model's chart: its series, in its description's look.
  Chart(QWidget* parent, Plot& plot);
  ~Chart() override;

  Plot& Model() const { return plot_; }
  const std::vector<std::unique_ptr<Series>>& AllSeries() const { return plot_.AllSeries(); }
  const ChartOptions& Options() const { return options_; }

  // The context menu at a point of the chart, as a right click there opens it.
  void OpenContextMenu(QPoint position) { emit contextMenuRequested(position); }

  // Takes the series' current points into view: automatic ranges unless the user has zoomed or
  // panned, then one replot. Runs by itself after a handler has changed the series.
  void Refresh();
  void UndoZoom();
  void ZoomTo(const QCPRange& keys, const QCPRange& values);
  // Moves the view by a mouse movement in pixels: both axes, or the value axis alone.
  void PanBy(QPoint pixels);
  // Zoomed into a rectangle or panned since the automatic view; a note in a corner says so.
  bool Zoomed() const { return zoomed_; }
  // Where that note stands, empty while the view is automatic.
  QRect ZoomMarkRect() const;
  // Where the chart stands among charts of its page that its titles alone would name alike
  // ("слева"), added to its spoken name; empty for a chart its titles name alone.
  const std::string& PlaceWords() const { return placeWords_; }
  void SetPlaceWords(std::string words) { placeWords_ = std::move(words); }

  // Faded copies of the current curves drawn behind the live ones, or none.
  void PinCurves();
  void UnpinCurves();
  bool HasPinnedCurves() const { return !pinned_.Empty(); }

  // The data ranges of every non-empty series (pinned copies included), as the axes would span
  // them.
  bool AutomaticRanges(QCPRange& keys, QCPRange& values);

  // The left axis area, from the plotting area's left edge out to the panel's margin: the width
  // its own labels and title want, where it starts in its parent's coordinates, and a width set
  // for it (true when that changed it), so that stacked charts line up.
  int WantedLeftArea();
  int LeftAreaStart() const;
  bool SetLeftArea(int pixels);
  int LeftArea() const { return leftArea_; }
  // One replot after the current handler, unless one is coming anyway.
  void ScheduleReplot();

  // The panel's brush, so an export can draw on white for a while and put the panel back.
  QBrush BackgroundBrush() const { return mBackgroundBrush; }

  // Draws the chart as the window shows it, bevel included, with its top-left corner at the
  // painter's origin; for a picture of the whole page. The screen's layout comes back at the next
  // replot, which this queues.
  void DrawAsShown(QCPPainter& painter);

 signals:
  // A right click that did not drag, the keyboard's menu key or a screen reader's menu action;
  // the position is in the chart's coordinates.
  void contextMenuRequested(QPoint position);
  void zoomedChanged(bool zoomed);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  void ScheduleRefresh();
  void ApplyLayoutMargins();
  int FixedLeftArea() const;
  void FixLeftArea(int pixels);
  void AnimateRangesTo(const QCPRange& keys, const QCPRange& values);
  void PaintFrame(QPainter& painter) const;
  void PaintZoomMark(QPainter& painter) const;
  void SetZoomed(bool zoomed);

  Plot& plot_;
  ChartOptions options_;
  std::vector<SeriesPlottable*> plottables_;
  // The model's series outlive the chart that drew them; the chart stops listening as it goes.
  std::vector<Series::Subscription> subscriptions_;
  PinnedCurves pinned_;
  bool refreshPending_ = false;
  bool replotPending_ = false;
  bool zoomed_ = false;
  std::string placeWords_;
  int leftArea_ = -1;  // set by a column of charts, -1 while the chart lays out its own
  ChartNavigation navigation_;
};

// One of the helpers a chart attaches to itself (its readout, menu, cursors), by its class.
template <class Helper>
Helper* AttachedTo(const Chart& chart) {
  return chart.findChild<Helper*>(QString(), Qt::FindDirectChildrenOnly);
}
