/*
 * Implements the Qt widgets of a parameter page: the one-line field, the up/down spinner, labels,
 * schematic pictures and buttons. A spinner and its associated field know each other: Up and Down
 * typed in the field go to the spinner's Click, which starts from the field's text, steps the
 * position and writes the new text back. That write raises the field's change handler first, and
 * the spinner's own click handler runs after it.
 */
#include "controls.h"

#include <QKeyEvent>
#include <QLocale>
#include <QPainter>
#include <QStyleOptionToolButton>

#include "announcements.h"
#include "field_undo.h"
#include "fonts.h"
#include "parse_real.h"
#include "schematic_picture.h"

MaskEdit::MaskEdit(QWidget* parent) : QLineEdit(parent) {
  setFont(DefaultFont());
  // The line edit also reports a paste that leaves the text as it was; that is no change.
  connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
    if (text == lastText_) return;
    // Stored before the handler runs, so that a handler which writes the field again is compared
    // with the new text.
    lastText_ = text;
    if (onChange_) onChange_();
  });
  new FieldUndo(this);
}

void MaskEdit::SetText(const QString& text) {
  // Even with an identical text, setText would move the cursor to the end and clear the line
  // edit's undo history.
  if (text == this->text()) return;
  setText(text);
}

void MaskEdit::keyPressEvent(QKeyEvent* event) {
  if (spinner_ && (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)) {
    spinner_->Click(event->key() == Qt::Key_Up ? Arrow::Up : Arrow::Down);
    return;
  }
  QLineEdit::keyPressEvent(event);
}

namespace {

// An arrow of a spinner. The arrows never take the focus themselves; while their spinner has it,
// they show the platform's focus mark as a focused button would.
class SpinnerArrow : public QToolButton {
 public:
  using QToolButton::QToolButton;

 protected:
  void initStyleOption(QStyleOptionToolButton* option) const override {
    QToolButton::initStyleOption(option);
    if (parentWidget()->hasFocus()) option->state |= QStyle::State_HasFocus;
  }
};

}  // namespace

UpDown::UpDown(QWidget* parent, const SpinnerSettings& settings, MaskEdit* associate)
    : QWidget(parent),
      settings_(settings),
      associate_(associate),
      up_(new SpinnerArrow(this)),
      down_(new SpinnerArrow(this)) {
  const std::pair<QToolButton*, Arrow> arrows[] = {{up_, Arrow::Up}, {down_, Arrow::Down}};
  for (const auto& [button, arrow] : arrows) {
    button->setArrowType(arrow == Arrow::Up ? Qt::UpArrow : Qt::DownArrow);
    button->setObjectName(arrow == Arrow::Up ? "up" : "down");
    // A fixed repeat interval: a held arrow steps by Increment at a steady rate.
    button->setAutoRepeat(true);
    // The first repeat comes after 400 ms, then one every 60 ms, about 16 clicks a second.
    button->setAutoRepeatDelay(400);
    button->setAutoRepeatInterval(60);
    button->setFocusPolicy(Qt::NoFocus);
    connect(button, &QToolButton::clicked, this, [this, arrow = arrow] { Click(arrow); });
  }
  if (associate_) associate_->SetSpinner(this);
  setFocusPolicy(Qt::TabFocus);
}

void UpDown::Click(Arrow arrow) {
  // What the user typed since the last step becomes the starting point. A read-only field cannot
  // be typed into, so there the stored position stands.
  if (associate_ && !associate_->isReadOnly())
    settings_.position = AdoptedPosition(settings_, associate_->Text().toStdString());
  const auto moved = SpinnerClick(settings_, arrow);
  // No move means no write, no event and no announcement, though a position adopted from the field
  // is kept.
  if (!moved) return;
  // Set before the write below, whose change handler may already ask for Position().
  settings_.position = *moved;
  if (associate_) associate_->SetText(QString::fromStdString(PositionText(*moved)));
  if (onClick_) onClick_(arrow);
  AnnounceSpinnerMove(*this);
}

void UpDown::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  // The arrows are widgets of their own and read the spinner's focus when they paint, so each must
  // be told to repaint.
  up_->update();
  down_->update();
}

void UpDown::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  up_->update();
  down_->update();
}

void UpDown::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
    Click(event->key() == Qt::Key_Up ? Arrow::Up : Arrow::Down);
    return;
  }
  QWidget::keyPressEvent(event);
}

void UpDown::resizeEvent(QResizeEvent*) {
  // The upper arrow gets the odd pixel: a height of 25 gives 13 and 12.
  const int upperHeight = (height() + 1) / 2;
  up_->setGeometry(0, 0, width(), upperHeight);
  down_->setGeometry(0, upperHeight, width(), height() - upperHeight);
}

QString FieldText(double value) {
  return QString::fromStdString(RealToText(value, QLocale().decimalPoint().toStdString()));
}

// Works on the text alone, with no stored position, so the step may be a fraction.
void StepFieldNumber(MaskEdit& field, Arrow arrow, double step) {
  const double number = ParseReal(field.Text().toStdString()).value;
  const double moved = arrow == Arrow::Up ? number + step : number - step;
  field.SetText(FieldText(moved));
}

Label::Label(QWidget* parent, const QString& caption) : QLabel(caption, parent) {
  setFont(LabelFont());
  adjustSize();
}

Image::Image(QWidget* parent, const QString& resource) : QWidget(parent), renderer_(resource) {}

void Image::paintEvent(QPaintEvent*) {
  const qreal ratio = devicePixelRatioF();
  // Drawn again only when the pixel ratio changes, as on a move to a screen with another scaling.
  if (picture_.isNull() || picture_.devicePixelRatio() != ratio)
    picture_ = SchematicPicture(renderer_, ratio);
  QPainter painter(this);
  painter.setClipRect(rect());
  painter.drawImage(QPointF(0, 0), picture_);
}

BitBtn::BitBtn(QWidget* parent, const QString& caption) : QPushButton(caption, parent) {
  setFont(DefaultFont());
  connect(this, &QPushButton::clicked, this, [this] {
    // Calling an empty std::function throws, so a button without a handler needs this test.
    if (onClick_) onClick_();
  });
}
