#include "series_plottable.h"

#include <algorithm>
#include <cmath>
#include <limits>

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
  const auto& points = series_->Points();
  foundRange = false;
  if (points.empty()) return {};
  if (inSignDomain == QCP::sdBoth) {
    foundRange = true;
    return {series_->MinX(), series_->MaxX()};
  }
  // Points are in x order, so the positive (or negative) part is one slice of them.
  const auto firstPositive =
      std::upper_bound(points.begin(), points.end(), 0.0,
                       [](double key, const SeriesPoint& p) { return key < p.x; });
  if (inSignDomain == QCP::sdPositive) {
    if (firstPositive == points.end()) return {};
    foundRange = true;
    return {firstPositive->x, points.back().x};
  }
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

QSize SeriesPlottable::MarkerHalfSize() const {
  const SeriesLook& look = series_->Look();
  if (look.kind != SeriesKind::Point || !look.widensRangesForMarkers || series_->Empty()) return {};
  return {look.markerWidth / 2 + 1, look.markerHeight / 2 + 1};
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
  // Only the points within the visible x range, and one on each side so lines reach the edges.
  const QCPRange visible = mKeyAxis->range();
  auto first = std::lower_bound(points.begin(), points.end(), visible.lower,
                                [](const SeriesPoint& p, double key) { return p.x < key; });
  auto last = std::upper_bound(points.begin(), points.end(), visible.upper,
                               [](double key, const SeriesPoint& p) { return key < p.x; });
  if (first != points.begin()) --first;
  if (last != points.end()) ++last;
  const auto firstIndex = static_cast<std::size_t>(first - points.begin());
  const auto lastIndex = static_cast<std::size_t>(last - points.begin());
  const SeriesLook& look = series_->Look();
  if (look.kind == SeriesKind::Point) {
    DrawMarkers(painter, firstIndex, lastIndex);
  } else if (look.lineVisible) {
    DrawLine(painter, firstIndex, lastIndex);
  }
}

void SeriesPlottable::DrawLine(QCPPainter* painter, std::size_t first, std::size_t last) {
  const auto& points = series_->Points();
  const AxisMap keyPixel(mKeyAxis.data());
  const AxisMap valuePixel(mValueAxis.data());
  polyline_.clear();

  // One pixel column at a time: its first point, its extremes in the order they occur, its last.
  // Points come in x order, so a point left of the column's right edge belongs to the column and
  // only its y is compared; pixels are worked out for the kept points alone.
  const QCPRange keys = mKeyAxis->range();
  const bool pixelsGrowWithKey =
      mKeyAxis->coordToPixel(keys.upper) > mKeyAxis->coordToPixel(keys.lower);
  bool open = false;
  double column = 0;
  double columnEnd = 0;
  double lowestY = 0, highestY = 0;
  std::size_t pointsInColumn = 0, firstIndex = 0, lastIndex = 0, lowestIndex = 0, highestIndex = 0;
  auto pixelOf = [&](std::size_t i) {
    return QPointF(ClampPixel(keyPixel(points[i].x)), ClampPixel(valuePixel(points[i].y)));
  };
  auto flush = [&] {
    if (!open) return;
    polyline_.push_back(pixelOf(firstIndex));
    if (pointsInColumn > 2) {
      polyline_.push_back(pixelOf(std::min(lowestIndex, highestIndex)));
      polyline_.push_back(pixelOf(std::max(lowestIndex, highestIndex)));
    }
    if (pointsInColumn > 1) polyline_.push_back(pixelOf(lastIndex));
  };
  auto extend = [&](std::size_t i, double y) {
    ++pointsInColumn;
    lastIndex = i;
    if (y < lowestY) {
      lowestY = y;
      lowestIndex = i;
    }
    if (y > highestY) {
      highestY = y;
      highestIndex = i;
    }
  };
  for (std::size_t i = first; i < last; ++i) {
    const double x = points[i].x;
    const double y = points[i].y;
    if (open && x < columnEnd) {
      extend(i, y);
      continue;
    }
    if (keyPixel.Logarithmic() && !(x > 0)) continue;
    const double pixelColumn = std::floor(ClampPixel(keyPixel(x)));
    if (open && pixelColumn == column) {
      extend(i, y);
      continue;
    }
    flush();
    open = true;
    column = pixelColumn;
    columnEnd = pixelsGrowWithKey ? mKeyAxis->pixelToCoord(column + 1)
                                  : -std::numeric_limits<double>::infinity();
    pointsInColumn = 1;
    firstIndex = lastIndex = lowestIndex = highestIndex = i;
    lowestY = highestY = y;
  }
  flush();
  if (polyline_.empty()) return;

  QColor color = SeriesColor(series_->Look().color);
  if (faded_) color.setAlpha(70);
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
    fill.setAlpha(70);
    outline.setAlpha(70);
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
