/*
 * Supplies the repaint benchmarks with one shared set of real windows, a forced repaint and a
 * minimal polyline to compare with.
 */
#include "bench_support.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

Application& BenchWindows() {
  // Created on the first call, which needs a live QApplication, and never deleted, so the
  // reference stays valid for the whole run.
  static Application* windows = [] {
    auto* created = new Application;
    created->mainWindow->show();
    QCoreApplication::processEvents();
    return created;
  }();
  return *windows;
}

void RepaintNow(Chart& chart) {
  // The refresh draws the curves once, as the chart's own queued refresh does after a click; a
  // second replot here would draw them twice and double the figure.
  chart.Refresh();
  // Paints at once, inside the timed loop, where update() would only queue the work.
  chart.repaint();
}

void DrawFloorPolyline(const std::vector<SeriesPoint>& points, QImage& image) {
  if (points.empty()) return;
  // Takes the range from the two ends, so the points must be in ascending order of x.
  const double minX = points.front().x;
  const double maxX = points.back().x;
  double minY = points.front().y, maxY = points.front().y;
  for (const auto& p : points) {
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  const double width = image.width() - 1;
  const double height = image.height() - 1;
  // A range of zero width gets scale 0 instead of a division by zero.
  const double xScale = maxX > minX ? width / (maxX - minX) : 0;
  const double yScale = maxY > minY ? height / (maxY - minY) : 0;
  static std::vector<QPointF> polyline;
  polyline.clear();
  int column = -1;
  double low = 0, high = 0;
  for (const auto& p : points) {
    const int x = static_cast<int>((p.x - minX) * xScale);
    const double y = height - (p.y - minY) * yScale;
    // Points falling in one pixel column shrink to its lowest and highest y. On a 465-pixel image,
    // 2001 samples give at most 465 columns and so 930 vertices.
    if (x != column) {
      if (column >= 0) {
        polyline.emplace_back(column, low);
        polyline.emplace_back(column, high);
      }
      column = x;
      low = high = y;
    } else {
      low = std::min(low, y);
      high = std::max(high, y);
    }
  }
  // The loop stores a column only when the next one begins, so the last is added here.
  polyline.emplace_back(column, low);
  polyline.emplace_back(column, high);
  QPainter painter(&image);
  painter.setPen(QPen(Qt::red, 1));
  painter.drawPolyline(polyline.data(), static_cast<int>(polyline.size()));
}
