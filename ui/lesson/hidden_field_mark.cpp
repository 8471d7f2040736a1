#include "hidden_field_mark.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

// A colour apart from the refusal's red and the focus mark's, readable on white and grey.
const QColor kMarkColour(0x1F, 0x4E, 0xA8);

}  // namespace

HiddenFieldMark::HiddenFieldMark(QWidget& field) : QWidget(&field) {
  setObjectName("hiddenMark");
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
  setGeometry(field.rect());
  field.installEventFilter(this);
  show();
}

bool HiddenFieldMark::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parentWidget() && event->type() == QEvent::Resize)
    setGeometry(parentWidget()->rect());
  return false;
}

void HiddenFieldMark::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing, false);
  QPen frame(kMarkColour, 2, Qt::DashLine);
  frame.setDashPattern({2, 1.5});
  painter.setPen(frame);
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));

  // The eye in the top right corner, on a white patch so that the text under it never confuses it.
  const QRectF badge(width() - 15, 2, 13, 9);
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::white);
  painter.drawRect(badge);
  QPainterPath eye;
  eye.moveTo(badge.left() + 1, badge.center().y());
  eye.quadTo(badge.center().x(), badge.top() - 2, badge.right() - 1, badge.center().y());
  eye.quadTo(badge.center().x(), badge.bottom() + 2, badge.left() + 1, badge.center().y());
  painter.setPen(QPen(kMarkColour, 1.2));
  painter.drawPath(eye);
  painter.setBrush(kMarkColour);
  painter.drawEllipse(badge.center(), 1.6, 1.6);
  painter.setPen(QPen(kMarkColour, 1.5));
  painter.drawLine(QPointF(badge.left() + 2, badge.bottom()),
                   QPointF(badge.right() - 2, badge.top()));
}
