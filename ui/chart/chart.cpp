#include "chart.h"

#include <QPainter>

#include "announcements.h"
#include "axis_ranges.h"
#include "chart_frame.h"
#include "chart_look.h"
#include "chart_menu_entries.h"
#include "fonts.h"

namespace {

constexpr int kZoomSteps = 8;

QCPRange ToRange(AxisSpan span) {
  return {span.lower, span.upper};
}

AxisSpan ToSpan(const QCPRange& range) {
  return {range.lower, range.upper};
}

}  // namespace

Chart::Chart(QWidget* parent, Plot& plot)
    : QCustomPlot(parent), plot_(plot), options_(plot.Description().options), navigation_(*this) {
  connect(&navigation_, &ChartNavigation::zoomRequested, this, &Chart::ZoomTo);
  connect(&navigation_, &ChartNavigation::undoZoomRequested, this, &Chart::UndoZoom);
  connect(&navigation_, &ChartNavigation::panRequested, this, &Chart::PanBy);
  connect(&navigation_, &ChartNavigation::menuRequested, this, &Chart::contextMenuRequested);
  // The bottom axis chooses its ticks for the plotting area's width as the layout last left it;
  // laid out once before, that is the width the new left labels leave it. A chart in a column
  // is laid out by the column, which sets its left area.
  connect(this, &QCustomPlot::beforeReplot, this, [this] {
    if (leftArea_ < 0) updateLayout();
  });
  const ChartDescription& description = plot.Description();
  setObjectName(description.name);
  // A click focuses the chart, so that its keys (cursors, Escape) reach it and not the field.
  setFocusPolicy(Qt::StrongFocus);
  ApplyChartLook(*this, description);
  for (const auto& series : plot.AllSeries()) {
    subscriptions_.push_back(series->Subscribe([this] { ScheduleRefresh(); }));
    auto* plottable = new SeriesPlottable(xAxis, yAxis, series.get());
    plottable->setLayer(kCurvesLayer);
    plottables_.push_back(plottable);
  }
  setGeometry(description.left, description.top, description.width, description.height);
}

Chart::~Chart() = default;

void Chart::ApplyLayoutMargins() {
  const int inset = ChartInset(options_);
  setViewport(rect().adjusted(inset, inset, -inset, -inset));
  const int width = viewport().width();
  const int height = viewport().height();
  plotLayout()->setMargins(QMargins(
      width * options_.marginLeftPercent / 100, height * options_.marginTopPercent / 100,
      width * options_.marginRightPercent / 100, height * options_.marginBottomPercent / 100));
  if (leftArea_ >= 0) {
    FixLeftArea(leftArea_);
  } else if (options_.leftLabelsSize > 0) {
    FixLeftArea(FixedLeftArea());
  }
}

int Chart::FixedLeftArea() const {
  const QFontMetrics title(AxisTitleFont());
  return yAxis->tickLengthOut() + yAxis->tickLabelPadding() + options_.leftLabelsSize +
         yAxis->labelPadding() + title.height();
}

void Chart::FixLeftArea(int pixels) {
  axisRect()->setAutoMargins(QCP::msTop | QCP::msRight | QCP::msBottom);
  axisRect()->setMargins(QMargins(pixels, 0, 0, 0));
}

// What the chart library would make of the current labels, laid out by itself.
int Chart::WantedLeftArea() {
  if (options_.leftLabelsSize > 0) return FixedLeftArea();
  axisRect()->setAutoMargins(QCP::msAll);
  updateLayout();
  return axisRect()->margins().left();
}

int Chart::LeftAreaStart() const {
  return x() + viewport().left() + plotLayout()->margins().left();
}

// Laid out at once, so that the bottom axis chooses its ticks for the length it will be drawn at.
bool Chart::SetLeftArea(int pixels) {
  const bool changed = pixels != leftArea_;
  leftArea_ = pixels;
  FixLeftArea(pixels);
  updateLayout();
  return changed;
}

// In place of the base class's, which lays the chart out with the whole widget as its viewport
// and before the margins apply: an empty chart, which sees no other replot, kept that layout,
// its left axis title at the very edge (cut in half on a chart that stands partly off its page).
void Chart::resizeEvent(QResizeEvent*) {
  ApplyLayoutMargins();
  replot(rpQueuedRefresh);
}

void Chart::paintEvent(QPaintEvent* event) {
  QCustomPlot::paintEvent(event);
  QPainter painter(this);
  PaintFrame(painter);
  PaintZoomMark(painter);
}

void Chart::DrawAsShown(QCPPainter& painter) {
  const int inset = ChartInset(options_);
  painter.save();
  painter.translate(inset, inset);
  toPainter(&painter, width() - 2 * inset, height() - 2 * inset);
  // The frame is measured from the widget's outer corner, so the inset's translation has to be
  // undone before it is painted.
  painter.restore();
  PaintFrame(painter);
  replot(rpQueuedReplot);
}

void Chart::PaintFrame(QPainter& painter) const {
  PaintChartFrame(painter, size(), options_, hasFocus());
}

void Chart::ScheduleRefresh() {
  // However many changes arrive before the event loop runs again, they share one queued refresh.
  if (refreshPending_) return;
  refreshPending_ = true;
  QMetaObject::invokeMethod(
      this, [this] { Refresh(); }, Qt::QueuedConnection);
}

void Chart::ScheduleReplot() {
  if (refreshPending_ || replotPending_) return;
  replotPending_ = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        if (!replotPending_) return;
        replotPending_ = false;
        replot(rpQueuedRefresh);
      },
      Qt::QueuedConnection);
}

// Pools the extents of live and pinned curves into one pair of ranges. On false, keys and values
// are untouched and the callers leave the axes as they are.
bool Chart::AutomaticRanges(QCPRange& keys, QCPRange& values) {
  const bool logarithmic = options_.logarithmicBottom;
  std::vector<SeriesExtent> extents;
  auto include = [&](const SeriesPlottable* plottable) {
    extents.push_back(ExtentOf(*plottable->Source(), logarithmic));
  };
  for (const SeriesPlottable* plottable : plottables_) include(plottable);
  for (const SeriesPlottable* plottable : pinned_.Plottables()) include(plottable);
  const auto spans = AutomaticSpans(
      extents, {logarithmic, options_.bottomMinimum, axisRect()->width(), axisRect()->height()});
  if (!spans) return false;
  keys = ToRange(spans->keys);
  values = ToRange(spans->values);
  return true;
}

void Chart::Refresh() {
  refreshPending_ = false;
  replotPending_ = false;
  for (Series::Subscription& subscription : subscriptions_) subscription.MarkSynchronized();
  QCPRange keys, values;
  if (!zoomed_ && AutomaticRanges(keys, values)) {
    xAxis->setRange(keys);
    yAxis->setRange(values);
  }
  replot(rpQueuedRefresh);
  AnnounceChartChange(*this);
}

void Chart::AnimateRangesTo(const QCPRange& keys, const QCPRange& values) {
  // Each step interpolates from these saved ranges, because setRange changes the axes on the way:
  // step 2 of 8 uses t = 0.25, and step 8 uses t = 1.
  const AxisSpan startKeys = ToSpan(xAxis->range());
  const AxisSpan startValues = ToSpan(yAxis->range());
  for (int step = 1; step <= kZoomSteps; ++step) {
    const double t = static_cast<double>(step) / kZoomSteps;
    xAxis->setRange(
        ToRange(InterpolatedSpan(startKeys, ToSpan(keys), t, options_.logarithmicBottom)));
    yAxis->setRange(ToRange(InterpolatedSpan(startValues, ToSpan(values), t, false)));
    // The loop does not return to the event loop, so the steps before the last must paint at once
    // to be seen.
    replot(step == kZoomSteps ? rpQueuedRefresh : rpImmediateRefresh);
  }
}

void Chart::SetZoomed(bool zoomed) {
  if (zoomed_ == zoomed) return;
  zoomed_ = zoomed;
  update();
  AnnounceChartChange(*this);
  emit zoomedChanged(zoomed);
}

// Over the panel beside the plotting area, never over the curves: in the top margin at the right
// where it is tall enough, else in the corner left of the bottom axis.
QRect Chart::ZoomMarkRect() const {
  const std::string_view mark = ZoomMark(zoomed_);
  if (mark.empty()) return {};
  const QFontMetrics metrics(DefaultFont());
  const QString text = QString::fromUtf8(mark.data(), static_cast<qsizetype>(mark.size()));
  const QSize size(metrics.horizontalAdvance(text) + 4, metrics.height());
  const int inset = ChartInset(options_) + 1;
  const QRect plotting = axisRect()->rect();
  constexpr int kAir = 2;
  if (plotting.top() - inset >= size.height() + kAir) {
    return {QPoint(plotting.right() + 1 - size.width(), plotting.top() - kAir - size.height()),
            size};
  }
  return {QPoint(inset, height() - inset - size.height()), size};
}

void Chart::PaintZoomMark(QPainter& painter) const {
  const QRect box = ZoomMarkRect();
  if (box.isEmpty()) return;
  const std::string_view mark = ZoomMark(zoomed_);
  painter.setFont(DefaultFont());
  painter.setPen(QColor(0x80, 0x00, 0x00));
  painter.drawText(box, Qt::AlignCenter,
                   QString::fromUtf8(mark.data(), static_cast<qsizetype>(mark.size())));
}

void Chart::ZoomTo(const QCPRange& keys, const QCPRange& values) {
  SetZoomed(true);
  AnimateRangesTo(keys, values);
}

void Chart::UndoZoom() {
  SetZoomed(false);
  QCPRange keys, values;
  if (!AutomaticRanges(keys, values)) return;
  AnimateRangesTo(keys, values);
  // The tick labels of the zoomed view may have set other margins; the automatic ranges are
  // those of the plotting area as it is laid out now.
  replot(rpImmediateRefresh);
  if (AutomaticRanges(keys, values) && (keys != xAxis->range() || values != yAxis->range())) {
    xAxis->setRange(keys);
    yAxis->setRange(values);
    replot(rpQueuedRefresh);
  }
}

void Chart::PanBy(QPoint pixels) {
  auto shift = [](QCPAxis* axis, double by) {
    const QCPRange range = axis->range();
    axis->setRange(axis->pixelToCoord(axis->coordToPixel(range.lower) - by),
                   axis->pixelToCoord(axis->coordToPixel(range.upper) - by));
  };
  if (options_.panning == Panning::Both) shift(xAxis, pixels.x());
  shift(yAxis, pixels.y());
  SetZoomed(true);
  replot(rpImmediateRefresh);
}

void Chart::PinCurves() {
  UnpinCurves();
  pinned_.Pin(*this, plot_.AllSeries());
  Refresh();
}

void Chart::UnpinCurves() {
  pinned_.Unpin(*this);
  // The removed copies no longer count in the automatic ranges, so the axes may have to change.
  Refresh();
}

void Chart::mousePressEvent(QMouseEvent* event) {
  navigation_.Press(*event);
}

void Chart::mouseMoveEvent(QMouseEvent* event) {
  navigation_.Move(*event);
}

void Chart::mouseReleaseEvent(QMouseEvent* event) {
  navigation_.Release(*event);
}

// Qt delivers the second press here and not to mousePressEvent, so the release after it finds no
// drag under way in navigation_.
void Chart::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) plot_.DoubleClick();
}

// Enter on a focused chart does what a double-click on it does, for a student without a mouse.
void Chart::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  // Enter on the numeric keypad carries the keypad modifier, which would otherwise fail the test
  // for no modifiers.
  const auto modifiers = event->modifiers() & ~Qt::KeyboardModifiers(Qt::KeypadModifier);
  if (enter && modifiers == Qt::NoModifier && plot_.HasDoubleClick()) {
    plot_.DoubleClick();
    return;
  }
  QCustomPlot::keyPressEvent(event);
}

// The wheel is left alone: the page around the chart does not scroll either.
void Chart::wheelEvent(QWheelEvent* event) {
  event->ignore();
}
