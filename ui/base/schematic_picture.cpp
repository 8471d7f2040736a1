#include "schematic_picture.h"

#include <QPainter>
#include <cmath>

namespace {

constexpr const char* kDrawing = "drawing";
constexpr const char* kLabels = "labels";

QImage TransparentCanvas(const QSvgRenderer& renderer, qreal devicePixelRatio) {
  const QSize size(static_cast<int>(std::ceil(renderer.defaultSize().width() * devicePixelRatio)),
                   static_cast<int>(std::ceil(renderer.defaultSize().height() * devicePixelRatio)));
  QImage canvas(size, QImage::Format_ARGB32_Premultiplied);
  canvas.fill(Qt::transparent);
  return canvas;
}

// Renders one group in place, scaled to device pixels and moved up and left by `nudge` device
// pixels; the renderer always antialiases.
void RenderGroup(QSvgRenderer& renderer, const char* group, qreal devicePixelRatio, qreal nudge,
                 QImage& canvas) {
  QPainter painter(&canvas);
  painter.translate(-nudge, -nudge);
  painter.scale(devicePixelRatio, devicePixelRatio);
  renderer.render(&painter, group, renderer.boundsOnElement(group));
}

}  // namespace

QImage MonochromeDrawing(QSvgRenderer& renderer, qreal devicePixelRatio) {
  QImage drawing = TransparentCanvas(renderer, devicePixelRatio);
  // At a fractional ratio such as 1.5 an edge may halve a pixel; it then counts for the pixel
  // below or right of it: nudged a sixteenth of a pixel, a top or left edge covers just over half,
  // a bottom or right edge just under, and a line of 1.5 pixels comes out 1 or 2 wide, never 3.
  const bool wholeRatio = devicePixelRatio == std::round(devicePixelRatio);
  RenderGroup(renderer, kDrawing, devicePixelRatio, wholeRatio ? 0 : 1.0 / 16, drawing);
  const QRgb black = qRgba(0, 0, 0, 255);
  for (int y = 0; y < drawing.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(drawing.scanLine(y));
    for (int x = 0; x < drawing.width(); ++x) row[x] = qAlpha(row[x]) >= 128 ? black : 0;
  }
  return drawing;
}

QImage SchematicPicture(QSvgRenderer& renderer, qreal devicePixelRatio) {
  QImage picture = MonochromeDrawing(renderer, devicePixelRatio);
  RenderGroup(renderer, kLabels, devicePixelRatio, 0, picture);
  picture.setDevicePixelRatio(devicePixelRatio);
  return picture;
}

void DrawSchematicVectors(QSvgRenderer& renderer, QPainter& painter) {
  for (const char* group : {kDrawing, kLabels})
    renderer.render(&painter, group, renderer.boundsOnElement(group));
}
