#include "formula_line_view.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

#include "announcements.h"
#include "focus_mark.h"
#include "formula_painting.h"
#include "formula_text.h"

FormulaLineView::FormulaLineView(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::StrongFocus);
  setMouseTracking(true);
  QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Minimum);
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
}

// A line whose text stays is left as it is drawn; a changed one is laid out again, and its
// window's layout is asked again only when the line's height changed.
void FormulaLineView::SetLine(const FormulaLine& line, const std::string& decimalPoint) {
  const QString text = QString::fromStdString(FormulaLinePlainText(line, decimalPoint));
  if (text == plainText_ && decimalPoint == decimalPoint_) return;
  const bool announced = !plainText_.isEmpty();
  const int height = parts_ ? heightForWidth(width()) : -1;
  line_ = line;
  decimalPoint_ = decimalPoint;
  sources_ = FormulaSources(line);
  parts_.reset();
  plainText_ = text;
  setAccessibleName(text);
  KeepWidestPartWhole();
  if (heightForWidth(width()) != height) updateGeometry();
  update();
  if (announced) AnnounceFormulaChange(*this);
}

void FormulaLineView::SetMarked(std::set<std::string> sources) {
  if (sources == marked_) return;
  marked_ = std::move(sources);
  update();
}

const std::vector<FormulaBox>& FormulaLineView::Parts() const {
  if (!parts_) parts_ = LayOutFormulaLine(line_, font(), decimalPoint_);
  return *parts_;
}

// A later part that starts a row of its own stands in by this much.
qreal FormulaLineView::Indent() const {
  return font().pixelSize() * 1.5;
}

int FormulaLineView::Margin() const {
  return std::max(4, font().pixelSize() / 3);
}

FormulaFlow FormulaLineView::Flow(int width) const {
  const qreal em = font().pixelSize();
  return FlowFormulaParts(Parts(), width - 2 * Margin(), Indent(), em * 0.35, rows_);
}

void FormulaLineView::SetRows(std::size_t rows) {
  rows_ = rows;
  updateGeometry();
  update();
}

int FormulaLineView::heightForWidth(int width) const {
  return static_cast<int>(std::ceil(Flow(width).size.height())) + 2 * Margin();
}

QSize FormulaLineView::sizeHint() const {
  const FormulaFlow flow = Flow(1 << 20);
  return {static_cast<int>(std::ceil(flow.size.width())) + 2 * Margin(),
          static_cast<int>(std::ceil(flow.size.height())) + 2 * Margin()};
}

std::string FormulaLineView::SourceAt(QPointF point) {
  const FormulaFlow flow = Flow(width());
  const QPointF margin(Margin(), Margin());
  const auto& parts = Parts();
  for (std::size_t i = 0; i < flow.origins.size(); ++i) {
    for (const FormulaLink& link : parts[i].links) {
      if (link.area.translated(flow.origins[i] + margin).contains(point)) return link.source;
    }
  }
  return {};
}

void FormulaLineView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const FormulaFlow flow = Flow(width());
  FormulaInk ink;
  ink.ink = palette().color(QPalette::WindowText);
  ink.marked = marked_;
  const QPointF margin(Margin(), Margin());
  const auto& parts = Parts();
  for (std::size_t i = 0; i < flow.origins.size(); ++i)
    PaintFormula(painter, parts[i], flow.origins[i] + margin, ink);
  if (hasFocus()) DrawFocusMark(painter, rect().adjusted(1, 1, -2, -2));
}

void FormulaLineView::mouseMoveEvent(QMouseEvent* event) {
  const std::string source = SourceAt(event->position());
  if (source != pointed_) {
    pointed_ = source;
    emit pointedAt(QString::fromStdString(source));
  }
  QWidget::mouseMoveEvent(event);
}

void FormulaLineView::leaveEvent(QEvent* event) {
  if (!pointed_.empty()) {
    pointed_.clear();
    emit pointedAt(QString());
  }
  QWidget::leaveEvent(event);
}

void FormulaLineView::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  update();
  emit focusChanged(true);
}

void FormulaLineView::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  update();
  emit focusChanged(false);
}

// A part never breaks inside: a view narrower than it scrolls rather than cutting it off.
void FormulaLineView::KeepWidestPartWhole() {
  const auto& parts = Parts();
  const qreal indent = Indent();
  qreal widest = 0;
  for (std::size_t i = 0; i < parts.size(); ++i)
    widest = std::max(widest, parts[i].width + (i > 0 ? indent : 0));
  setMinimumWidth(static_cast<int>(std::ceil(widest)) + 2 * Margin());
}

void FormulaLineView::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) {
    parts_.reset();
    KeepWidestPartWhole();
    updateGeometry();
  }
  QWidget::changeEvent(event);
}
