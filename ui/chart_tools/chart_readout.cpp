#include "chart_readout.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "axis_reading.h"
#include "chart.h"
#include "chart_cursors.h"
#include "fonts.h"
#include "nearest_point.h"
#include "tooltip_place.h"

namespace {

constexpr int kPadding = 3;
constexpr int kSwatch = 8;
constexpr double kMarkRadius = 4;

}  // namespace

std::optional<std::size_t> NearestPointIndex(const Chart& chart, const Series& series,
                                             QPointF pixel) {
  const QCPAxis* keys = chart.xAxis;
  const QCPAxis* values = chart.yAxis;
  const AxisPixels keyPixels{[keys](double key) { return keys->coordToPixel(key); },
                             [keys](double pixel) { return keys->pixelToCoord(pixel); }};
  const AxisPixels valuePixels{[values](double value) { return values->coordToPixel(value); },
                               [values](double pixel) { return values->pixelToCoord(pixel); }};
  return NearestPointIndex(series.Points(), pixel.x(), pixel.y(), keyPixels, valuePixels,
                           keys->scaleType() == QCPAxis::stLogarithmic);
}

ChartReadout::ChartReadout(Chart* chart) : QWidget(chart), chart_(chart) {
  setObjectName("readout");
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setFont(AxisLabelFont());
  setGeometry(chart->rect());
  hide();
  chart->setMouseTracking(true);
  chart->installEventFilter(this);
  // Zooming, panning and new curves move the points under a mouse that stands still.
  connect(chart, &QCustomPlot::afterReplot, this, [this] {
    if (mouse_) ShowAt(mouse_->toPoint());
  });
}

bool ChartReadout::eventFilter(QObject* watched, QEvent* event) {
  if (watched != chart_) return false;
  switch (event->type()) {
    case QEvent::MouseMove: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->buttons() == Qt::NoButton) {
        ShowAt(mouse->position().toPoint());
      } else {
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
  Show(position, chart_->axisRect()->rect().contains(position));
}

void ChartReadout::ShowNearest(QPointF position) {
  Show(position, true);
}

void ChartReadout::Show(QPointF position, bool inPlottingArea) {
  mouse_ = position;
  lines_.clear();
  lineColors_.clear();
  marks_.clear();
  const QRect plotting = chart_->axisRect()->rect();
  if (inPlottingArea) {
    for (const auto& series : chart_->AllSeries()) {
      if (!IsShownCurve(*series)) continue;
      const auto index = NearestPointIndex(*chart_, *series, position);
      if (!index) continue;
      const SeriesPoint& point = series->Points()[*index];
      const QColor color = QColor::fromRgb(series->Look().color);
      lines_ << QString::fromStdString(PointReading(chart_->xAxis->label().toStdString(),
                                                    chart_->yAxis->label().toStdString(), point.x,
                                                    point.y));
      lineColors_.push_back(color);
      const QPointF pixel(chart_->xAxis->coordToPixel(point.x),
                          chart_->yAxis->coordToPixel(point.y));
      // A point on the frame, such as the top of a curve, is ringed too.
      const int margin = static_cast<int>(kMarkRadius);
      if (plotting.adjusted(-margin, -margin, margin, margin).contains(pixel.toPoint())) {
        marks_.push_back({pixel, color});
      }
    }
  }
  if (lines_.isEmpty()) {
    hide();
    return;
  }
  raise();
  show();
  update();
}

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
  const auto boxOf = [](const QRect& rect) {
    return PixelBox{static_cast<double>(rect.left()), static_cast<double>(rect.top()),
                    static_cast<double>(rect.width()), static_cast<double>(rect.height())};
  };
  std::optional<PixelBox> keepClear;
  if (const ChartCursors* cursors = AttachedTo<ChartCursors>(*chart_)) {
    const QRect frame = cursors->ReadoutFrame();
    if (!frame.isEmpty()) keepClear = boxOf(frame);
  }
  const PixelBox box = PlaceTooltip(mouse.x(), mouse.y(), size.width(), size.height(),
                                    boxOf(plotting), boxOf(rect()), keepClear);
  return {QPoint(static_cast<int>(std::lround(box.left)), static_cast<int>(std::lround(box.top))),
          size};
}

void ChartReadout::paintEvent(QPaintEvent*) {
  if (lines_.isEmpty()) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const int margin = static_cast<int>(kMarkRadius) + 1;
  painter.setClipRect(chart_->axisRect()->rect().adjusted(-margin, -margin, margin, margin));
  for (const Mark& mark : marks_) {
    painter.setPen(QPen(mark.color, 1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(mark.pixel, kMarkRadius, kMarkRadius);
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
