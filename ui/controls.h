#pragma once

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSvgRenderer>
#include <QToolButton>
#include <QWidget>
#include <functional>

#include "spinner_rule.h"

class FieldUndo;
class UpDown;

// One-line parameter field. Its change event fires on every edit and every write that changes
// the text, never for an identical text.
class MaskEdit : public QLineEdit {
 public:
  explicit MaskEdit(QWidget* parent);

  QString Text() const { return text(); }
  void SetText(const QString& text);
  void SetOnChange(std::function<void()> handler) { onChange_ = std::move(handler); }
  void SetSpinner(UpDown* spinner) { spinner_ = spinner; }
  FieldUndo& UndoLevel() const { return *undo_; }

  // Why the page's routine refused this field's value, shown as a red frame, in the tooltip and
  // to a screen reader; an empty hint takes the mark away.
  void SetRefusal(const QString& hint);
  QString Refusal() const { return refusal_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  bool TextFits() const;
  void UpdateToolTip();

  std::function<void()> onChange_;
  QString lastText_;  // the text the last change event saw
  UpDown* spinner_ = nullptr;
  FieldUndo* undo_;
  QString refusal_;
  QString plainDescription_;  // the accessible description without the hint
};

// Vertical up/down arrow pair stepping a whole-number position, with or without an associated
// field. Holding an arrow repeats the step at a fixed rate.
class UpDown : public QWidget {
 public:
  UpDown(QWidget* parent, const SpinnerSettings& settings, MaskEdit* associate);

  int Position() const { return settings_.position; }
  const SpinnerSettings& Settings() const { return settings_; }
  MaskEdit* Associate() const { return associate_; }
  // The field the spinner moves: its associate, or the one a free spinner's handler steps.
  MaskEdit* SteppedField() const { return associate_ ? associate_ : steppedField_; }
  void SetSteppedField(MaskEdit* field) { steppedField_ = field; }
  QToolButton* ArrowButton(Arrow arrow) const { return arrow == Arrow::Up ? up_ : down_; }
  void SetOnClick(std::function<void(Arrow)> handler) { onClick_ = std::move(handler); }

  // One click on an arrow by the spinner rule.
  void Click(Arrow arrow);
  // Takes back the last step, which went from `from` by `arrow`: the field's Ctrl+Z.
  void TakeBack(int from, Arrow arrow);
  // Puts the position back as a setup recorded it: no write to the field, no event.
  void SetPosition(int position) { settings_.position = position; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  // With the focus on the spinner, the Up and Down keys click its arrows.
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void NoteStep(int from, Arrow arrow);

  SpinnerSettings settings_;
  MaskEdit* associate_;
  MaskEdit* steppedField_ = nullptr;
  QToolButton* up_;
  QToolButton* down_;
  std::function<void(Arrow)> onClick_;
};

// A number written into a field by the number-to-text rule, with the decimal separator of the
// user's locale.
QString FieldText(double value);

// A free spinner's move: the field's number (its parse code is not looked at) goes up or down by
// the step and is written back, which raises the field's change event if the text changes.
void StepFieldNumber(MaskEdit& field, Arrow arrow, double step);

// Caption label in the common label font, one line, as wide as its caption.
class Label : public QLabel {
 public:
  Label(QWidget* parent, const QString& caption);

  // Keeps the caption's ink left of `x` (in the label's coordinates), so that it never touches
  // the control beside it: a caption the font draws wider is set a little closer, its left
  // edge staying where it stands.
  void KeepClearOf(int x);
};

// A schematic picture drawn at its natural size from its top-left corner, clipped to the control.
class Image : public QWidget {
 public:
  Image(QWidget* parent, const QString& resource);

  // The picture for a picture of the page, clipped to the control: as lines and text, or drawn
  // afresh at the picture's pixel ratio as the page shows it.
  void DrawForPagePicture(QPainter& painter, qreal devicePixelRatio, bool vectors);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QSvgRenderer renderer_;
  QImage picture_;  // drawn at the screen's pixel ratio when first shown there
};

class BitBtn : public QPushButton {
 public:
  BitBtn(QWidget* parent, const QString& caption);
  void SetOnClick(std::function<void()> handler) { onClick_ = std::move(handler); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::function<void()> onClick_;
};
