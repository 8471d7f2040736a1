#pragma once

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSvgRenderer>
#include <QToolButton>
#include <QWidget>
#include <functional>
#include <optional>

#include "button.h"
#include "field.h"
#include "spinner.h"

class FieldUndo;
class UpDown;

// A one-line parameter field of the model, as a line edit: what the student types goes to the
// model's field, and what the model writes is shown.
class MaskEdit : public QLineEdit {
  Q_OBJECT

 public:
  MaskEdit(QWidget* parent, Field& field);

  Field& Model() const { return field_; }
  QString Text() const { return text(); }
  // A write by the program: the model's change event fires when the text differs.
  void SetText(const QString& text);
  void SetSpinner(UpDown* spinner) { spinner_ = spinner; }
  FieldUndo& UndoLevel() const { return *undo_; }

  // Why the page's routine refused this field's value, shown as a red frame, in the tooltip and
  // to a screen reader; an empty hint takes the mark away.
  void SetRefusal(const QString& hint);
  QString Refusal() const { return refusal_; }
  // A note a mode of the program puts on the field (a teacher's mark), read by a screen reader
  // after the field's own description; an empty note takes it away.
  void SetNote(const QString& note);

 private slots:
  void SendText(const QString& text);
  // Shows the model's text and refusal.
  void ShowModel();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  // Where the cursor and the selection's other end were when the window lost the activation.
  struct Resume {
    QString text;
    int anchor;
    int cursor;
  };

  bool TextFits() const;
  void UpdateToolTip();
  void ShowRefusal(const QString& hint);
  void ShowDescription();

  Field& field_;
  UpDown* spinner_ = nullptr;
  FieldUndo* undo_;
  QString refusal_;
  QString note_;
  QString plainDescription_;  // the accessible description without the note and the hint
  std::optional<Resume> resume_;
};

// A spinner of the model as a vertical up/down arrow pair, with or without an associated field.
// Holding an arrow repeats the step at a fixed rate.
class UpDown : public QWidget {
  Q_OBJECT

 public:
  UpDown(QWidget* parent, Spinner& spinner, MaskEdit* associate);

  Spinner& Model() const { return spinner_; }
  int Position() const { return spinner_.Position(); }
  const SpinnerSettings& Settings() const { return spinner_.Settings(); }
  MaskEdit* Associate() const { return associate_; }
  // The field the spinner moves: its associate, or the one a free spinner's handler steps.
  MaskEdit* SteppedField() const { return associate_ ? associate_ : steppedField_; }
  void SetSteppedField(MaskEdit* field) { steppedField_ = field; }
  QToolButton* ArrowButton(Arrow arrow) const { return arrow == Arrow::Up ? up_ : down_; }

  // One click on an arrow by the spinner rule.
  void Click(Arrow arrow) { spinner_.Click(arrow); }
  // Takes back the last step, which went from `from` by `arrow`, and puts back the field's text
  // from before it: the field's Ctrl+Z.
  void TakeBack(int from, Arrow arrow, const std::string& text) {
    spinner_.TakeBack(from, arrow, text);
  }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  // With the focus on the spinner, the Up and Down keys click its arrows.
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  // The model stepped: the step can be taken back from the field, and a screen reader hears it.
  void Stepped(int from, Arrow arrow);

  Spinner& spinner_;
  MaskEdit* associate_;
  MaskEdit* steppedField_ = nullptr;
  QToolButton* up_;
  QToolButton* down_;
};

// The decimal separator of the user's locale, with which numbers are written into fields.
std::string LocaleDecimalPoint();

// Caption label in the common label font, one line, as wide as its caption.
class Label : public QLabel {
  Q_OBJECT

 public:
  Label(QWidget* parent, const QString& caption);

  // Keeps the caption's ink left of `x` (in the label's coordinates), so that it never touches
  // the control beside it: a caption the font draws wider is set a little closer, its left
  // edge staying where it stands.
  void KeepClearOf(int x);
};

// A schematic picture drawn at its natural size from its top-left corner, clipped to the control.
class Image : public QWidget {
  Q_OBJECT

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

// A button of the model; a click presses it.
class BitBtn : public QPushButton {
  Q_OBJECT

 public:
  BitBtn(QWidget* parent, Button& button);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Button& button_;
};
