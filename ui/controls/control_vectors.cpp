/*
 * Draws spinners and buttons from plain fills, lines and text, taking sizes, fonts and colours
 * from the live widgets. A raised panel goes down first, then the arrow or caption over it. The
 * helpers change pen and brush freely, so the two public functions save and restore the painter
 * around them.
 */
#include "control_vectors.h"

#include <QPainter>
#include <QPolygonF>
#include <QToolButton>
#include <algorithm>
#include <cmath>

#include "controls.h"

namespace {

void DrawRaisedPanel(QPainter& painter, const QRectF& box, const QPalette& palette) {
  painter.fillRect(box, palette.button());
  // Half a unit in, a pen one unit wide covers just the outermost pixel instead of reaching
  // outside the box.
  const QRectF edge = box.adjusted(0.5, 0.5, -0.5, -0.5);
  painter.setPen(QPen(palette.light().color(), 1));
  painter.drawPolyline(QPolygonF{edge.bottomLeft(), edge.topLeft(), edge.topRight()});
  // Drawn second, so the shadow wins at the two corners both lines share.
  painter.setPen(QPen(palette.shadow().color(), 1));
  painter.drawPolyline(QPolygonF{edge.topRight(), edge.bottomRight(), edge.bottomLeft()});
}

// A triangle about half the button's width across, centred, pointing up or down.
void DrawArrow(QPainter& painter, const QRectF& box, Arrow arrow, const QColor& colour) {
  const double half = std::max(2.0, std::floor(box.width() / 4));
  // A box 16 wide and 9 high gives half = 4 and height = min(4, 4 - 1) = 3; neither falls below 2.
  const double height = std::max(2.0, std::min(half, std::floor(box.height() / 2) - 1));
  const QPointF centre = box.center();
  const double tip = arrow == Arrow::Up ? centre.y() - height / 2 : centre.y() + height / 2;
  const double base = arrow == Arrow::Up ? centre.y() + height / 2 : centre.y() - height / 2;
  painter.setPen(Qt::NoPen);
  painter.setBrush(colour);
  painter.drawPolygon(QPolygonF{QPointF(centre.x() - half, base), QPointF(centre.x() + half, base),
                                QPointF(centre.x(), tip)});
}

}  // namespace

void DrawSpinnerVectors(QPainter& painter, const UpDown& spinner) {
  painter.save();
  for (const Arrow arrow : {Arrow::Up, Arrow::Down}) {
    const QToolButton* button = spinner.ArrowButton(arrow);
    // The geometry is in the spinner's coordinates, so the two buttons stack without moving the
    // painter.
    const QRectF box(button->geometry());
    const QPalette& palette = button->palette();
    DrawRaisedPanel(painter, box, palette);
    // Naming the group keeps the arrow's colour the same whether or not the window is active.
    const auto group = button->isEnabled() ? QPalette::Active : QPalette::Disabled;
    DrawArrow(painter, box, arrow, palette.color(group, QPalette::ButtonText));
  }
  painter.restore();
}

void DrawButtonVectors(QPainter& painter, const BitBtn& button) {
  painter.save();
  const QRectF box(QPointF(0, 0), QSizeF(button.size()));
  DrawRaisedPanel(painter, box, button.palette());
  painter.setFont(button.font());
  painter.setPen(button.palette().color(QPalette::ButtonText));
  painter.drawText(box, Qt::AlignCenter, button.text());
  painter.restore();
}
