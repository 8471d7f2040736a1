#pragma once

#include <QString>
#include <QWidget>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "formula.h"
#include "formula_flow.h"
#include "formula_layout.h"

// One line of a formula panel, painted as a textbook sets it: it takes the keyboard focus, its
// accessible name is its plain text, and it tells which quantity the pointer is over. It is laid
// out only when it is painted or measured, after its line or its font changed.
class FormulaLineView : public QWidget {
  Q_OBJECT

 public:
  explicit FormulaLineView(QWidget* parent = nullptr);

  // A screen reader hears the new text where it changed, as it hears a chart's change.
  void SetLine(const FormulaLine& line, const std::string& decimalPoint);
  const FormulaLine& Line() const { return line_; }
  QString PlainText() const { return plainText_; }
  // The fields and series the line's quantities come from.
  const std::vector<std::string>& Sources() const { return sources_; }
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

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  const std::vector<FormulaBox>& Parts() const;
  FormulaFlow Flow(int width) const;
  int Margin() const;
  qreal Indent() const;
  void KeepWidestPartWhole();

  FormulaLine line_;
  std::string decimalPoint_ = ".";
  QString plainText_;
  std::vector<std::string> sources_;
  std::set<std::string> marked_;
  std::string pointed_;
  std::size_t rows_ = SIZE_MAX;
  mutable std::optional<std::vector<FormulaBox>> parts_;
};
