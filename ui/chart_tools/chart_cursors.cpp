#include "chart_cursors.h"

#include <QMouseEvent>
#include <algorithm>
#include <cmath>

#include "chart.h"
#include "cursor_hint.h"
#include "cursor_panel.h"
#include "cursor_panel_place.h"
#include "cursor_values.h"
#include "fonts.h"
#include "pointer_drag.h"

namespace {

constexpr int kGrip = static_cast<int>(kCursorGrip);
constexpr int kPadding = static_cast<int>(kCursorPanelPadding);
constexpr int kColumnGap = 8;
constexpr int kSwatch = 8;
const QColor kCursorColors[] = {QColor(0x00, 0x00, 0xC0), QColor(0xA0, 0x00, 0xA0)};
const char* const kCursorLetters[] = {"A", "B"};

// The enum's order is the index into the positions, colours and letters, so A must stay 0 and B 1.
int Index(CursorName cursor) {
  return static_cast<int>(cursor);
}

// The readout's column widths; the curve columns start with their colour swatch in the heading.
std::vector<int> ColumnWidths(const std::vector<QStringList>& rows, const QFontMetrics& metrics) {
  // Takes the column count from the heading, so rows must not be empty and no row may be longer
  // than the heading.
  std::vector<int> widths(rows.front().size(), 0);
  for (const QStringList& row : rows) {
    for (qsizetype column = 0; column < row.size(); ++column) {
      int width = metrics.horizontalAdvance(row[column]);
      // Rows are compared by content. Only the heading has an empty first cell, so no other row
      // can match it.
      if (row == rows.front() && column >= 2) width += kSwatch + kPadding;
      widths[column] = std::max(widths[column], width);
    }
  }
  return widths;
}

// The readout's frame: the table and the line below it, padded all round.
QSize ReadoutBox(const std::vector<QStringList>& rows, const std::vector<int>& widths,
                 const QString& span, const QFontMetrics& metrics) {
  int tableWidth = 0;
  for (const int width : widths) tableWidth += width + kColumnGap;
  // The loop adds a gap after every column, and the last one is not needed: widths 10, 40 and 50
  // give 124, then 116, and 122 with the padding.
  tableWidth -= kColumnGap;
  const int lineCount = static_cast<int>(rows.size()) + (span.isEmpty() ? 0 : 1);
  return {std::max(tableWidth, metrics.horizontalAdvance(span)) + 2 * kPadding,
          lineCount * metrics.height() + 2 * kPadding};
}

// One row of cells from its top-left corner: in the heading each curve's name after its colour
// swatch, the A and B row names in their cursor's colour, the numbers aligned right.
void DrawReadoutRow(QCPPainter* painter, const QStringList& cells, bool heading,
                    const std::vector<int>& widths, const std::vector<const Series*>& drawn,
                    QPoint corner) {
  const QFontMetrics metrics(AxisLabelFont());
  int left = corner.x();
  const int top = corner.y();
  for (qsizetype column = 0; column < cells.size(); ++column) {
    const QRect cell(left, top, widths[column], metrics.height());
    if (heading && column >= 2) {
      // Columns 0 and 1 hold the row name and x, so column 2 belongs to drawn[0]. The list must
      // have the same curves in the same order as the heading.
      const Series* series = drawn[static_cast<std::size_t>(column - 2)];
      const QRect swatch(left, top + (metrics.height() - kSwatch) / 2, kSwatch, kSwatch);
      painter->fillRect(swatch, QColor::fromRgb(series->Look().color));
      painter->setPen(Qt::black);
      painter->drawText(cell.adjusted(kSwatch + kPadding, 0, 0, 0), Qt::AlignLeft, cells[column]);
    } else if (column == 0 && (cells.front() == "A" || cells.front() == "B")) {
      painter->setPen(kCursorColors[cells.front() == "A" ? 0 : 1]);
      painter->drawText(cell, Qt::AlignLeft, cells[column]);
    } else {
      painter->setPen(Qt::black);
      painter->drawText(cell, column == 0 ? Qt::AlignLeft : Qt::AlignRight, cells[column]);
    }
    left += widths[column] + kColumnGap;
  }
}

}  // namespace

// The units come from the title texts, so rewording an axis title can change what the cursors
// report.
ChartAxes AxesOfChart(const Chart& chart) {
  return AxesOfTitles(chart.xAxis->label().toStdString(), chart.yAxis->label().toStdString(),
                      chart.xAxis->scaleType() == QCPAxis::stLogarithmic);
}

// The legend layer lies above the curves, so the lines and the readout are painted over them. The
// chart becomes the QObject parent and deletes this object with itself.
ChartCursors::ChartCursors(Chart* chart) : QCPLayerable(chart, "legend"), chart_(chart) {
  setVisible(false);
  chart->installEventFilter(this);
}

void ChartCursors::SetActive(bool active) {
  active_ = active;
  // Dropping the drag as well keeps a later mouse move from writing a position again. Turning the
  // cursors on places none, so nothing is drawn until the first one is put down.
  if (!active) {
    positions_[0].reset();
    positions_[1].reset();
    dragged_.reset();
    chart_->unsetCursor();
  }
  setVisible(active);
  chart_->replot(QCustomPlot::rpQueuedReplot);
}

void ChartCursors::Place(CursorName cursor, double x) {
  active_ = true;
  // Stored in axis units, not pixels, so the cursor stays at its x when the chart is zoomed or
  // resized.
  positions_[Index(cursor)] = x;
  setVisible(true);
  chart_->replot(QCustomPlot::rpQueuedReplot);
}

std::vector<std::optional<double>> ChartCursors::ValuesAt(CursorName cursor) const {
  std::vector<std::optional<double>> values;
  const auto x = Position(cursor);
  const bool logarithmic = chart_->xAxis->scaleType() == QCPAxis::stLogarithmic;
  for (const auto& series : chart_->AllSeries()) {
    // Hidden series get an entry too, which keeps the result's indices equal to those of
    // AllSeries; ReadoutRows relies on that.
    values.push_back(x ? ValueAtX(series->Points(), *x, logarithmic) : std::nullopt);
  }
  return values;
}

CursorPanelText ChartCursors::Panel() const {
  std::vector<NamedCurve> curves;
  for (const auto& series : chart_->AllSeries()) {
    if (IsShownCurve(*series)) curves.push_back({series->CurveName(), series->Points()});
  }
  const std::string bottomTitle = chart_->xAxis->label().toStdString();
  const std::string leftTitle = chart_->yAxis->label().toStdString();
  const CursorChart chart{bottomTitle, leftTitle,
                          chart_->xAxis->scaleType() == QCPAxis::stLogarithmic};
  return CursorPanel(curves, chart, Position(CursorName::A), Position(CursorName::B));
}

std::vector<QStringList> ChartCursors::ReadoutRows() const {
  std::vector<QStringList> rows;
  for (const std::vector<std::string>& cells : Panel().rows) {
    QStringList& row = rows.emplace_back();
    for (const std::string& cell : cells) row << QString::fromStdString(cell);
  }
  return rows;
}

QString ChartCursors::SpanLine() const {
  return QString::fromStdString(Panel().span);
}

std::optional<CursorName> ChartCursors::CursorNear(QPoint pixel) const {
  // Widened sideways by the grip, so a cursor on the very edge of the plotting area can also be
  // caught from just outside it.
  if (!chart_->axisRect()->rect().adjusted(-kGrip, 0, kGrip, 0).contains(pixel)) return {};
  std::optional<CursorName> nearest;
  double nearestDistance = kGrip + 1;
  // B is tested first and A must be strictly nearer to replace it, so B wins a tie. B is also
  // drawn last, so the line picked up is the one on top.
  for (const CursorName cursor : {CursorName::B, CursorName::A}) {
    const auto x = Position(cursor);
    if (!x) continue;
    const double distance = std::fabs(chart_->xAxis->coordToPixel(*x) - pixel.x());
    if (distance < nearestDistance) {
      nearest = cursor;
      nearestDistance = distance;
    }
  }
  return nearest;
}

double ChartCursors::CoordinateAt(int pixelX) const {
  const QRect plotting = chart_->axisRect()->rect();
  // A drag past the frame stops at its edge: with the area starting at 50 and 400 pixels wide, the
  // pixel is held between 50 and 449.
  return chart_->xAxis->pixelToCoord(std::clamp(pixelX, plotting.left(), plotting.right()));
}

bool ChartCursors::eventFilter(QObject* watched, QEvent* event) {
  if (watched != chart_ || !active_) return false;
  const auto type = event->type();
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove &&
      type != QEvent::MouseButtonRelease) {
    return false;
  }
  const auto* mouse = static_cast<QMouseEvent*>(event);
  const QPoint position = mouse->position().toPoint();
  if (type == QEvent::MouseButtonPress) {
    if (mouse->button() != Qt::LeftButton) return false;
    dragged_ = CursorNear(position);
    pressedAt_ = position;
    return dragged_.has_value();
  }
  if (type == QEvent::MouseMove) {
    if (dragged_) {
      positions_[Index(*dragged_)] = CoordinateAt(position.x());
      chart_->replot(QCustomPlot::rpImmediateRefresh);
      return true;
    }
    if (mouse->buttons() == Qt::NoButton) {
      if (CursorNear(position)) {
        chart_->setCursor(Qt::SizeHorCursor);
      } else {
        chart_->unsetCursor();
      }
    }
    return false;
  }
  if (mouse->button() != Qt::LeftButton) return false;
  if (dragged_) {
    dragged_.reset();
    pressedAt_.reset();
    return true;
  }
  // A click, not a drag: the chart's own zoom has ignored it.
  const QPoint travel = pressedAt_ ? position - *pressedAt_ : QPoint();
  const bool click = pressedAt_ && ZoomDragOf(travel.x(), travel.y()) == ZoomDrag::Click;
  pressedAt_.reset();
  if (click && chart_->axisRect()->rect().contains(position)) {
    const bool shift = mouse->modifiers().testFlag(Qt::ShiftModifier);
    Place(shift ? CursorName::B : CursorName::A, CoordinateAt(position.x()));
  }
  return false;
}

void ChartCursors::applyDefaultAntialiasingHint(QCPPainter* painter) const {
  painter->setAntialiasing(false);
}

QRect ChartCursors::clipRect() const {
  // DrawCursor does not check whether x is in view; this clipping hides a cursor that zooming has
  // moved outside.
  return chart_->axisRect()->rect();
}

void ChartCursors::draw(QCPPainter* painter) {
  if (!active_) return;
  for (const CursorName cursor : {CursorName::A, CursorName::B}) DrawCursor(painter, cursor);
  DrawReadout(painter);
  DrawHint(painter);
}

// What to do next, at the foot of the plotting area, from the moment the cursors are ticked
// until one of them stands.
void ChartCursors::DrawHint(QCPPainter* painter) const {
  const bool stands = Position(CursorName::A) || Position(CursorName::B);
  const std::string_view words = CursorsHint(PointerKind::Mouse, active_, stands);
  if (words.empty()) return;
  const QRect plotting = chart_->axisRect()->rect();
  const QString hint = QString::fromUtf8(words.data(), static_cast<qsizetype>(words.size()));
  painter->setFont(AxisLabelFont());
  const QFontMetrics metrics(AxisLabelFont());
  const QRect room = plotting.adjusted(2 * kPadding, 0, -2 * kPadding, 0);
  const QRect text = metrics.boundingRect(room, Qt::TextWordWrap, hint);
  const QRect box(room.left(), plotting.bottom() - 2 * kPadding - text.height() - 2 * kPadding,
                  text.width() + 2 * kPadding, text.height() + 2 * kPadding);
  painter->setPen(QColor(0x80, 0x80, 0x80));
  painter->setBrush(QColor(255, 255, 240));
  painter->drawRect(box);
  painter->setPen(Qt::black);
  painter->drawText(box.adjusted(kPadding, kPadding, -kPadding, -kPadding), Qt::TextWordWrap, hint);
}

void ChartCursors::DrawCursor(QCPPainter* painter, CursorName cursor) const {
  const auto x = Position(cursor);
  if (!x) return;
  const QRect plotting = chart_->axisRect()->rect();
  const double pixel = chart_->xAxis->coordToPixel(*x);
  // An infinite or NaN pixel has no place on the chart, and converting it to int for the tag below
  // would be undefined.
  if (!std::isfinite(pixel)) return;
  const QColor color = kCursorColors[Index(cursor)];
  painter->setPen(QPen(color, 1, Qt::DashLine));
  painter->drawLine(QPointF(pixel, plotting.top()), QPointF(pixel, plotting.bottom()));

  // The letter in a small tag at the top, beside the line on the side with room for it.
  painter->setFont(AxisLabelFont());
  const QFontMetrics metrics(AxisLabelFont());
  const QString letter = kCursorLetters[Index(cursor)];
  const QSize size(metrics.horizontalAdvance(letter) + 2 * kPadding, metrics.height());
  // The tag flips to the left when it would cross the right edge: with the edge at 449, a line at
  // 440 and a tag 13 wide, 454 is too far, so the tag covers 427 to 439.
  const bool left = pixel + 1 + size.width() > plotting.right();
  const QRect tag(
      QPoint(left ? static_cast<int>(pixel) - size.width() : static_cast<int>(pixel) + 1,
             plotting.top() + 1),
      size);
  painter->fillRect(tag, color);
  painter->setPen(Qt::white);
  painter->drawText(tag, Qt::AlignCenter, letter);
}

// At the top of the plotting area, in the leftmost gap between the cursor lines that is wide
// enough, so that no cursor hides behind it; at the left where no gap is.
int ChartCursors::ReadoutLeft(const QRect& plotting, int width) const {
  std::vector<double> pixels;
  for (const CursorName cursor : {CursorName::A, CursorName::B}) {
    if (const auto x = Position(cursor)) pixels.push_back(chart_->xAxis->coordToPixel(*x));
  }
  return static_cast<int>(CursorPanelLeft(plotting.left(), plotting.width(), std::move(pixels),
                                          width, chart_->width()));
}

QRect ChartCursors::ReadoutFrame() const {
  const auto rows = ReadoutRows();
  if (!active_ || rows.empty()) return {};
  const QFontMetrics metrics(AxisLabelFont());
  const std::vector<int> widths = ColumnWidths(rows, metrics);
  const QSize box = ReadoutBox(rows, widths, SpanLine(), metrics);
  const QRect plotting = chart_->axisRect()->rect();
  const int tagHeight = metrics.height() + 2;
  return {QPoint(ReadoutLeft(plotting, box.width()), plotting.top() + tagHeight + kPadding), box};
}

void ChartCursors::DrawReadout(QCPPainter* painter) const {
  const auto rows = ReadoutRows();
  if (rows.empty()) return;
  const QString span = SpanLine();
  const QFontMetrics metrics(AxisLabelFont());
  painter->setFont(AxisLabelFont());

  std::vector<const Series*> drawn;
  for (const auto& series : chart_->AllSeries()) {
    if (IsShownCurve(*series)) drawn.push_back(series.get());
  }
  const std::vector<int> widths = ColumnWidths(rows, metrics);
  const QRect frame = ReadoutFrame();
  painter->setPen(QColor(0x80, 0x80, 0x80));
  painter->setBrush(QColor(0xFF, 0xFF, 0xF0, 0xE8));
  painter->drawRect(frame.adjusted(0, 0, -1, -1));
  painter->setBrush(Qt::NoBrush);

  int top = frame.top() + kPadding;
  for (const QStringList& row : rows) {
    const QPoint corner(frame.left() + kPadding, top);
    DrawReadoutRow(painter, row, row == rows.front(), widths, drawn, corner);
    top += metrics.height();
  }
  if (!span.isEmpty()) {
    painter->setPen(Qt::black);
    painter->drawText(QPoint(frame.left() + kPadding, top + metrics.ascent()), span);
  }
}
