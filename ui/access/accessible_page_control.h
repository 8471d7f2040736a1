#pragma once

#include <QAccessibleWidget>
#include <vector>

class PageControl;
class TabSheet;

// The page control as a screen reader knows a tab widget: a page-tab list whose children are the
// page tabs, each holding its page. Each tab is named by its caption, is selected when its page is
// shown, and can be pressed as a click on it would.
class PageControlAccessible : public QAccessibleWidget {
 public:
  explicit PageControlAccessible(PageControl* pages);
  ~PageControlAccessible() override;

  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QAccessibleInterface* focusChild() const override;

 private:
  PageControl* Pages() const;
  QAccessibleInterface* CurrentTab() const;

  mutable std::vector<QAccessible::Id> tabs_;
};

// A page as the child of its tab, named by the tab's caption.
class TabSheetAccessible : public QAccessibleWidget {
 public:
  explicit TabSheetAccessible(TabSheet* sheet);

  QAccessibleInterface* parent() const override;
  QString text(QAccessible::Text kind) const override;
};
