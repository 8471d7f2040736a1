#include "formula_painting.h"

#include <QPainter>

namespace {

QPointF Point(FormulaPoint point) {
  return {point.x, point.y};
}

}  // namespace

QRectF BoundsOf(const FormulaBoxes& box) {
  return {0, -box.ascent, box.width, box.ascent + box.descent};
}

QRectF AreaOf(const FormulaLinkArea& link) {
  return {link.left, link.top, link.width, link.height};
}

QPainterPath StrokePath(const FormulaBoxes& box) {
  QPainterPath path;
  for (const FormulaPathStep& step : box.strokes) {
    switch (step.kind) {
      case FormulaPathStep::Kind::Move:
        path.moveTo(Point(step.to));
        break;
      case FormulaPathStep::Kind::Line:
        path.lineTo(Point(step.to));
        break;
      case FormulaPathStep::Kind::Quad:
        path.quadTo(Point(step.control), Point(step.to));
        break;
    }
  }
  return path;
}

void PaintFormula(QPainter& painter, const FormulaBoxes& box, QPointF origin, const FormulaInk& ink,
                  const QtFormulaFace& face) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.translate(origin);
  for (const FormulaLinkArea& link : box.links) {
    if (ink.marked.count(link.source)) painter.fillRect(AreaOf(link), ink.mark);
  }
  painter.setPen(ink.ink);
  for (const FormulaTextRun& run : box.runs) {
    painter.setFont(face.FontFor(run.size, run.italic));
    painter.drawText(Point(run.origin), QString::fromStdString(run.text));
  }
  QPen pen(ink.ink, box.lineWidth);
  pen.setCapStyle(Qt::FlatCap);
  pen.setJoinStyle(Qt::MiterJoin);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  for (const FormulaRuleLine& rule : box.rules) painter.drawLine(Point(rule.from), Point(rule.to));
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  painter.setPen(pen);
  painter.drawPath(StrokePath(box));
  painter.restore();
}
