#include "focus_mark.h"

#include <QPainter>

void DrawFocusMark(QPainter& painter, const QRect& frame) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(QBrush(Qt::black, Qt::Dense4Pattern), 1));
  // A stroked QRect would reach one pixel past the frame's right and bottom edges.
  painter.drawRect(frame.adjusted(0, 0, -1, -1));
  painter.restore();
}
