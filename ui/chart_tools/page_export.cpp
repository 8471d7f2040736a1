#include "page_export.h"

#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>
#include <QSvgGenerator>

#include "chart.h"
#include "chart_export.h"
#include "control_vectors.h"
#include "controls.h"
#include "page_control.h"

namespace {

constexpr int kPrintDotsPerInch = 300;
constexpr double kPointsPerPixel = 72.0 / 96.0;

// Controls that overhang the page's edges are cut there, as on the screen.
QSize PageSize(const TabSheet& page) {
  return page.size();
}

// Draws the page at the painter's origin, one window pixel a painter unit. For a vector device the
// schematics, spinners and buttons are drawn as lines and text; a picture in pixels gets them drawn
// afresh at its own scale.
bool DrawPage(TabSheet& page, QPaintDevice& device, double scale, bool vectors) {
  QCPPainter painter;
  if (!painter.begin(&device)) return false;
  painter.setMode(QCPPainter::pmNonCosmetic);
  painter.scale(scale, scale);
  painter.setClipRect(QRect(QPoint(), PageSize(page)));
  painter.fillRect(QRect(QPoint(), PageSize(page)), page.palette().window());
  for (QWidget* child : page.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (!child->isVisibleTo(&page)) continue;
    painter.save();
    painter.translate(child->pos());
    if (auto* chart = dynamic_cast<Chart*>(child)) {
      chart->DrawAsShown(painter);
    } else if (auto* image = dynamic_cast<Image*>(child)) {
      image->DrawForPagePicture(painter, scale, vectors);
    } else if (auto* spinner = dynamic_cast<UpDown*>(child); spinner && vectors) {
      DrawSpinnerVectors(painter, *spinner);
    } else if (auto* button = dynamic_cast<BitBtn*>(child); button && vectors) {
      DrawButtonVectors(painter, *button);
    } else {
      child->render(&painter, QPoint(), QRegion(),
                    QWidget::DrawWindowBackground | QWidget::DrawChildren);
    }
    painter.restore();
  }
  return painter.end();
}

bool SaveSvg(TabSheet& page, QIODevice& file) {
  const QSize size = PageSize(page);
  QSvgGenerator generator;
  generator.setOutputDevice(&file);
  generator.setSize(size);
  generator.setViewBox(QRect(QPoint(), size));
  generator.setResolution(96);
  generator.setTitle(page.Caption().trimmed());
  return DrawPage(page, generator, 1, true);
}

bool SavePdf(TabSheet& page, QIODevice& file) {
  const QSizeF pixels(PageSize(page));
  QPdfWriter writer(&file);
  writer.setResolution(kPrintDotsPerInch);
  writer.setPageSize(
      QPageSize(pixels * kPointsPerPixel, QPageSize::Point, QString(), QPageSize::ExactMatch));
  writer.setPageMargins(QMarginsF());
  writer.setCreator(QStringLiteral("opamp-lab"));
  writer.setTitle(page.Caption().trimmed());
  return DrawPage(page, writer, kPrintDotsPerInch / 96.0, true);
}

}  // namespace

QImage PageImage(TabSheet& page, int scale) {
  QImage image(PageSize(page) * scale, QImage::Format_RGB32);
  image.fill(page.palette().window().color());
  DrawPage(page, image, scale, false);
  return image;
}

WriteResult SavePage(TabSheet& page, const QString& path) {
  const auto format = ImageFormatOfPath(path);
  QSaveFile file(path);
  const bool opened = format && file.open(QIODevice::WriteOnly);
  bool written = false;
  if (opened) {
    switch (*format) {
      case ImageFormat::Png:
        written = PageImage(page, kPageImageScale).save(&file, "PNG");
        break;
      case ImageFormat::Svg:
        written = SaveSvg(page, file);
        break;
      case ImageFormat::Pdf:
        written = SavePdf(page, file);
        break;
    }
  }
  return Finish(file, opened, written);
}

void PrintPage(TabSheet& page, QPrinter& printer) {
  const QRectF paper = printer.pageLayout().paintRectPixels(printer.resolution());
  const QSize size = PageSize(page);
  const double scale = std::min(paper.width() / std::max(1, size.width()),
                                paper.height() / std::max(1, size.height()));
  DrawPage(page, printer, scale, true);
}
