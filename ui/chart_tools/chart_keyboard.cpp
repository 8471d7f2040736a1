#include "chart_keyboard.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <cmath>
#include <utility>

#include "announcements.h"
#include "chart.h"
#include "chart_readout.h"
#include "cursor_start.h"
#include "readout_step.h"

namespace {

// The keys marked A and B, whichever layout is on: a Russian layout gives Ф and И there.
std::optional<CursorName> CursorOfKey(int key) {
  // Qt gives a letter key the code of its capital letter, so the Cyrillic keys are matched by
  // their Unicode values.
  if (key == Qt::Key_A || key == 0x0424) return CursorName::A;
  if (key == Qt::Key_B || key == 0x0418) return CursorName::B;
  return std::nullopt;
}

}  // namespace

ChartKeyboard::ChartKeyboard(Chart* chart, ChartReadout* readout)
    : QObject(chart), chart_(chart), readout_(readout), cursors_(AttachedTo<ChartCursors>(*chart)) {
  chart->installEventFilter(this);
  // New curves or another zoom move the point under the readout: it stays on its point.
  connect(chart, &QCustomPlot::afterReplot, this, [this] {
    // No announcement, because a replot is not a step by the user; otherwise each repaint would
    // repeat the same text.
    if (index_) ShowPoint(false);
  });
}

// Stepping and steering both use this one curve, so the order of the series decides which curve
// the keys follow.
const Series* ChartKeyboard::FirstCurve() const {
  for (const auto& series : chart_->AllSeries()) {
    if (IsShownCurve(*series)) return series.get();
  }
  return nullptr;
}

bool ChartKeyboard::eventFilter(QObject* watched, QEvent* event) {
  if (watched != chart_) return false;
  switch (event->type()) {
    case QEvent::KeyPress: {
      const auto* key = static_cast<QKeyEvent*>(event);
      const bool menuKey = key->key() == Qt::Key_Menu ||
                           (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier);
      if (menuKey) {
        // Only the Menu key sets the flag. The context-menu request that may follow finds it set,
        // clears it and opens no second menu.
        menuKeyPressed_ = key->key() == Qt::Key_Menu;
        OpenMenu();
        return true;
      }
      // Arrows on the numeric keypad carry their own modifier, which is ignored here. With any
      // other modifier the key is left to the chart.
      const auto modifiers = key->modifiers() & ~Qt::KeyboardModifiers(Qt::KeypadModifier);
      if (modifiers != Qt::NoModifier) return false;
      if (const auto cursor = CursorOfKey(key->key())) return TakeCursor(*cursor);
      return Step(key->key());
    }
    // The platform may follow the Menu key with a context-menu request of its own.
    case QEvent::ContextMenu:
      if (static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard) {
        if (!std::exchange(menuKeyPressed_, false)) OpenMenu();
        return true;
      }
      return false;
    // The menu takes the focus while it is open; the readout stays for when it closes.
    case QEvent::FocusOut:
      if (static_cast<QFocusEvent*>(event)->reason() == Qt::PopupFocusReason) return false;
      Hide();
      return false;
    case QEvent::MouseButtonPress:
    case QEvent::Hide:
      steered_.reset();
      index_.reset();
      return false;
    case QEvent::MouseMove:
      index_.reset();
      return false;
    default:
      return false;
  }
}

bool ChartKeyboard::Step(int key) {
  if (key == Qt::Key_Escape && index_) {
    Hide();
    return true;
  }
  // As the browser does: the zoom is taken back; unzoomed, Escape goes on to close a window.
  if ((key == Qt::Key_Escape || key == Qt::Key_Backspace) && chart_->Zoomed()) {
    chart_->UndoZoom();
    return true;
  }
  const bool known = key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Home ||
                     key == Qt::Key_End || key == Qt::Key_PageUp || key == Qt::Key_PageDown;
  const Series* curve = FirstCurve();
  if (!known || !curve) return false;
  const QCPAxis* keyAxis = chart_->xAxis;
  const QCPAxis* valueAxis = chart_->yAxis;
  const AxisPixels keys{[keyAxis](double key) { return keyAxis->coordToPixel(key); },
                        [keyAxis](double pixel) { return keyAxis->pixelToCoord(pixel); }};
  const AxisPixels values{[valueAxis](double value) { return valueAxis->coordToPixel(value); },
                          [valueAxis](double pixel) { return valueAxis->pixelToCoord(pixel); }};
  const ReadoutStep step = key == Qt::Key_Right      ? ReadoutStep::Next
                           : key == Qt::Key_Left     ? ReadoutStep::Previous
                           : key == Qt::Key_Home     ? ReadoutStep::First
                           : key == Qt::Key_End      ? ReadoutStep::Last
                           : key == Qt::Key_PageDown ? ReadoutStep::PageForward
                                                     : ReadoutStep::PageBack;
  const std::size_t index = SteppedPointIndex(curve->Points(), keys, values, index_, step);
  index_ = index;
  MoveSteeredCursor();
  ShowPoint(true);
  return true;
}

bool ChartKeyboard::TakeCursor(CursorName cursor) {
  if (!cursors_ || !cursors_->Active()) return false;
  steered_ = cursor;
  const Series* curve = FirstCurve();
  if (!curve) {
    const QCPRange view = chart_->xAxis->range();
    cursors_->Place(cursor,
                    chart_->xAxis->pixelToCoord(chart_->xAxis->coordToPixel(view.center())));
    return true;
  }
  const auto placed = cursors_->Position(cursor);
  if (!index_ || !placed) {
    // Where that cursor already stands; a new one at the readout's point or the middle of the
    // view, but not on the other cursor, which it would hide.
    const QRect plotting = chart_->axisRect()->rect();
    const auto pixelOf = [this](std::optional<double> x) -> std::optional<double> {
      if (!x) return std::nullopt;
      return chart_->xAxis->coordToPixel(*x);
    };
    double x = placed ? *pixelOf(placed) : plotting.center().x();
    if (!placed) {
      if (index_)
        x = chart_->xAxis->coordToPixel(curve->Points()[std::min(*index_, curve->Count() - 1)].x);
      const CursorName other = cursor == CursorName::A ? CursorName::B : CursorName::A;
      x = CursorStartPixel(x, pixelOf(cursors_->Position(other)), plotting.left(),
                           plotting.right());
    }
    index_ = NearestPointIndex(*chart_, *curve, QPointF(x, plotting.center().y())).value_or(0);
  }
  MoveSteeredCursor();
  ShowPoint(true);
  return true;
}

void ChartKeyboard::MoveSteeredCursor() {
  const Series* curve = FirstCurve();
  // A steered cursor is set only after TakeCursor has found cursors_ to be present, so testing it
  // first also guards the pointer.
  if (!steered_ || !index_ || !curve || !cursors_->Active()) return;
  // Uses the point's own x, not one read back from a pixel, so the cursor stands exactly on the
  // data.
  cursors_->Place(*steered_, curve->Points()[std::min(*index_, curve->Count() - 1)].x);
}

void ChartKeyboard::ShowPoint(bool announce) {
  const Series* curve = FirstCurve();
  if (!curve) {
    Hide();
    return;
  }
  // Callers must have set the index. It is clamped because a replot may follow a change to a
  // shorter curve.
  index_ = std::min(*index_, curve->Count() - 1);
  const SeriesPoint& point = curve->Points()[*index_];
  const QPointF pixel(chart_->xAxis->coordToPixel(point.x), chart_->yAxis->coordToPixel(point.y));
  readout_->ShowNearest(pixel);
  if (announce) AnnounceReadout(*readout_);
}

void ChartKeyboard::Hide() {
  steered_.reset();
  // With the index gone, the next replot does not bring the readout back.
  index_.reset();
  readout_->Conceal();
}

void ChartKeyboard::OpenMenu() {
  QPoint position = chart_->axisRect()->rect().center();
  // The menu opens at the shown point, or in the middle of the plotting area when there is none.
  if (index_ && readout_->isVisible()) {
    const SeriesPoint& point = FirstCurve()->Points()[*index_];
    position = QPointF(chart_->xAxis->coordToPixel(point.x), chart_->yAxis->coordToPixel(point.y))
                   .toPoint();
  }
  chart_->OpenContextMenu(position);
}
