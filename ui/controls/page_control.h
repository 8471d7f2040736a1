#pragma once

#include <QStackedWidget>
#include <QWidget>
#include <vector>

#include "page_steps.h"

// One page of the page control; the circuit's controls are its children.
class TabSheet : public QWidget {
  Q_OBJECT

 public:
  TabSheet(QWidget* parent, const QString& caption);
  const QString& Caption() const { return caption_; }

 private:
  QString caption_;
};

// Tabs on top in as many rows as their captions need, every caption in full; each row is
// stretched over the whole width, as the multi-line tab controls of the desktop do.
class PageControl : public QWidget {
  Q_OBJECT

 public:
  explicit PageControl(QWidget* parent);

  TabSheet* AddPage(const QString& name, const QString& caption);
  void SetActivePage(TabSheet* page);
  TabSheet* ActivePage() const;
  const std::vector<TabSheet*>& Pages() const { return pages_; }
  // The page's place among the tabs from 0; -1 for none.
  int IndexOf(const TabSheet* page) const;
  // The rectangle of a page's tab, in this control's coordinates.
  QRect TabRect(const TabSheet* page) const;

 signals:
  // Another page has become the current one, by a click, a key or the program.
  void pageChanged(TabSheet* page);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;

 private:
  void LayOutTabs();
  // Shows the tab the step leads to from the current one in tab order, wrapping around.
  void StepPage(PageStep step);

  std::vector<TabSheet*> pages_;
  std::vector<QRect> tabRects_;
  QStackedWidget* stack_;
  int headerHeight_ = 0;
};
