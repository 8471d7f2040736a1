#pragma once

#include <QSize>
#include <QString>
#include <functional>

class QCPPainter;
class QIODevice;
class QPaintDevice;
class QPrinter;

// A widget's drawing as a picture for a report: SVG or PDF at an exact size, or printed as large
// as the paper allows. The chart and the whole page are both written through here, so that their
// files agree on sizes, titles and line widths.

// Draws the widget from the painter's origin, one widget pixel a painter unit. `scale` is device
// pixels per widget pixel, for parts that a picture in pixels must draw afresh at that density.
using DrawWidget = std::function<void(QCPPainter& painter, double scale)>;

struct WidgetDrawing {
  QSize size;     // in widget pixels
  QString title;  // kept in the file's properties
  DrawWidget draw;
};

// Pens grow with the scale, so that lines keep their weight against the text.
bool PaintScaled(const WidgetDrawing& drawing, QPaintDevice& device, double scale);
// The size times the scale, in pixels at 96 per inch.
bool WriteSvg(const WidgetDrawing& drawing, QIODevice& file, double scale);
// The page is the size times the scale at 96 pixels per inch, in points; the drawing is painted at
// `dotsPerInch`, which sets how finely anything drawn in pixels comes out.
bool WritePdf(const WidgetDrawing& drawing, QIODevice& file, double scale, int dotsPerInch);
// Fitted to the printable area, keeping the proportions.
bool PrintFitted(const WidgetDrawing& drawing, QPrinter& printer);
