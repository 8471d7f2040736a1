#include "formula_line_view.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "announcements.h"
#include "focus_mark.h"
#include "formula_painting.h"
#include "formula_text.h"

namespace {

// The line in symbols and the few values a student goes back and forth between.
constexpr std::size_t kMostPictures = 12;

std::string PictureKey(const FormulaPartText& part) {
  return std::to_string(static_cast<int>(part.part)) + part.text;
}

}  // namespace

FormulaLineView::FormulaLineView(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::StrongFocus);
  setMouseTracking(true);
  QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Minimum);
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
}

// A line whose text stays is left as it is drawn; a changed one lays out only the parts whose
// text is new to it, and its window's layout is asked again only when the line's height changed.
void FormulaLineView::SetLine(const FormulaLine& line, const std::string& decimalPoint) {
  const QString text = QString::fromStdString(FormulaLinePlainText(line, decimalPoint));
  if (text == plainText_ && decimalPoint == decimalPoint_) return;
  const int height = texts_.empty() ? -1 : heightForWidth(width());
  if (decimalPoint != decimalPoint_) ForgetPictures();
  const std::string focused = focusedQuantity_ >= 0
                                  ? quantities_[static_cast<std::size_t>(focusedQuantity_)].source
                                  : std::string();
  line_ = line;
  decimalPoint_ = decimalPoint;
  sources_ = FormulaSources(line);
  quantities_ = QuantityNames(line, decimalPoint);
  const auto still =
      std::find_if(quantities_.begin(), quantities_.end(),
                   [&focused](const FormulaQuantityName& q) { return q.source == focused; });
  focusedQuantity_ = focused.empty() || still == quantities_.end()
                         ? -1
                         : static_cast<int>(still - quantities_.begin());
  texts_ = FormulaLineParts(line_, decimalPoint_);
  shown_.clear();
  parts_.clear();
  plainText_ = text;
  if (hasFocus()) AnnounceFormulaLineText(*this);
  KeepWidestPartWhole();
  if (heightForWidth(width()) != height) updateGeometry();
  update();
}

void FormulaLineView::SetMarked(std::set<std::string> sources) {
  if (sources == marked_) return;
  marked_ = std::move(sources);
  update();
}

const std::vector<const FormulaBox*>& FormulaLineView::Parts() const {
  if (parts_.size() == texts_.size()) return parts_;
  if (pictures_.size() > kMostPictures) {
    std::unordered_map<std::string, std::shared_ptr<PartPicture>> kept;
    for (const FormulaPartText& text : texts_) {
      if (const auto found = pictures_.find(PictureKey(text)); found != pictures_.end())
        kept.insert(*found);
    }
    pictures_ = std::move(kept);
  }
  shown_.clear();
  for (const FormulaPartText& text : texts_) {
    std::shared_ptr<PartPicture>& picture = pictures_[PictureKey(text)];
    if (!picture) {
      picture = std::make_shared<PartPicture>();
      picture->box = LayOutFormulaPart(line_, text.part, font(), decimalPoint_);
    }
    shown_.push_back(picture);
    parts_.push_back(&picture->box);
  }
  return parts_;
}

void FormulaLineView::ForgetPictures() {
  pictures_.clear();
  shown_.clear();
  parts_.clear();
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
    for (const FormulaLink& link : parts[i]->links) {
      if (link.area.translated(flow.origins[i] + margin).contains(point)) return link.source;
    }
  }
  return {};
}

std::vector<QRectF> FormulaLineView::AreasOf(const std::string& source) {
  std::vector<QRectF> areas;
  const FormulaFlow flow = Flow(width());
  const QPointF margin(Margin(), Margin());
  const auto& parts = Parts();
  for (std::size_t i = 0; i < flow.origins.size(); ++i) {
    for (const FormulaLink& link : parts[i]->links) {
      if (link.source == source) areas.push_back(link.area.translated(flow.origins[i] + margin));
    }
  }
  return areas;
}

std::vector<QRect> FormulaLineView::QuantityRects(int index) {
  std::vector<QRect> rects;
  if (index < 0 || index >= static_cast<int>(quantities_.size())) return rects;
  for (const QRectF& area : AreasOf(quantities_[static_cast<std::size_t>(index)].source))
    rects.push_back(area.toAlignedRect().adjusted(-2, -1, 2, 1));
  return rects;
}

QRect FormulaLineView::QuantityRect(int index) {
  const std::vector<QRect> rects = QuantityRects(index);
  return rects.empty() ? QRect() : rects.front();
}

// The ink of a part is painted once into a picture at the screen's pixel ratio and at the same
// place within a device pixel as the part stands, so the copy is the painting itself; the marks
// go under it as they went under the ink.
void FormulaLineView::DrawPart(QPainter& painter, std::size_t index, QPointF origin,
                               const QColor& ink) {
  PartPicture& part = *shown_[index];
  const qreal ratio = devicePixelRatioF();
  const QPointF device = origin * ratio;
  const QPointF whole(std::floor(device.x()), std::floor(device.y()));
  const QPointF shift = (device - whole) / ratio;
  const qreal pad = std::max(2, font().pixelSize() / 2);
  const QRectF bounds = part.box.Bounds();
  const QPointF lead(std::ceil(pad * ratio) / ratio,
                     std::ceil((pad + part.box.ascent) * ratio) / ratio);
  for (const FormulaLink& link : part.box.links) {
    if (marked_.count(link.source))
      painter.fillRect(link.area.translated(origin), FormulaInk().mark);
  }
  FormulaInk plain;
  plain.ink = ink;
  // A part painted once may never be painted again (a held spinner's passing value): it gets
  // its picture when it is painted a second time.
  if (part.ink.isNull() && !part.paintedOnce) {
    part.paintedOnce = true;
    PaintFormula(painter, part.box, origin, plain);
    return;
  }
  const bool stale = part.ink.isNull() || part.shift != shift ||
                     part.ink.devicePixelRatio() != ratio || part.color != ink;
  if (stale) {
    const QSizeF size(lead.x() + bounds.width() + pad + 1, lead.y() + part.box.descent + pad + 1);
    QPixmap picture(QSize(static_cast<int>(std::ceil(size.width() * ratio)),
                          static_cast<int>(std::ceil(size.height() * ratio))));
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter onPicture(&picture);
    PaintFormula(onPicture, part.box, lead + shift, plain);
    onPicture.end();
    part.ink = std::move(picture);
    part.shift = shift;
    part.color = ink;
  }
  painter.drawPixmap(whole / ratio - lead, part.ink);
}

void FormulaLineView::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const FormulaFlow flow = Flow(width());
  const QColor ink = palette().color(QPalette::WindowText);
  const QPointF margin(Margin(), Margin());
  const auto& parts = Parts();
  const qreal pad = font().pixelSize();
  for (std::size_t i = 0; i < flow.origins.size(); ++i) {
    const QPointF origin = flow.origins[i] + margin;
    const QRectF area = parts[i]->Bounds().translated(origin).adjusted(-pad, -pad, pad, pad);
    if (event->rect().intersects(area.toAlignedRect())) DrawPart(painter, i, origin, ink);
  }
  if (!hasFocus()) return;
  DrawFocusMark(painter, rect().adjusted(1, 1, -2, -2));
  for (const QRect& frame : QuantityRects(focusedQuantity_)) DrawFocusMark(painter, frame);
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

// Left and Right within the line, Home and End to its first and last quantity; Left from the
// first goes back to the line as a whole.
void FormulaLineView::keyPressEvent(QKeyEvent* event) {
  const int last = static_cast<int>(quantities_.size()) - 1;
  if (event->modifiers() != Qt::NoModifier || last < 0) {
    QWidget::keyPressEvent(event);
    return;
  }
  switch (event->key()) {
    case Qt::Key_Right:
      FocusQuantity(std::min(focusedQuantity_ + 1, last));
      break;
    case Qt::Key_Left:
      FocusQuantity(std::max(focusedQuantity_ - 1, -1));
      break;
    case Qt::Key_Home:
      FocusQuantity(0);
      break;
    case Qt::Key_End:
      FocusQuantity(last);
      break;
    default:
      QWidget::keyPressEvent(event);
      return;
  }
  event->accept();
}

void FormulaLineView::FocusQuantity(int index) {
  if (index == focusedQuantity_) return;
  focusedQuantity_ = index;
  update();
  emit quantityFocused(
      index < 0 ? QString()
                : QString::fromStdString(quantities_[static_cast<std::size_t>(index)].source));
  AnnounceFocusWithin(*this, index);
}

void FormulaLineView::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  update();
  emit focusChanged(true);
}

// Back on the line from elsewhere in its window, the person starts again from the line as a
// whole; a visit to another window keeps the stop.
void FormulaLineView::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  const Qt::FocusReason reason = event->reason();
  if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
    focusedQuantity_ = -1;
  update();
  emit focusChanged(false);
}

// A part never breaks inside: a view narrower than it scrolls rather than cutting it off.
void FormulaLineView::KeepWidestPartWhole() {
  const auto& parts = Parts();
  const qreal indent = Indent();
  qreal widest = 0;
  for (std::size_t i = 0; i < parts.size(); ++i)
    widest = std::max(widest, parts[i]->width + (i > 0 ? indent : 0));
  setMinimumWidth(static_cast<int>(std::ceil(widest)) + 2 * Margin());
}

void FormulaLineView::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) {
    ForgetPictures();
    KeepWidestPartWhole();
    updateGeometry();
  }
  QWidget::changeEvent(event);
}
