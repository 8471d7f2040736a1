#include "page_export.h"

#include <QSaveFile>

#include "chart.h"
#include "chart_export.h"
#include "control_vectors.h"
#include "controls.h"
#include "page_control.h"
#include "vector_export.h"

namespace {

// The fields and labels are drawn by their widgets, which may paint in pixels: at print density.
constexpr int kPrintDotsPerInch = 300;

// Controls that overhang the page's edges are cut there, as on the screen.
QSize PageSize(const TabSheet& page) {
  return page.size();
}

// The page at one window pixel a painter unit. For a vector device the schematics, spinners and
// buttons are drawn as lines and text; a picture in pixels gets them drawn afresh at its own scale.
WidgetDrawing DrawingOf(TabSheet& page, bool vectors, const PageAside* aside) {
  const auto drawPage = [&page, vectors](QCPPainter& painter, double scale) {
    painter.setClipRect(QRect(QPoint(), PageSize(page)));
    painter.fillRect(QRect(QPoint(), PageSize(page)), page.palette().window());
    for (QWidget* child : page.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (!child->isVisibleTo(&page)) continue;
      painter.save();
      painter.translate(child->pos());
      if (auto* chart = qobject_cast<Chart*>(child)) {
        chart->DrawAsShown(painter);
      } else if (auto* image = qobject_cast<Image*>(child)) {
        image->DrawForPagePicture(painter, scale, vectors);
      } else if (auto* spinner = qobject_cast<UpDown*>(child); spinner && vectors) {
        DrawSpinnerVectors(painter, *spinner);
      } else if (auto* button = qobject_cast<BitBtn*>(child); button && vectors) {
        DrawButtonVectors(painter, *button);
      } else {
        child->render(&painter, QPoint(), QRegion(),
                      QWidget::DrawWindowBackground | QWidget::DrawChildren);
      }
      painter.restore();
    }
  };
  if (!aside) return {PageSize(page), page.Caption().trimmed(), drawPage};
  const QSize size(page.width() + aside->size.width(),
                   std::max(page.height(), aside->size.height()));
  const auto draw = [&page, drawPage, aside, size](QCPPainter& painter, double scale) {
    painter.fillRect(QRect(QPoint(), size), Qt::white);
    painter.save();
    drawPage(painter, scale);
    painter.restore();
    painter.save();
    painter.translate(page.width(), 0);
    painter.setClipRect(QRect(QPoint(), aside->size));
    aside->draw(painter);
    painter.restore();
  };
  return {size, page.Caption().trimmed(), draw};
}

}  // namespace

QImage PageImage(TabSheet& page, int scale, const PageAside* aside) {
  const WidgetDrawing drawing = DrawingOf(page, false, aside);
  QImage image(drawing.size * scale, QImage::Format_RGB32);
  image.fill(page.palette().window().color());
  PaintScaled(drawing, image, scale);
  return image;
}

WriteResult SavePage(TabSheet& page, const QString& path, const PageAside* aside) {
  const auto format = ImageFormatOfPath(path);
  QSaveFile file(path);
  const bool opened = format && file.open(QIODevice::WriteOnly);
  bool written = false;
  if (opened) {
    switch (*format) {
      case ImageFormat::Png:
        written = PageImage(page, kPageImageScale, aside).save(&file, "PNG");
        break;
      case ImageFormat::Svg:
        written = WriteSvg(DrawingOf(page, true, aside), file, 1);
        break;
      case ImageFormat::Pdf:
        written = WritePdf(DrawingOf(page, true, aside), file, 1, kPrintDotsPerInch);
        break;
    }
  }
  return Finish(file, opened, written);
}

void PrintPage(TabSheet& page, QPrinter& printer, const PageAside* aside) {
  PrintFitted(DrawingOf(page, true, aside), printer);
}
