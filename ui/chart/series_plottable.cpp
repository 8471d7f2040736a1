#include "series_plottable.h"

#include <algorithm>
#include <cmath>

#include "axis_ranges.h"
#include "column_thinning.h"
#include "vector_state.h"
#include "visible_slice.h"

namespace {

// Coordinates far outside the widget are pulled in so the painter never sees values it cannot
// rasterise; the visible part of such a segment keeps its direction to within a pixel.
constexpr double kPixelLimit = 1e5;

double ClampPixel(double pixel) {
  if (std::isnan(pixel)) return kPixelLimit;
  return std::clamp(pixel, -kPixelLimit, kPixelLimit);
}

// Maps a coordinate to pixels; linear axes avoid the general per-point call.
class AxisMap {
 public:
  explicit AxisMap(const QCPAxis* axis)
      : axis_(axis), logarithmic_(axis->scaleType() == QCPAxis::stLogarithmic) {
    const QCPRange range = axis->range();
    origin_ = range.lower;
    originPixel_ = axis->coordToPixel(range.lower);
    const double size = range.upper - range.lower;
    scale_ = size != 0 ? (axis->coordToPixel(range.upper) - originPixel_) / size : 0;
  }
  bool Logarithmic() const { return logarithmic_; }
  double operator()(double coordinate) const {
    if (logarithmic_) return axis_->coordToPixel(coordinate);
    return originPixel_ + (coordinate - origin_) * scale_;
  }

 private:
  const QCPAxis* axis_;
  bool logarithmic_;
  double origin_ = 0, originPixel_ = 0, scale_ = 0;
};

QColor SeriesColor(std::uint32_t rgb) {
  return QColor::fromRgb(rgb);
}

}  // namespace

SeriesPlottable::SeriesPlottable(QCPAxis* keyAxis, QCPAxis* valueAxis, const Series* series)
    : QCPAbstractPlottable(keyAxis, valueAxis), series_(series) {
  setName(QString::fromStdString(series->Name()));
  setAntialiased(false);
  setSelectable(QCP::stNone);
}

QCPRange SeriesPlottable::getKeyRange(bool& foundRange, QCP::SignDomain inSignDomain) const {
  foundRange = false;
  if (inSignDomain != QCP::sdNegative) {
    const auto span = KeySpan(*series_, inSignDomain == QCP::sdPositive);
    foundRange = span.has_value();
    return span ? QCPRange(span->lower, span->upper) : QCPRange();
  }
  // Points are in x order, so the negative part is the slice before the first non-negative key.
  const auto& points = series_->Points();
  const auto firstNonNegative =
      std::lower_bound(points.begin(), points.end(), 0.0,
                       [](const SeriesPoint& p, double key) { return p.x < key; });
  if (firstNonNegative == points.begin()) return {};
  foundRange = true;
  return {points.front().x, std::prev(firstNonNegative)->x};
}

QCPRange SeriesPlottable::getValueRange(bool& foundRange, QCP::SignDomain inSignDomain,
                                        const QCPRange&) const {
  foundRange = false;
  if (series_->Empty()) return {};
  if (inSignDomain == QCP::sdBoth) {
    foundRange = true;
    return {series_->MinY(), series_->MaxY()};
  }
  QCPRange range;
  for (const auto& point : series_->Points()) {
    const bool inDomain = inSignDomain == QCP::sdPositive ? point.y > 0 : point.y < 0;
    if (!inDomain) continue;
    if (!foundRange) range = QCPRange(point.y, point.y);
    range.expand(point.y);
    foundRange = true;
  }
  return range;
}

// The axis rectangle holds the left and bottom frame lines; the right one lies a column beyond it.
// The chart library clips a plottable one row higher than its rectangle, which takes in the top
// frame line but leaves out the bottom one.
QRect SeriesPlottable::clipRect() const {
  return QCPAbstractPlottable::clipRect().adjusted(0, 0, 1, 1);
}

void SeriesPlottable::draw(QCPPainter* painter) {
  const auto& points = series_->Points();
  if (points.empty() || !mKeyAxis || !mValueAxis) return;
  ClearUpperVectorState();
  const QCPRange visible = mKeyAxis->range();
  const PointSlice slice = VisibleSlice(points, visible.lower, visible.upper);
  const SeriesLook& look = series_->Look();
  if (look.kind == SeriesKind::Point) {
    DrawMarkers(painter, slice.first, slice.last);
  } else if (look.lineVisible) {
    DrawLine(painter, slice.first, slice.last);
  }
}

void SeriesPlottable::DrawLine(QCPPainter* painter, std::size_t first, std::size_t last) {
  const auto& points = series_->Points();
  const AxisMap keyPixel(mKeyAxis.data());
  const AxisMap valuePixel(mValueAxis.data());
  const QCPAxis* keyAxis = mKeyAxis.data();
  const QCPRange keys = keyAxis->range();
  const PixelColumns columns{[&](double key) { return ClampPixel(keyPixel(key)); },
                             [keyAxis](double pixel) { return keyAxis->pixelToCoord(pixel); },
                             keyAxis->coordToPixel(keys.upper) > keyAxis->coordToPixel(keys.lower),
                             keyPixel.Logarithmic()};
  polyline_.clear();
  ThinByPixelColumn(points, first, last, columns, [&](std::size_t i) {
    polyline_.emplace_back(ClampPixel(keyPixel(points[i].x)), ClampPixel(valuePixel(points[i].y)));
  });
  if (polyline_.empty()) return;

  QColor color = SeriesColor(series_->Look().color);
  if (faded_) color.setAlpha(kPinnedCopyAlpha);
  painter->setPen(QPen(color, 1));
  painter->setBrush(Qt::NoBrush);
  painter->setAntialiasing(false);
  if (polyline_.size() == 1) {
    painter->drawPoint(polyline_.front());
  } else {
    painter->drawPolyline(polyline_.data(), static_cast<int>(polyline_.size()));
  }
}

void SeriesPlottable::DrawMarkers(QCPPainter* painter, std::size_t first, std::size_t last) {
  const auto& points = series_->Points();
  const SeriesLook& look = series_->Look();
  const AxisMap keyPixel(mKeyAxis.data());
  const AxisMap valuePixel(mValueAxis.data());
  QColor fill = look.markerFilledBlack ? QColor(Qt::black) : SeriesColor(look.color);
  QColor outline = Qt::black;
  if (faded_) {
    fill.setAlpha(kPinnedCopyAlpha);
    outline.setAlpha(kPinnedCopyAlpha);
  }
  painter->setPen(QPen(outline, 1));
  painter->setBrush(fill);
  painter->setAntialiasing(look.marker == MarkerShape::Circle);
  const double width = look.markerWidth;
  const double height = look.markerHeight;
  for (std::size_t i = first; i < last; ++i) {
    if (keyPixel.Logarithmic() && !(points[i].x > 0)) continue;
    const QPointF center(ClampPixel(keyPixel(points[i].x)), ClampPixel(valuePixel(points[i].y)));
    const QRectF marker(center.x() - width / 2, center.y() - height / 2, width, height);
    if (look.marker == MarkerShape::Circle) {
      painter->drawEllipse(marker);
    } else {
      painter->drawRect(marker);
    }
  }
}
