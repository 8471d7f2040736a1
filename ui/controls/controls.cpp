#include "controls.h"

#include <QKeyEvent>
#include <QLocale>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QStyleOptionToolButton>
#include <QStylePainter>

#include "announcements.h"
#include "decimal_point.h"
#include "field_undo.h"
#include "focus_mark.h"
#include "fonts.h"
#include "parse_real.h"
#include "schematic_picture.h"

MaskEdit::MaskEdit(QWidget* parent, Field& field) : QLineEdit(parent), field_(field) {
  setFont(DefaultFont());
  setText(QString::fromStdString(field.ShownText()));
  setReadOnly(!field.Editable());
  // The line edit also reports a paste that leaves the text as it was; the model's field tells
  // that from a change.
  connect(this, &QLineEdit::textChanged, this, &MaskEdit::SendText);
  connect(this, &QLineEdit::textChanged, this, &MaskEdit::UpdateToolTip);
  field.AddView([this] { ShowModel(); });
  undo_ = new FieldUndo(this);
}

void MaskEdit::SendText(const QString& text) {
  // A hidden field's «?» is the widget's, never the model's value, and no other text shows in it
  // (an undo of an edit made before the field was hidden).
  if (field_.Hidden()) {
    ShowModel();
    return;
  }
  field_.SetText(text.toStdString());
}

void MaskEdit::ShowModel() {
  setReadOnly(!field_.Editable());
  const QString text = QString::fromStdString(field_.ShownText());
  if (text != this->text()) setText(text);
  ShowRefusal(QString::fromStdString(field_.Refusal()));
}

void MaskEdit::SetRefusal(const QString& hint) {
  field_.SetRefusal(hint.toStdString());
}

void MaskEdit::ShowRefusal(const QString& hint) {
  if (hint == refusal_) return;
  if (refusal_.isEmpty() && note_.isEmpty()) plainDescription_ = accessibleDescription();
  refusal_ = hint;
  ShowDescription();
  UpdateToolTip();
  update();
}

void MaskEdit::SetNote(const QString& note) {
  if (note == note_) return;
  if (refusal_.isEmpty() && note_.isEmpty()) plainDescription_ = accessibleDescription();
  note_ = note;
  ShowDescription();
}

void MaskEdit::ShowDescription() {
  QStringList description{plainDescription_, note_, refusal_};
  description.removeAll(QString());
  setAccessibleDescription(description.join(QStringLiteral("; ")));
}

// The text's room as the line edit lays it out: the frame's contents less its 2-pixel margins.
bool MaskEdit::TextFits() const {
  QStyleOptionFrame option;
  initStyleOption(&option);
  const QRect room = style()
                         ->subElementRect(QStyle::SE_LineEditContents, &option, this)
                         .marginsRemoved(textMargins())
                         .adjusted(2, 0, -2, 0);
  return fontMetrics().horizontalAdvance(text()) <= room.width();
}

// A text wider than the field is read whole in the tooltip, below the refusal's hint if any.
void MaskEdit::UpdateToolTip() {
  QStringList lines{refusal_};
  if (!TextFits()) lines << text();
  lines.removeAll(QString());
  setToolTip(lines.join('\n'));
}

void MaskEdit::resizeEvent(QResizeEvent* event) {
  QLineEdit::resizeEvent(event);
  UpdateToolTip();
}

void MaskEdit::paintEvent(QPaintEvent* event) {
  // Without the focus the field shows its text from the first character, as a narrow field
  // would otherwise show only the digits before its cursor ("0000" for 10000).
  if (!hasFocus() && cursorPosition() != 0) setCursorPosition(0);
  QLineEdit::paintEvent(event);
  if (refusal_.isEmpty()) return;
  QPainter painter(this);
  painter.setPen(QPen(QColor(0xD0, 0, 0), 2));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}

// The field shows its first character while another window is active; a person who comes back
// goes on typing where the cursor was, over the selection if one was made, or at the end of a text
// the program wrote meanwhile, as a write with the focus leaves it.
void MaskEdit::focusOutEvent(QFocusEvent* event) {
  if (event->reason() == Qt::ActiveWindowFocusReason) {
    const int cursor = cursorPosition();
    const int start = selectionStart();
    const int anchor = !hasSelectedText() ? cursor
                       : cursor == start  ? start + static_cast<int>(selectedText().size())
                                          : start;
    resume_ = Resume{text(), anchor, cursor};
  }
  QLineEdit::focusOutEvent(event);
}

void MaskEdit::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  if (event->reason() == Qt::ActiveWindowFocusReason && resume_) {
    if (resume_->text == text())
      setSelection(resume_->anchor, resume_->cursor - resume_->anchor);
    else
      end(false);
  }
  resume_.reset();
}

void MaskEdit::SetText(const QString& text) {
  field_.SetText(text.toStdString());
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

UpDown::UpDown(QWidget* parent, Spinner& spinner, MaskEdit* associate)
    : QWidget(parent),
      spinner_(spinner),
      associate_(associate),
      up_(new SpinnerArrow(this)),
      down_(new SpinnerArrow(this)) {
  const std::pair<QToolButton*, Arrow> arrows[] = {{up_, Arrow::Up}, {down_, Arrow::Down}};
  for (const auto& [button, arrow] : arrows) {
    button->setArrowType(arrow == Arrow::Up ? Qt::UpArrow : Qt::DownArrow);
    button->setObjectName(arrow == Arrow::Up ? "up" : "down");
    // A fixed repeat interval: a held arrow steps by Increment at a steady rate.
    button->setAutoRepeat(true);
    button->setAutoRepeatDelay(spinner.Repeat().delayMs);
    button->setAutoRepeatInterval(spinner.Repeat().intervalMs);
    button->setFocusPolicy(Qt::NoFocus);
    connect(button, &QToolButton::clicked, this, [this, arrow = arrow] { Click(arrow); });
  }
  if (associate_) associate_->SetSpinner(this);
  setFocusPolicy(Qt::TabFocus);
  spinner.AddView([this](int from, Arrow arrow) { Stepped(from, arrow); });
}

void UpDown::Stepped(int from, Arrow arrow) {
  if (MaskEdit* field = SteppedField())
    field->UndoLevel().NoteStep([this, field, from, arrow](const std::string& text) {
      // A hidden field's undo knows only the «?» it showed: the step goes back to its position's
      // own text, as the model keeps it.
      if (field->Model().Hidden())
        spinner_.TakeBack(from, arrow);
      else
        TakeBack(from, arrow, text);
    });
  AnnounceSpinnerMove(*this);
}

void UpDown::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  up_->update();
  down_->update();
}

void UpDown::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  up_->update();
  down_->update();
}

void UpDown::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Undo) && SteppedField()) {
    SteppedField()->UndoLevel().Undo();
    return;
  }
  if (event->matches(QKeySequence::Redo) && SteppedField()) {
    SteppedField()->UndoLevel().Redo();
    return;
  }
  if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
    Click(event->key() == Qt::Key_Up ? Arrow::Up : Arrow::Down);
    return;
  }
  QWidget::keyPressEvent(event);
}

void UpDown::resizeEvent(QResizeEvent*) {
  const int upperHeight = (height() + 1) / 2;
  up_->setGeometry(0, 0, width(), upperHeight);
  down_->setGeometry(0, upperHeight, width(), height() - upperHeight);
}

std::string LocaleDecimalPoint() {
  return std::string(DecimalPointOfLanguage(QLocale().name().toStdString()));
}

Label::Label(QWidget* parent, const QString& caption) : QLabel(caption, parent) {
  setFont(LabelFont());
  adjustSize();
}

void Label::KeepClearOf(int x) {
  constexpr double kTightest = -1.5;  // pixels between letters, still easy to read
  QFont tightened = font();
  for (double spacing = 0; spacing >= kTightest; spacing -= 0.25) {
    tightened.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    if (QFontMetrics(tightened).tightBoundingRect(text()).right() + std::max(0, indent()) < x)
      break;
  }
  setFont(tightened);
  adjustSize();
}

Image::Image(QWidget* parent, const QString& resource) : QWidget(parent), renderer_(resource) {}

void Image::paintEvent(QPaintEvent*) {
  const qreal ratio = devicePixelRatioF();
  if (picture_.isNull() || picture_.devicePixelRatio() != ratio)
    picture_ = SchematicPicture(renderer_, ratio);
  QPainter painter(this);
  painter.setClipRect(rect());
  painter.drawImage(QPointF(0, 0), picture_);
}

// The focus mark goes round the part of the button its parent shows: a strip that cuts the
// button's top off would cut the platform's mark too.
void BitBtn::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  option.state &= ~QStyle::State_HasFocus;
  painter.drawControl(QStyle::CE_PushButton, option);
  if (!hasFocus()) return;
  QRect shown = rect();
  if (parentWidget()) shown &= parentWidget()->rect().translated(-pos());
  DrawFocusMark(painter, shown.adjusted(3, 3, -3, -3));
}

void Image::DrawForPagePicture(QPainter& painter, qreal devicePixelRatio, bool vectors) {
  painter.save();
  painter.setClipRect(rect(), Qt::IntersectClip);
  if (vectors) {
    DrawSchematicVectors(renderer_, painter);
  } else {
    painter.drawImage(QPointF(0, 0), SchematicPicture(renderer_, devicePixelRatio));
  }
  painter.restore();
}

BitBtn::BitBtn(QWidget* parent, Button& button)
    : QPushButton(QString::fromStdString(button.Caption()), parent), button_(button) {
  setFont(DefaultFont());
  connect(this, &QPushButton::clicked, this, [this] { button_.Press(); });
}
