#pragma once

#include <QColor>
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "formula.h"
#include "formula_flow.h"
#include "formula_layout.h"
#include "formula_panel_words.h"

// One line of a formula panel, painted as a textbook sets it: it takes the keyboard focus, its
// accessible name is its plain text, and it tells which quantity the pointer is over. Left and
// Right step the focus through its quantities, as in a toolbar: the line stays one Tab stop. It is
// laid out only when it is painted or measured, after its line or its font changed.
class FormulaLineView : public QWidget {
  Q_OBJECT

 public:
  explicit FormulaLineView(QWidget* parent = nullptr);

  // The accessible name is the text; the panel tells a screen reader what a run changed.
  void SetLine(const FormulaLine& line, const std::string& decimalPoint);
  const FormulaLine& Line() const { return line_; }
  QString PlainText() const { return plainText_; }
  // The fields and series the line's quantities come from.
  const std::vector<std::string>& Sources() const { return sources_; }
  // The quantities a person steps to, and the one focused now (-1: the line as a whole).
  const std::vector<FormulaQuantityName>& Quantities() const { return quantities_; }
  int FocusedQuantity() const { return focusedQuantity_; }
  // Where a quantity stands in the view (its symbol, its value), each framed while it is focused.
  std::vector<QRect> QuantityRects(int index);
  QRect QuantityRect(int index);
  // Quantities from these sources stand on a coloured ground.
  void SetMarked(std::set<std::string> sources);
  const std::set<std::string>& Marked() const { return marked_; }
  // At most this many rows; the parts that would start a later one are left out.
  void SetRows(std::size_t rows);
  // The source of the quantity at a point of the view, or empty.
  std::string SourceAt(QPointF point);

  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;
  QSize sizeHint() const override;

 signals:
  // The pointer came over a quantity from this source; empty when it left every quantity.
  void pointedAt(const QString& source);
  void focusChanged(bool focused);
  // The keyboard focus went to the quantity from this source; empty when back on the whole line.
  void quantityFocused(const QString& source);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // A part laid out once, and its ink painted once at the screen's pixel ratio: a click changes
  // the values and the result, and the formula in symbols stays as it was drawn.
  struct PartPicture {
    FormulaBox box;
    QPixmap ink;
    QPointF shift;  // the part's origin within a device pixel when the ink was painted
    QColor color;
    bool paintedOnce = false;
  };

  const std::vector<const FormulaBox*>& Parts() const;
  FormulaFlow Flow(int width) const;
  int Margin() const;
  qreal Indent() const;
  void KeepWidestPartWhole();
  void ForgetPictures();
  void DrawPart(QPainter& painter, std::size_t index, QPointF origin, const QColor& ink);
  void FocusQuantity(int index);
  std::vector<QRectF> AreasOf(const std::string& source);

  FormulaLine line_;
  std::string decimalPoint_ = ".";
  QString plainText_;
  std::vector<std::string> sources_;
  std::vector<FormulaQuantityName> quantities_;
  int focusedQuantity_ = -1;
  std::set<std::string> marked_;
  std::string pointed_;
  std::size_t rows_ = SIZE_MAX;
  std::vector<FormulaPartText> texts_;
  // The line's parts now, and the pictures of recent ones by their kind and text.
  mutable std::vector<std::shared_ptr<PartPicture>> shown_;
  mutable std::vector<const FormulaBox*> parts_;
  mutable std::unordered_map<std::string, std::shared_ptr<PartPicture>> pictures_;
};
