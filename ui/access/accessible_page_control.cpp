#include "accessible_page_control.h"

#include <QPointer>

#include "page_control.h"

namespace {

// A page that is not in the list gives the list's size, which child() then rejects as out of range
// and answers with null.
std::size_t IndexOfPage(const PageControl& pages, const TabSheet* page) {
  const auto& all = pages.Pages();
  return static_cast<std::size_t>(std::find(all.begin(), all.end(), page) - all.begin());
}

// Stands for a position rather than a fixed page: Page() looks the sheet up anew at each call.
class PageTabAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  PageTabAccessible(PageControl* pages, std::size_t index) : pages_(pages), index_(index) {}

  // The other methods use the page control and the index unchecked, so this has to hold before
  // they are called. It turns false when the control is destroyed or has too few pages.
  bool isValid() const override { return pages_ && index_ < pages_->Pages().size(); }
  // A tab has no QObject of its own, so Qt cannot find or discard this interface through one; it
  // lives by its registered id.
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return parent()->window(); }

  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(pages_.data());
  }
  int childCount() const override { return 1; }
  QAccessibleInterface* child(int index) const override {
    return index == 0 ? QAccessible::queryAccessibleInterface(Page()) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child && child->object() == Page() ? 0 : -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    QAccessibleInterface* page = child(0);
    return page && page->rect().contains(x, y) ? page : nullptr;
  }

  QString text(QAccessible::Text kind) const override {
    return kind == QAccessible::Name ? Page()->Caption() : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  // Accessibility works in screen coordinates, while TabRect is relative to the page control.
  QRect rect() const override {
    const QRect tab = pages_->TabRect(Page());
    return QRect(pages_->mapToGlobal(tab.topLeft()), tab.size());
  }
  QAccessible::Role role() const override { return QAccessible::PageTab; }
  QAccessible::State state() const override {
    QAccessible::State state;
    const bool current = pages_->ActivePage() == Page();
    state.selectable = true;
    state.selected = current;
    state.focusable = true;
    // Keyboard focus belongs to the page control as a whole, so the current tab reports it on the
    // control's behalf, in step with focusChild().
    state.focused = current && pages_->hasFocus();
    state.invisible = !pages_->isVisible();
    return state;
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                : nullptr;
  }
  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& action) override {
    if (action == pressAction()) pages_->SetActivePage(Page());
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  TabSheet* Page() const { return pages_->Pages()[index_]; }

  // Becomes null when the page control is destroyed, which isValid() detects.
  QPointer<PageControl> pages_;
  std::size_t index_;
};

}  // namespace

PageControlAccessible::PageControlAccessible(PageControl* pages)
    : QAccessibleWidget(pages, QAccessible::PageTabList) {}

// Qt's registry owns the tab interfaces, and with no QObject behind them nothing else would remove
// them. A zero id marks a tab that was never requested.
PageControlAccessible::~PageControlAccessible() {
  for (QAccessible::Id id : tabs_) {
    if (id) QAccessible::deleteAccessibleInterface(id);
  }
}

PageControl* PageControlAccessible::Pages() const {
  return static_cast<PageControl*>(widget());
}

int PageControlAccessible::childCount() const {
  return static_cast<int>(Pages()->Pages().size());
}

QAccessibleInterface* PageControlAccessible::child(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  // New slots start at zero, meaning no interface yet. Once registered, a tab is fetched by its
  // id, so repeated calls return the same pointer.
  tabs_.resize(Pages()->Pages().size(), 0);
  QAccessible::Id& id = tabs_[static_cast<std::size_t>(index)];
  if (!id) {
    id = QAccessible::registerAccessibleInterface(
        new PageTabAccessible(Pages(), static_cast<std::size_t>(index)));
  }
  return QAccessible::accessibleInterface(id);
}

// Compares pointers, which works because child() hands out one lasting interface per tab. Tabs
// passed on the way are created if needed.
int PageControlAccessible::indexOfChild(const QAccessibleInterface* child) const {
  for (int i = 0; i < childCount(); ++i) {
    if (this->child(i) == child) return i;
  }
  return -1;
}

QAccessibleInterface* PageControlAccessible::childAt(int x, int y) const {
  const QPoint local = Pages()->mapFromGlobal(QPoint(x, y));
  const auto& pages = Pages()->Pages();
  for (std::size_t i = 0; i < pages.size(); ++i) {
    if (Pages()->TabRect(pages[i]).contains(local)) return child(static_cast<int>(i));
  }
  // Below the tabs lies the page of the selected tab.
  return Pages()->rect().contains(local) ? CurrentTab() : nullptr;
}

QAccessibleInterface* PageControlAccessible::focusChild() const {
  return Pages()->hasFocus() ? CurrentTab() : QAccessibleWidget::focusChild();
}

QAccessibleInterface* PageControlAccessible::CurrentTab() const {
  return child(static_cast<int>(IndexOfPage(*Pages(), Pages()->ActivePage())));
}

TabSheetAccessible::TabSheetAccessible(TabSheet* sheet)
    : QAccessibleWidget(sheet, QAccessible::Pane) {}

QAccessibleInterface* TabSheetAccessible::parent() const {
  auto* sheet = static_cast<TabSheet*>(widget());
  for (QWidget* above = sheet->parentWidget(); above; above = above->parentWidget()) {
    auto* pages = qobject_cast<PageControl*>(above);
    if (!pages) continue;
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(pages);
    return list->child(static_cast<int>(IndexOfPage(*pages, sheet)));
  }
  return QAccessibleWidget::parent();
}

QString TabSheetAccessible::text(QAccessible::Text kind) const {
  if (kind == QAccessible::Name) return static_cast<TabSheet*>(widget())->Caption();
  return QAccessibleWidget::text(kind);
}
