#include "announcements.h"

#include <QAccessible>
#include <QMetaObject>
#include <QWidget>

void AnnouncePageChange(QWidget& pages, int previousTab, const std::function<int()>& currentTab) {
  if (!QAccessible::isActive()) return;
  QAccessible::State selection;
  selection.selected = true;
  // The event names the state that changed, not its new value, so both the tab that lost the
  // selection and the one that gained it are reported. A negative index means no tab and is
  // skipped.
  for (const int tab : {previousTab, currentTab()}) {
    if (tab < 0) continue;
    QAccessibleStateChangeEvent event(&pages, selection);
    event.setChild(tab);
    QAccessible::updateAccessibility(&event);
  }
  if (pages.hasFocus()) AnnounceCurrentTabFocus(pages, currentTab);
}

// After the platform has announced the focus on the page control itself, the current tab takes it.
void AnnounceCurrentTabFocus(QWidget& pages, const std::function<int()>& currentTab) {
  if (!QAccessible::isActive()) return;
  // Queued so that it runs after the present event. Focus and current tab are read again then,
  // since either may have changed; with pages as context, Qt drops the call if the widget is
  // destroyed first.
  QMetaObject::invokeMethod(
      &pages,
      [&pages, currentTab] {
        if (!pages.hasFocus()) return;
        QAccessibleEvent event(&pages, QAccessible::Focus);
        event.setChild(currentTab());
        QAccessible::updateAccessibility(&event);
      },
      Qt::QueuedConnection);
}

void AnnounceChartChange(QWidget& chart) {
  if (!QAccessible::isActive()) return;
  QAccessibleEvent event(&chart, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&event);
}

void AnnounceSpinnerMove(QWidget& spinner) {
  if (!QAccessible::isActive()) return;
  QAccessibleInterface* spin = QAccessible::queryAccessibleInterface(&spinner);
  // Requires an interface that offers a value, as SpinnerAccessible does through interface_cast.
  QAccessibleValueChangeEvent event(&spinner, spin->valueInterface()->currentValue());
  QAccessible::updateAccessibility(&event);
}

void AnnounceReadout(QWidget& readout) {
  if (!QAccessible::isActive()) return;
  QAccessibleEvent event(&readout, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&event);
}

void AnnounceLessonNews(QWidget& label) {
  if (!QAccessible::isActive()) return;
  QAccessibleEvent named(&label, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&named);
  QAccessibleEvent alert(&label, QAccessible::Alert);
  QAccessible::updateAccessibility(&alert);
}

void AnnounceFormulaResults(QWidget& panel) {
  if (!QAccessible::isActive()) return;
  QAccessibleEvent event(&panel, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&event);
}

void AnnounceFormulaLineText(QWidget& line) {
  if (!QAccessible::isActive()) return;
  QAccessibleEvent event(&line, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&event);
}

void AnnounceFocusWithin(QWidget& widget, int child) {
  if (!QAccessible::isActive()) return;
  QAccessibleEvent event(&widget, QAccessible::Focus);
  if (child >= 0) event.setChild(child);
  QAccessible::updateAccessibility(&event);
}
