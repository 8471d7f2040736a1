/*
 * Shows live curves with QCustomPlot inside a bevelled panel. A changed series queues one Refresh,
 * which fits both axes to the live and pinned curves, unless zoomed_ holds a view the user chose,
 * and then replots. ZoomTo and panning set zoomed_ and UndoZoom clears it; a left drag leads to
 * the first or the last, a right drag to panning. Painting goes in two passes: QCustomPlot draws
 * its viewport, then PaintFrame draws over the margin around it, and Inset ties the two together.
 */
#include "chart.h"

#include <QPainter>
#include <cmath>

#include "announcements.h"
#include "focus_mark.h"
#include "fonts.h"

namespace {

constexpr int kBevel = 2;
constexpr int kZoomSteps = 8;
constexpr int kSubTicks = 4;
const QColor kPanelColor(0xC0, 0xC0, 0xC0);
const QColor kTitleColor(0x80, 0x00, 0x00);

// Tick labels in the chart's number formats, four minor ticks between major ones, and an optional
// smallest step between labels.
template <class Base>
class FormattedTicker : public Base {
 public:
  FormattedTicker(int maxDecimals, bool groupDigits, double minimumStep)
      : maxDecimals_(maxDecimals), groupDigits_(groupDigits), minimumStep_(minimumStep) {}

 protected:
  QString getTickLabel(double tick, const QLocale&, QChar, int) override {
    return FormatAxisNumber(tick, maxDecimals_, groupDigits_);
  }
  int getSubTickCount(double) override { return kSubTicks; }
  double getTickStep(const QCPRange& range) override {
    return std::max(Base::getTickStep(range), minimumStep_);
  }

 private:
  int maxDecimals_;
  bool groupDigits_;
  double minimumStep_;
};

// The log ticker's own sub-ticks follow the decades; only the labels change.
class FormattedLogTicker : public QCPAxisTickerLog {
 public:
  FormattedLogTicker() { setLogBase(10); }

 protected:
  QString getTickLabel(double tick, const QLocale&, QChar, int) override {
    return FormatAxisNumber(tick, 3, true);
  }
};

void StyleAxis(QCPAxis* axis, const QString& title) {
  axis->setLabel(title);
  axis->setLabelFont(AxisTitleFont());
  axis->setLabelColor(kTitleColor);
  axis->setTickLabelFont(AxisLabelFont());
  axis->setTickLengthIn(0);
  axis->setTickLengthOut(6);
  axis->setSubTickLengthIn(0);
  axis->setSubTickLengthOut(4);
  axis->grid()->setPen(QPen(Qt::gray, 0, Qt::SolidLine));
  axis->grid()->setZeroLinePen(Qt::NoPen);
  axis->grid()->setSubGridVisible(false);
}

// A zero-width range (a flat curve) still gets a span, centred on the value.
QCPRange Widened(QCPRange range, bool logarithmic) {
  if (range.upper > range.lower) return range;
  // On a log axis the value stays in the middle when it is halved and doubled: 10 gives 5 to 20.
  if (logarithmic) return {range.lower / 2, range.upper * 2};
  // A tenth of the value goes on either side, so 5 gives 4.5 to 5.5; at 0 that would be no span at
  // all, hence 1.
  const double half = range.lower == 0 ? 1 : std::fabs(range.lower) * 0.1;
  return {range.lower - half, range.upper + half};
}

// Grows a range so that `padding` pixels at either end of an axis `length` pixels long fall outside
// the data.
QCPRange Padded(QCPRange range, int padding, int length, bool logarithmic) {
  if (padding <= 0 || length <= 2 * padding) return range;
  // The data must fit in what the paddings leave: 10 pixels at either end of 200 leave 180, so a
  // range of 0 to 180 becomes -10 to 190, one unit per pixel.
  const double fraction = static_cast<double>(padding) / (length - 2 * padding);
  // Equal pixels mean equal factors on a log axis, so the padding is added to the exponents; both
  // bounds must be positive here.
  if (logarithmic) {
    const double lower = std::log10(range.lower);
    const double upper = std::log10(range.upper);
    const double pad = (upper - lower) * fraction;
    return {std::pow(10.0, lower - pad), std::pow(10.0, upper + pad)};
  }
  const double pad = (range.upper - range.lower) * fraction;
  return {range.lower - pad, range.upper + pad};
}

// Curves, and the faded pinned copies beneath them, lie above the frame of the plotting area: a
// curve along the edge of its range stays in sight instead of hiding under a frame line.
constexpr const char* kPinnedLayer = "pinned";
constexpr const char* kCurvesLayer = "curves";

void AddLayersAboveTheFrame(QCustomPlot& plot) {
  plot.addLayer(kPinnedLayer, plot.layer("axes"), QCustomPlot::limAbove);
  plot.addLayer(kCurvesLayer, plot.layer(kPinnedLayer), QCustomPlot::limAbove);
}

// The raised bevel on the panel's outermost pixels, right and bottom edges included. Each edge is
// a filled strip, not a line: on a screen scaled by 1.5 or 2 strips tile the border without gaps.
void DrawBevel(QPainter& painter, const QRect& panel) {
  for (int i = 0; i < kBevel; ++i) {
    const QRect edge = panel.adjusted(i, i, -i, -i);
    const QColor shadow = i == 0 ? QColor(0x40, 0x40, 0x40) : QColor(0x80, 0x80, 0x80);
    painter.fillRect(QRect(edge.left(), edge.top(), edge.width(), 1), Qt::white);
    painter.fillRect(QRect(edge.left(), edge.top(), 1, edge.height()), Qt::white);
    painter.fillRect(QRect(edge.left(), edge.bottom(), edge.width(), 1), shadow);
    painter.fillRect(QRect(edge.right(), edge.top(), 1, edge.height()), shadow);
  }
}

// Mixes the exponents on a log axis so that a zoom moves evenly on screen: halfway from 1 to 100
// is 10, not 50.5. A lower bound of 0 or less has no logarithm and falls back to the linear mix.
QCPRange Interpolated(const QCPRange& from, const QCPRange& to, double t, bool logarithmic) {
  if (logarithmic && from.lower > 0 && to.lower > 0) {
    auto mix = [t](double a, double b) {
      return std::pow(10.0, std::log10(a) + (std::log10(b) - std::log10(a)) * t);
    };
    return {mix(from.lower, to.lower), mix(from.upper, to.upper)};
  }
  return {from.lower + (to.lower - from.lower) * t, from.upper + (to.upper - from.upper) * t};
}

}  // namespace

// Rounds first, then trims and groups the text: 1234.5 with 3 decimals becomes "1234.500", then
// "1234.5", then "1 234.5" when grouped.
QString FormatAxisNumber(double value, int maxDecimals, bool groupDigits) {
  const double scale = std::pow(10.0, maxDecimals);
  double rounded = std::round(value * scale) / scale;
  if (rounded == 0) rounded = 0;  // no "-0"
  QString text = QString::number(rounded, 'f', maxDecimals);
  if (text.contains('.')) {
    while (text.endsWith('0')) text.chop(1);
    if (text.endsWith('.')) text.chop(1);
  }
  if (!groupDigits) return text;
  const qsizetype digitsStart = text.startsWith('-') ? 1 : 0;
  qsizetype point = text.indexOf('.');
  if (point < 0) point = text.size();
  // Works leftwards from the point, so a space put in does not shift the places still to come.
  // Stopping at digitsStart keeps "-123" from becoming "- 123".
  for (qsizetype i = point - 3; i > digitsStart; i -= 3) text.insert(i, QChar(' '));
  return text;
}

Chart::Chart(QWidget* parent, const ChartDescription& description)
    : QCustomPlot(parent), options_(description.options) {
  setObjectName(description.name);
  setFocusPolicy(Qt::TabFocus);
  setBackground(kPanelColor);
  axisRect()->setBackground(Qt::white);
  setAntialiasedElements(QCP::aeNone);
  setNotAntialiasedElements(QCP::aeAll);
  setPlottingHints(QCP::phCacheLabels | QCP::phFastPolylines);
  plotLayout()->setAutoMargins(QCP::msNone);

  StyleAxis(xAxis, QString::fromUtf8(description.bottomTitle));
  StyleAxis(yAxis, QString::fromUtf8(description.leftTitle));
  if (options_.logarithmicBottom) {
    xAxis->setScaleType(QCPAxis::stLogarithmic);
    xAxis->setTicker(QSharedPointer<QCPAxisTicker>(new FormattedLogTicker));
    // A log axis cannot show 0, so one decade stands here until the data give a range.
    xAxis->setRange(1, 10);
  } else {
    xAxis->setTicker(QSharedPointer<QCPAxisTicker>(
        new FormattedTicker<QCPAxisTicker>(3, true, options_.labelIncrement)));
  }
  yAxis->setTicker(QSharedPointer<QCPAxisTicker>(
      new FormattedTicker<QCPAxisTicker>(4, false, options_.labelIncrement)));
  xAxis->grid()->setVisible(options_.bottomGridVisible);
  // The plotting area is framed on all four sides.
  for (QCPAxis* side : {xAxis2, yAxis2}) {
    side->setVisible(true);
    side->setTicks(false);
    side->setTickLabels(false);
  }

  AddLayersAboveTheFrame(*this);
  for (const SeriesDescription& entry : description.series) {
    auto series = std::make_unique<Series>(entry.name, entry.look);
    series->SetChangeListener([this] { ScheduleRefresh(); });
    // The plottable gets the address of the Series, which stays valid when the unique_ptr moves
    // into series_. The plottable itself belongs to QCustomPlot.
    auto* plottable = new SeriesPlottable(xAxis, yAxis, series.get());
    plottable->setLayer(kCurvesLayer);
    plottables_.push_back(plottable);
    series_.push_back(std::move(series));
  }
  setGeometry(description.left, description.top, description.width, description.height);
}

Chart::~Chart() = default;

int Chart::Inset() const {
  return (options_.bevel ? kBevel : 0) + options_.borderWidth;
}

void Chart::ApplyLayoutMargins() {
  const int inset = Inset();
  setViewport(rect().adjusted(inset, inset, -inset, -inset));
  const int width = viewport().width();
  const int height = viewport().height();
  plotLayout()->setMargins(QMargins(
      width * options_.marginLeftPercent / 100, height * options_.marginTopPercent / 100,
      width * options_.marginRightPercent / 100, height * options_.marginBottomPercent / 100));
  // A given label size fixes the left margin as the sum of what stands beside the axis, so the
  // plotting area does not shift when labels grow longer. The other three sides stay automatic.
  if (options_.leftLabelsSize > 0) {
    const QFontMetrics title(AxisTitleFont());
    const int left = yAxis->tickLengthOut() + yAxis->tickLabelPadding() + options_.leftLabelsSize +
                     yAxis->labelPadding() + title.height();
    axisRect()->setAutoMargins(QCP::msTop | QCP::msRight | QCP::msBottom);
    axisRect()->setMargins(QMargins(left, 0, 0, 0));
  }
}

void Chart::resizeEvent(QResizeEvent* event) {
  // QCustomPlot sets the viewport to the whole widget on a resize, so the inset has to be applied
  // after it.
  QCustomPlot::resizeEvent(event);
  ApplyLayoutMargins();
}

void Chart::paintEvent(QPaintEvent* event) {
  QCustomPlot::paintEvent(event);
  QPainter painter(this);
  PaintFrame(painter);
}

void Chart::DrawAsShown(QCPPainter& painter) {
  const int inset = Inset();
  painter.save();
  painter.translate(inset, inset);
  toPainter(&painter, width() - 2 * inset, height() - 2 * inset);
  painter.restore();
  PaintFrame(painter);
  // Drawing at another origin laid the plot out anew; this brings the layout back to the on-screen
  // viewport.
  replot(rpQueuedReplot);
}

void Chart::PaintFrame(QPainter& painter) const {
  // QCustomPlot fills only its viewport, so the panel color around it is painted here. Without a
  // border width the inset is just the bevel, which the last step covers.
  if (options_.borderWidth > 0) {
    painter.fillRect(QRect(0, 0, width(), Inset()), kPanelColor);
    painter.fillRect(QRect(0, height() - Inset(), width(), Inset()), kPanelColor);
    painter.fillRect(QRect(0, 0, Inset(), height()), kPanelColor);
    painter.fillRect(QRect(width() - Inset(), 0, Inset(), height()), kPanelColor);
  }
  // The focus mark stands just inside the bevel.
  if (hasFocus()) DrawFocusMark(painter, rect().adjusted(kBevel, kBevel, -kBevel, -kBevel));
  if (options_.bevel) DrawBevel(painter, rect());
}

void Chart::ScheduleRefresh() {
  // However many points arrive before the event loop runs again, they share one Refresh. Qt drops
  // the queued call if the chart is destroyed first.
  if (refreshPending_) return;
  refreshPending_ = true;
  QMetaObject::invokeMethod(
      this, [this] { Refresh(); }, Qt::QueuedConnection);
}

// Fits both ranges to the live and pinned curves together. Returns false when no keys or no values
// are found; the arguments may then be half filled, and callers leave the axes alone.
bool Chart::AutomaticRanges(QCPRange& keys, QCPRange& values) {
  const bool logarithmic = options_.logarithmicBottom;
  const QCP::SignDomain keyDomain = logarithmic ? QCP::sdPositive : QCP::sdBoth;
  bool anyKeys = false, anyValues = false;
  QSize padding;
  auto include = [&](const SeriesPlottable* plottable) {
    bool found = false;
    const QCPRange keyRange = plottable->getKeyRange(found, keyDomain);
    if (found) {
      keys = anyKeys ? QCPRange(std::min(keys.lower, keyRange.lower),
                                std::max(keys.upper, keyRange.upper))
                     : keyRange;
      anyKeys = true;
    }
    const QCPRange valueRange = plottable->getValueRange(found, QCP::sdBoth, QCPRange());
    if (found) {
      values = anyValues ? QCPRange(std::min(values.lower, valueRange.lower),
                                    std::max(values.upper, valueRange.upper))
                         : valueRange;
      anyValues = true;
    }
    // The largest marker decides the padding, so a marker on an extreme point is not cut off at
    // the edge.
    padding = padding.expandedTo(plottable->MarkerHalfSize());
  };
  for (const SeriesPlottable* plottable : plottables_) include(plottable);
  for (const SeriesPlottable* plottable : pinnedPlottables_) include(plottable);
  if (!anyKeys || !anyValues) return false;

  keys = Padded(Widened(keys, logarithmic), padding.width(), axisRect()->width(), logarithmic);
  values = Padded(Widened(values, false), padding.height(), axisRect()->height(), false);
  if (options_.bottomMinimum) {
    keys.lower = *options_.bottomMinimum;
    // Data wholly below the minimum would turn the range around: a minimum of 1 gives an upper
    // bound of 11 on a log axis and 2 on a linear one.
    if (keys.upper <= keys.lower) keys.upper = keys.lower * (logarithmic ? 10 : 1) + 1;
  }
  return true;
}

void Chart::Refresh() {
  refreshPending_ = false;
  for (auto& series : series_) series->MarkSynchronized();
  QCPRange keys, values;
  if (!zoomed_ && AutomaticRanges(keys, values)) {
    xAxis->setRange(keys);
    yAxis->setRange(values);
  }
  replot(rpQueuedRefresh);
  AnnounceChartChange(*this);
}

void Chart::AnimateRangesTo(const QCPRange& keys, const QCPRange& values) {
  const QCPRange startKeys = xAxis->range();
  const QCPRange startValues = yAxis->range();
  for (int step = 1; step <= kZoomSteps; ++step) {
    const double t = static_cast<double>(step) / kZoomSteps;
    xAxis->setRange(Interpolated(startKeys, keys, t, options_.logarithmicBottom));
    yAxis->setRange(Interpolated(startValues, values, t, false));
    // The steps run without returning to the event loop, where queued repaints would merge into
    // one; immediate ones make each step visible, and the last can wait.
    replot(step == kZoomSteps ? rpQueuedRefresh : rpImmediateRefresh);
  }
}

void Chart::ZoomTo(const QCPRange& keys, const QCPRange& values) {
  zoomed_ = true;
  AnimateRangesTo(keys, values);
}

void Chart::UndoZoom() {
  zoomed_ = false;
  QCPRange keys, values;
  // Without data there is nothing to fit, and the view stays where it was until points arrive.
  if (AutomaticRanges(keys, values)) AnimateRangesTo(keys, values);
}

// Replaces earlier pins with copies of the non-empty curves as they are now. The copies get no
// change listener and are not touched by later points, but still count in AutomaticRanges.
void Chart::PinCurves() {
  UnpinCurves();
  for (std::size_t i = 0; i < series_.size(); ++i) {
    const Series& live = *series_[i];
    if (live.Empty()) continue;
    auto copy = std::make_unique<Series>(live.Name(), live.Look());
    for (const auto& point : live.Points()) copy->AddXY(point.x, point.y);
    auto* plottable = new SeriesPlottable(xAxis, yAxis, copy.get());
    plottable->SetFaded(true);
    plottable->setLayer(kPinnedLayer);
    pinnedPlottables_.push_back(plottable);
    pinned_.push_back(std::move(copy));
  }
  Refresh();
}

void Chart::UnpinCurves() {
  // The plottables go before the Series they were given.
  for (SeriesPlottable* plottable : pinnedPlottables_) removePlottable(plottable);
  pinnedPlottables_.clear();
  pinned_.clear();
  Refresh();
}

void Chart::mousePressEvent(QMouseEvent* event) {
  const QPoint position = event->position().toPoint();
  if (event->button() == Qt::LeftButton && axisRect()->rect().contains(position)) {
    drag_ = Drag::Zoom;
    dragStart_ = position;
    if (!rubberBand_) rubberBand_ = new QRubberBand(QRubberBand::Rectangle, this);
    rubberBand_->setGeometry(QRect(position, QSize()));
    rubberBand_->show();
  } else if (event->button() == Qt::RightButton) {
    drag_ = Drag::Pan;
    dragStart_ = lastPan_ = position;
    panMoved_ = false;
  }
}

void Chart::mouseMoveEvent(QMouseEvent* event) {
  const QPoint position = event->position().toPoint();
  if (drag_ == Drag::Zoom) {
    rubberBand_->setGeometry(QRect(dragStart_, position).normalized());
  } else if (drag_ == Drag::Pan) {
    const QPoint delta = position - lastPan_;
    if (delta.isNull()) return;
    // Up to 2 pixels of travel count as a shaky click. lastPan_ stays put until then, so the first
    // shift covers the whole way from the press.
    if ((position - dragStart_).manhattanLength() > 2) panMoved_ = true;
    if (!panMoved_) return;
    lastPan_ = position;
    // Works in pixels so it holds for linear and log axes: after 10 pixels to the right, the left
    // edge shows the value that lay 10 pixels outside it.
    auto shift = [](QCPAxis* axis, double pixels) {
      const QCPRange range = axis->range();
      axis->setRange(axis->pixelToCoord(axis->coordToPixel(range.lower) - pixels),
                     axis->pixelToCoord(axis->coordToPixel(range.upper) - pixels));
    };
    if (options_.panning == Panning::Both) shift(xAxis, delta.x());
    shift(yAxis, delta.y());
    // Otherwise the next Refresh would fit the axes again and undo the pan.
    zoomed_ = true;
    replot(rpImmediateRefresh);
  }
}

void Chart::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint position = event->position().toPoint();
  if (drag_ == Drag::Zoom) {
    rubberBand_->hide();
    const QPoint travel = position - dragStart_;
    // Dragging more than 3 pixels left or up undoes the zoom; zooming needs more than 3 both right
    // and down. A drag of 40 right and 2 down does neither.
    if (travel.x() < -3 || travel.y() < -3) {
      UndoZoom();
    } else if (travel.x() > 3 && travel.y() > 3) {
      ZoomTo(QCPRange(xAxis->pixelToCoord(dragStart_.x()), xAxis->pixelToCoord(position.x())),
             QCPRange(yAxis->pixelToCoord(position.y()), yAxis->pixelToCoord(dragStart_.y())));
    }
  } else if (drag_ == Drag::Pan && !panMoved_ && onContext_) {
    onContext_(position);
  }
  drag_ = Drag::None;
}

// Qt sends this in place of the second press, so drag_ stays None and the release that follows
// does nothing.
void Chart::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && onDblClick_) onDblClick_();
}

// The wheel is left alone: the page around the chart does not scroll either.
void Chart::wheelEvent(QWheelEvent* event) {
  event->ignore();
}
