#include "chart_frame.h"

#include <QPainter>

#include "chart_look.h"
#include "focus_mark.h"

namespace {

constexpr int kBevel = 2;

// The raised bevel on the panel's outermost pixels, right and bottom edges included. Each edge is
// a filled strip, not a line: on a screen scaled by 1.5 or 2 strips tile the border without gaps.
void DrawBevel(QPainter& painter, const QRect& panel) {
  for (int i = 0; i < kBevel; ++i) {
    const QRect edge = panel.adjusted(i, i, -i, -i);
    const QColor shadow = i == 0 ? QColor(0x40, 0x40, 0x40) : QColor(0x80, 0x80, 0x80);
    painter.fillRect(QRect(edge.left(), edge.top(), edge.width(), 1), Qt::white);
    painter.fillRect(QRect(edge.left(), edge.top(), 1, edge.height()), Qt::white);
    painter.fillRect(QRect(edge.left(), edge.bottom(), edge.width(), 1), shadow);
    painter.fillRect(QRect(edge.right(), edge.top(), 1, edge.height()), shadow);
  }
}

}  // namespace

int ChartInset(const ChartOptions& options) {
  return (options.bevel ? kBevel : 0) + options.borderWidth;
}

void PaintChartFrame(QPainter& painter, QSize size, const ChartOptions& options, bool focused) {
  const int inset = ChartInset(options);
  const int width = size.width();
  const int height = size.height();
  if (options.borderWidth > 0) {
    const QColor panel = ChartPanelColor();
    painter.fillRect(QRect(0, 0, width, inset), panel);
    painter.fillRect(QRect(0, height - inset, width, inset), panel);
    painter.fillRect(QRect(0, 0, inset, height), panel);
    painter.fillRect(QRect(width - inset, 0, inset, height), panel);
  }
  const QRect whole(QPoint(0, 0), size);
  if (focused) DrawFocusMark(painter, whole.adjusted(kBevel, kBevel, -kBevel, -kBevel));
  if (options.bevel) DrawBevel(painter, whole);
}
