#include "hidden_field_mark.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

// A colour apart from the refusal's red and the focus mark's, readable on white and grey.
const QColor kMarkColour(0x1F, 0x4E, 0xA8);
// Room round the field for the frame, and above it for the eye.
constexpr int kSide = 3;
constexpr int kAbove = 12;
constexpr QSizeF kEye(14, 9);

QString MarkName(const QWidget& field) {
  return "hiddenMark_" + field.objectName();
}

}  // namespace

HiddenFieldMark::HiddenFieldMark(QWidget& field) : QWidget(field.parentWidget()), field_(field) {
  setObjectName(MarkName(field));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
  field.installEventFilter(this);
  Follow();
  show();
  raise();
}

HiddenFieldMark* HiddenFieldMark::Of(const QWidget& field) {
  QWidget* page = field.parentWidget();
  return page ? page->findChild<HiddenFieldMark*>(MarkName(field), Qt::FindDirectChildrenOnly)
              : nullptr;
}

void HiddenFieldMark::Follow() {
  setGeometry(field_.geometry().adjusted(-kSide, -kAbove, kSide, kSide));
}

bool HiddenFieldMark::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &field_ && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
    Follow();
  return false;
}

void HiddenFieldMark::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRectF field = QRectF(rect()).adjusted(kSide, kAbove, -kSide, -kSide);
  QPen frame(kMarkColour, 2, Qt::CustomDashLine);
  frame.setDashPattern({2, 1.5});
  painter.setPen(frame);
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(field.adjusted(-1, -1, 1, 1));

  const QRectF eye(QPointF(width() - kEye.width(), 0), kEye);
  painter.setRenderHint(QPainter::Antialiasing, true);
  QPainterPath outline;
  outline.moveTo(eye.left() + 1, eye.center().y());
  outline.quadTo(eye.center().x(), eye.top() - 2.5, eye.right() - 1, eye.center().y());
  outline.quadTo(eye.center().x(), eye.bottom() + 2.5, eye.left() + 1, eye.center().y());
  painter.setPen(QPen(kMarkColour, 1.3));
  painter.drawPath(outline);
  painter.setBrush(kMarkColour);
  painter.drawEllipse(eye.center(), 1.8, 1.8);
  painter.setPen(QPen(kMarkColour, 1.6));
  painter.drawLine(QPointF(eye.left() + 2, eye.bottom()), QPointF(eye.right() - 2, eye.top()));
}
