#pragma once

#include <QImage>
#include <cmath>

#include "chart.h"

// Reading a chart's picture the way the screen gets it.

// A colour the program never paints: any pixel of it left after a repaint was not painted.
inline const QColor kUnpainted(0xFF, 0x00, 0xFF);

// The chart repainted over a background of the unpainted colour, at a device pixel ratio: the
// image holds the device pixels that lie wholly inside the chart.
inline QImage PaintedOverUnpainted(Chart& chart, qreal devicePixelRatio = 1) {
  // A window never shown yet delivers its layout's resizes at the first paint.
  chart.grab();
  chart.replot(QCustomPlot::rpImmediateRefresh);
  QImage image(QSize(static_cast<int>(chart.width() * devicePixelRatio),
                     static_cast<int>(chart.height() * devicePixelRatio)),
               QImage::Format_RGB32);
  image.setDevicePixelRatio(devicePixelRatio);
  image.fill(kUnpainted);
  chart.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
  return image;
}

// The plotting area's edges in pixels: the frame lines, where the ends of the axis ranges lie.
struct FrameLines {
  int left, right, top, bottom;
};

inline FrameLines FrameOf(const Chart& chart) {
  auto pixel = [](const QCPAxis* axis, double coordinate) {
    return static_cast<int>(axis->coordToPixel(coordinate));
  };
  return {pixel(chart.xAxis, chart.xAxis->range().lower),
          pixel(chart.xAxis, chart.xAxis->range().upper),
          pixel(chart.yAxis, chart.yAxis->range().upper),
          pixel(chart.yAxis, chart.yAxis->range().lower)};
}

// How many pixels of one row (from column `first` to `last`) or of one column (from row `first`
// to `last`) have the colour.
inline int PixelsInRow(const QImage& image, int row, int first, int last, QColor colour) {
  int count = 0;
  for (int x = first; x <= last; ++x) count += image.pixelColor(x, row) == colour ? 1 : 0;
  return count;
}

inline int PixelsInColumn(const QImage& image, int column, int first, int last, QColor colour) {
  int count = 0;
  for (int y = first; y <= last; ++y) count += image.pixelColor(column, y) == colour ? 1 : 0;
  return count;
}

// How far, in pixels, the ends of the data lie inside the ends of an axis's range. The range is
// taken for the plotting area before new label widths settle the layout, so it holds within a
// pixel.
struct DataInset {
  double atLower, atUpper;
};

inline DataInset InsetOf(const QCPAxis* axis, double dataLower, double dataUpper) {
  const QCPRange range = axis->range();
  return {std::fabs(axis->coordToPixel(dataLower) - axis->coordToPixel(range.lower)),
          std::fabs(axis->coordToPixel(range.upper) - axis->coordToPixel(dataUpper))};
}
