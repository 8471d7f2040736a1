#include "formula_painting.h"

#include <QPainter>

void PaintFormula(QPainter& painter, const FormulaBox& box, QPointF origin, const FormulaInk& ink) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.translate(origin);
  for (const FormulaLink& link : box.links) {
    if (ink.marked.count(link.source)) painter.fillRect(link.area, ink.mark);
  }
  painter.setPen(ink.ink);
  for (const FormulaRun& run : box.runs) {
    painter.setFont(run.font);
    painter.drawText(run.origin, run.text);
  }
  QPen pen(ink.ink, box.lineWidth);
  pen.setCapStyle(Qt::FlatCap);
  pen.setJoinStyle(Qt::MiterJoin);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  for (const QLineF& rule : box.rules) painter.drawLine(rule);
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  painter.setPen(pen);
  painter.drawPath(box.strokes);
  painter.restore();
}
