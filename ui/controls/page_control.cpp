/*
 * Shows one page at a time in a stacked widget, under one or more rows of tabs that it lays out
 * and paints itself. LayOutTabs computes one rectangle per page, in page order, and both painting
 * and mouse hits read them, so it must run again after a page is added or the size changes.
 * Clicks, keys and shortcuts all end in SetActivePage, which switches the stack, announces the
 * change and emits pageChanged.
 */
#include "page_control.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <algorithm>
#include <span>

#include "announcements.h"
#include "focus_mark.h"
#include "fonts.h"

namespace {

// For both sides together: a centred caption has at least 6 pixels to its left and right.
constexpr int kTabPadding = 12;
constexpr int kRowHeight = 20;
constexpr int kFrame = 2;
// The focus mark stands around the caption, as the desktop's tab controls draw it.
constexpr QMargins kFocusMargins(3, 1, 3, 1);

// The tab widgets' keys for the next and the previous page, wherever the focus is in the window.
constexpr const char* kNextPageKeys[] = {"Ctrl+Tab", "Ctrl+PgDown"};
constexpr const char* kPreviousPageKeys[] = {"Ctrl+Shift+Tab", "Ctrl+Shift+Backtab", "Ctrl+Backtab",
                                             "Ctrl+PgUp"};

}  // namespace

TabSheet::TabSheet(QWidget* parent, const QString& caption) : QWidget(parent), caption_(caption) {
  setAutoFillBackground(true);
}

PageControl::PageControl(QWidget* parent) : QWidget(parent), stack_(new QStackedWidget(this)) {
  setFont(DefaultFont());
  setFocusPolicy(Qt::TabFocus);
  // Spans let the two key lists, of different lengths, go through one loop.
  const std::pair<std::span<const char* const>, PageStep> directions[] = {
      {kNextPageKeys, PageStep::Next}, {kPreviousPageKeys, PageStep::Previous}};
  for (const auto& [keys, step] : directions) {
    for (const char* key : keys) {
      auto* shortcut = new QShortcut(QKeySequence(QString::fromLatin1(key)), this);
      connect(shortcut, &QShortcut::activated, this, [this, step = step] { StepPage(step); });
      // The keyboard may report Ctrl+Shift+Tab as more than one of these; each means the same.
      connect(shortcut, &QShortcut::activatedAmbiguously, this,
              [this, step = step] { StepPage(step); });
    }
  }
}

TabSheet* PageControl::AddPage(const QString& name, const QString& caption) {
  auto* page = new TabSheet(stack_, caption);
  page->setObjectName(name);
  pages_.push_back(page);
  // The stack makes the first page added current by itself, so no pageChanged is emitted for it.
  stack_->addWidget(page);
  // Must follow the push_back: painting indexes tabRects_ by page and needs an entry for the new
  // one.
  LayOutTabs();
  return page;
}

void PageControl::SetActivePage(TabSheet* page) {
  // Read before the switch, since ActivePage() asks the stack.
  TabSheet* previous = ActivePage();
  stack_->setCurrentWidget(page);
  update();
  // Choosing the page already shown repaints but neither announces nor emits.
  if (previous == page) return;
  AnnouncePageChange(*this, IndexOf(previous), [this] { return IndexOf(ActivePage()); });
  emit pageChanged(page);
}

int PageControl::IndexOf(const TabSheet* page) const {
  // Null gives -1, but a page that is not in the list gives pages_.size().
  if (!page) return -1;
  return static_cast<int>(std::find(pages_.begin(), pages_.end(), page) - pages_.begin());
}

TabSheet* PageControl::ActivePage() const {
  // The cast holds because AddPage puts TabSheets into the stack; an empty stack gives null.
  return static_cast<TabSheet*>(stack_->currentWidget());
}

QRect PageControl::TabRect(const TabSheet* page) const {
  for (std::size_t i = 0; i < pages_.size(); ++i) {
    if (pages_[i] == page) return tabRects_[i];
  }
  return {};
}

// Works in two passes: captions are first broken into rows from left to right, then each row is
// widened to fill the available width.
void PageControl::LayOutTabs() {
  const QFontMetrics metrics(font());
  const int available = width() - 2 * kFrame;
  // Starting with one empty row keeps rows.back() valid and leaves the header one row high when
  // there are no pages.
  std::vector<std::vector<std::size_t>> rows(1);
  int rowWidth = 0;
  for (std::size_t i = 0; i < pages_.size(); ++i) {
    const int tabWidth = metrics.horizontalAdvance(pages_[i]->Caption()) + kTabPadding;
    // The test for an empty row gives a tab wider than the whole control a row of its own, with no
    // blank row before it.
    if (!rows.back().empty() && rowWidth + tabWidth > available) {
      rows.emplace_back();
      rowWidth = 0;
    }
    rows.back().push_back(i);
    rowWidth += tabWidth;
  }
  tabRects_.assign(pages_.size(), QRect());
  for (std::size_t row = 0; row < rows.size(); ++row) {
    int natural = 0;
    for (auto i : rows[row])
      natural += metrics.horizontalAdvance(pages_[i]->Caption()) + kTabPadding;
    // Zero when a single tab is wider than the control; it then runs past the right edge.
    const int extra = std::max(0, available - natural);
    int left = kFrame;
    for (std::size_t k = 0; k < rows[row].size(); ++k) {
      const auto i = rows[row][k];
      // Taking differences of running totals hands out each spare pixel despite integer division:
      // 10 pixels over 3 tabs give 3, 3 and 4.
      const int share = extra * static_cast<int>(k + 1) / static_cast<int>(rows[row].size()) -
                        extra * static_cast<int>(k) / static_cast<int>(rows[row].size());
      const int tabWidth = metrics.horizontalAdvance(pages_[i]->Caption()) + kTabPadding + share;
      tabRects_[i] = QRect(left, kFrame + static_cast<int>(row) * kRowHeight, tabWidth, kRowHeight);
      left += tabWidth;
    }
  }
  headerHeight_ = kFrame + static_cast<int>(rows.size()) * kRowHeight;
  // Leaves 4 pixels at the left, right and bottom and 2 under the tabs, so that the pages do not
  // cover the frame lines drawn in paintEvent.
  stack_->setGeometry(kFrame + 2, headerHeight_ + 2, width() - 2 * kFrame - 4,
                      height() - headerHeight_ - kFrame - 4);
  update();
}

void PageControl::resizeEvent(QResizeEvent*) {
  LayOutTabs();
}

void PageControl::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QPalette& colors = palette();
  painter.fillRect(rect(), colors.window());
  const QRect frame(kFrame, headerHeight_, width() - 2 * kFrame - 1,
                    height() - headerHeight_ - kFrame - 1);
  painter.setPen(colors.light().color());
  painter.drawLine(frame.topLeft(), frame.topRight());
  painter.drawLine(frame.topLeft(), frame.bottomLeft());
  painter.setPen(colors.dark().color());
  painter.drawLine(frame.bottomLeft(), frame.bottomRight());
  painter.drawLine(frame.topRight(), frame.bottomRight());
  for (std::size_t i = 0; i < pages_.size(); ++i) {
    const bool active = pages_[i] == ActivePage();
    QRect tab = tabRects_[i].adjusted(0, 0, -1, 0);
    // One pixel taller each way, an active tab in the lowest row covers the frame's top line
    // beneath it and seems joined to its page. This is why the frame is drawn before the tabs.
    if (active) tab.adjust(0, -1, 0, 1);
    painter.fillRect(tab, active ? colors.window() : colors.button());
    painter.setPen(colors.light().color());
    painter.drawLine(tab.topLeft(), tab.topRight());
    painter.drawLine(tab.topLeft(), tab.bottomLeft());
    painter.setPen(colors.dark().color());
    painter.drawLine(tab.topRight(), tab.bottomRight());
    painter.setPen(colors.windowText().color());
    QFont captionFont = font();
    captionFont.setBold(active);
    painter.setFont(captionFont);
    painter.drawText(tab, Qt::AlignCenter, pages_[i]->Caption());
    if (active && hasFocus()) {
      // Measured in the bold font the caption was just drawn with; the intersection keeps the mark
      // inside the tab when the caption nearly fills it.
      const QRect caption =
          QFontMetrics(captionFont).boundingRect(tab, Qt::AlignCenter, pages_[i]->Caption());
      DrawFocusMark(painter, caption.marginsAdded(kFocusMargins) & tab.adjusted(1, 1, -1, -1));
    }
  }
}

void PageControl::mousePressEvent(QMouseEvent* event) {
  for (std::size_t i = 0; i < pages_.size(); ++i) {
    // A press outside the tabs matches no rectangle and does nothing.
    if (tabRects_[i].contains(event->position().toPoint())) {
      SetActivePage(pages_[i]);
      return;
    }
  }
}

void PageControl::keyPressEvent(QKeyEvent* event) {
  // Keys a control on a page leaves unused come here too; only the tab row's own turn pages.
  if (!hasFocus()) return QWidget::keyPressEvent(event);
  switch (event->key()) {
    case Qt::Key_Right:
      return StepPage(PageStep::Next);
    case Qt::Key_Left:
      return StepPage(PageStep::Previous);
    case Qt::Key_Home:
      return StepPage(PageStep::First);
    case Qt::Key_End:
      return StepPage(PageStep::Last);
    default:
      return QWidget::keyPressEvent(event);
  }
}

void PageControl::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  AnnounceCurrentTabFocus(*this, [this] { return IndexOf(ActivePage()); });
}

void PageControl::StepPage(PageStep step) {
  // Without pages there is no valid index to step to.
  if (pages_.empty()) return;
  // With no active page IndexOf gives -1, which would become a huge number when cast to unsigned;
  // the step then starts from the first page.
  const auto current = static_cast<std::size_t>(std::max(IndexOf(ActivePage()), 0));
  SetActivePage(pages_[TabAfterStep(current, pages_.size(), step)]);
}
