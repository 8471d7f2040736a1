/*
 * Sends one drawing, given in window pixels, to SVG, PDF or a printer. Each writer sets up its
 * device and works out how many device units a window pixel takes, then PaintScaled runs the
 * drawing at that scale.
 */
#include "vector_export.h"

#include <qcustomplot.h>

#include <QPdfWriter>
#include <QPrinter>
#include <QSvgGenerator>
#include <algorithm>

namespace {

constexpr int kScreenDotsPerInch = 96;
constexpr double kPointsPerPixel = 72.0 / kScreenDotsPerInch;

}  // namespace

// Returns false without drawing when the painter cannot start on the device. The non-cosmetic mode
// makes thin pens scale with the picture instead of staying one device dot wide.
bool PaintScaled(const WidgetDrawing& drawing, QPaintDevice& device, double scale) {
  QCPPainter painter;
  if (!painter.begin(&device)) return false;
  painter.setMode(QCPPainter::pmNonCosmetic);
  painter.scale(scale, scale);
  drawing.draw(painter, scale);
  return painter.end();
}

bool WriteSvg(const WidgetDrawing& drawing, QIODevice& file, double scale) {
  const QSize size = (QSizeF(drawing.size) * scale).toSize();
  QSvgGenerator generator;
  generator.setOutputDevice(&file);
  generator.setSize(size);
  generator.setViewBox(QRect(QPoint(), size));
  generator.setResolution(kScreenDotsPerInch);
  generator.setTitle(drawing.title);
  return PaintScaled(drawing, generator, scale);
}

bool WritePdf(const WidgetDrawing& drawing, QIODevice& file, double scale, int dotsPerInch) {
  const QSizeF pixels = QSizeF(drawing.size) * scale;
  QPdfWriter writer(&file);
  writer.setResolution(dotsPerInch);
  // ExactMatch keeps Qt from swapping in a standard paper size of nearly the same dimensions.
  writer.setPageSize(
      QPageSize(pixels * kPointsPerPixel, QPageSize::Point, QString(), QPageSize::ExactMatch));
  writer.setPageMargins(QMarginsF());
  writer.setCreator(QStringLiteral("opamp-lab"));
  writer.setTitle(drawing.title);
  // At 300 dots per inch a pixel becomes 300 / 96 = 3.125 dots, so 400 pixels fill 1250 dots, just
  // the 300 point page width set above.
  return PaintScaled(drawing, writer, scale * dotsPerInch / kScreenDotsPerInch);
}

bool PrintFitted(const WidgetDrawing& drawing, QPrinter& printer) {
  const QRectF paper = printer.pageLayout().paintRectPixels(printer.resolution());
  // The smaller ratio fits both sides: 4800 by 6800 dots for a 400 by 300 drawing gives 12, not
  // 22.7. The max avoids dividing by zero for an empty drawing.
  const double scale = std::min(paper.width() / std::max(1, drawing.size.width()),
                                paper.height() / std::max(1, drawing.size.height()));
  return PaintScaled(drawing, printer, scale);
}
