#include "chart_readout.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "axis_reading.h"
#include "chart.h"
#include "chart_cursors.h"
#include "fonts.h"
#include "hover_readout.h"

namespace {

constexpr int kPadding = 3;
constexpr int kSwatch = 8;

AxisPixels PixelsOf(const QCPAxis* axis) {
  return {[axis](double coordinate) { return axis->coordToPixel(coordinate); },
          [axis](double pixel) { return axis->pixelToCoord(pixel); }};
}

PixelBox BoxOf(const QRect& rect) {
  return {static_cast<double>(rect.left()), static_cast<double>(rect.top()),
          static_cast<double>(rect.width()), static_cast<double>(rect.height())};
}

}  // namespace

std::optional<std::size_t> NearestPointIndex(const Chart& chart, const Series& series,
                                             QPointF pixel) {
  return NearestPointIndex(series.Points(), pixel.x(), pixel.y(), PixelsOf(chart.xAxis),
                           PixelsOf(chart.yAxis),
                           chart.xAxis->scaleType() == QCPAxis::stLogarithmic);
}

ChartReadout::ChartReadout(Chart* chart) : QWidget(chart), chart_(chart) {
  setObjectName("readout");
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setFont(AxisLabelFont());
  setGeometry(chart->rect());
  hide();
  // Without tracking, Qt sends mouse moves only while a button is held, and hovering would go
  // unnoticed.
  chart->setMouseTracking(true);
  chart->installEventFilter(this);
  // Zooming, panning and new curves move the points under a mouse that stands still.
  connect(chart, &QCustomPlot::afterReplot, this, [this] {
    if (mouse_) ShowAt(mouse_->toPoint());
  });
}

// Returns false throughout, so the chart still handles every event seen here.
bool ChartReadout::eventFilter(QObject* watched, QEvent* event) {
  if (watched != chart_) return false;
  switch (event->type()) {
    case QEvent::MouseMove: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->buttons() == Qt::NoButton) {
        ShowAt(mouse->position().toPoint());
      } else {
        // A move with a button held is a drag, and the readout stays out of its way.
        Conceal();
      }
      break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Leave:
    case QEvent::Hide:
      Conceal();
      break;
    case QEvent::Resize:
      setGeometry(chart_->rect());
      break;
    default:
      break;
  }
  return false;
}

void ChartReadout::ShowAt(QPoint position) {
  Show(position, ReadoutAt::Mouse);
}

void ChartReadout::ShowNearest(QPointF position) {
  Show(position, ReadoutAt::Step);
}

void ChartReadout::Show(QPointF position, ReadoutAt at) {
  mouse_ = position;
  lines_.clear();
  lineColors_.clear();
  marks_.clear();
  const std::string bottomTitle = chart_->xAxis->label().toStdString();
  const std::string leftTitle = chart_->yAxis->label().toStdString();
  const ReadoutAxes axes{PixelsOf(chart_->xAxis), PixelsOf(chart_->yAxis),
                         chart_->xAxis->scaleType() == QCPAxis::stLogarithmic, bottomTitle,
                         leftTitle};
  const auto& series = chart_->AllSeries();
  for (const ReadoutLine& line : HoverReadout(series, position.x(), position.y(),
                                              BoxOf(chart_->axisRect()->rect()), axes, at)) {
    const QColor color = QColor::fromRgb(series[line.series]->Look().color);
    lines_ << QString::fromStdString(line.text);
    lineColors_.push_back(color);
    if (line.ringed) marks_.push_back({QPointF(line.pixelX, line.pixelY), color});
  }
  if (lines_.isEmpty()) {
    hide();
    return;
  }
  raise();
  show();
  update();
}

// Unlike the hide in Show, this also drops the position, so the next replot does not bring the
// readout back.
void ChartReadout::Conceal() {
  mouse_.reset();
  lines_.clear();
  lineColors_.clear();
  marks_.clear();
  hide();
}

// Beside the mouse, turned to the other side where it would leave the plotting area, and off the
// cursor readout.
QRect ChartReadout::TextBox() const {
  const QFontMetrics metrics(font());
  int textWidth = 0;
  for (const QString& line : lines_) {
    textWidth = std::max(textWidth, metrics.horizontalAdvance(line));
  }
  const QSize size(textWidth + kSwatch + 3 * kPadding,
                   static_cast<int>(lines_.size()) * metrics.height() + 2 * kPadding);
  const QRect plotting = chart_->axisRect()->rect();
  const QPointF mouse = mouse_ ? *mouse_ : QPointF(plotting.center());
  std::optional<PixelBox> keepClear;
  if (const ChartCursors* cursors = AttachedTo<ChartCursors>(*chart_)) {
    const QRect frame = cursors->ReadoutFrame();
    if (!frame.isEmpty()) keepClear = BoxOf(frame);
  }
  const PixelBox box = PlaceTooltip(mouse.x(), mouse.y(), size.width(), size.height(),
                                    BoxOf(plotting), BoxOf(rect()), keepClear);
  return {QPoint(static_cast<int>(std::lround(box.left)), static_cast<int>(std::lround(box.top))),
          size};
}

void ChartReadout::paintEvent(QPaintEvent*) {
  if (lines_.isEmpty()) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const int margin = static_cast<int>(kReadoutRingRadius) + 1;
  painter.setClipRect(chart_->axisRect()->rect().adjusted(-margin, -margin, margin, margin));
  for (const Mark& mark : marks_) {
    painter.setPen(QPen(mark.color, 1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(mark.pixel, kReadoutRingRadius, kReadoutRingRadius);
  }
  painter.setClipping(false);

  const QRect box = TextBox();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(QColor(0x80, 0x80, 0x80));
  painter.setBrush(QColor(0xFF, 0xFF, 0xF0, 0xE8));
  painter.drawRect(box.adjusted(0, 0, -1, -1));
  const QFontMetrics metrics(font());
  int top = box.top() + kPadding;
  for (qsizetype i = 0; i < lines_.size(); ++i) {
    const int swatchTop = top + (metrics.height() - kSwatch) / 2;
    painter.fillRect(QRect(box.left() + kPadding, swatchTop, kSwatch, kSwatch),
                     lineColors_[static_cast<std::size_t>(i)]);
    painter.setPen(Qt::black);
    painter.drawText(QPoint(box.left() + 2 * kPadding + kSwatch, top + metrics.ascent()),
                     lines_[i]);
    top += metrics.height();
  }
}
