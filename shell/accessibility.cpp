/*
 * Tells assistive technology what the program's custom controls are and when they change.
 * CreateInterface is the factory Qt calls to get an accessible object for a control; the Announce
 * functions send events that make a client ask that object again. They return at once while
 * accessibility is inactive, and are to be called after the control has changed, since they read
 * or point to its present state. Tabs are addressed as children of the page control, by their
 * position among its pages.
 */
#include "accessibility.h"

#include <QAccessible>
#include <QMetaObject>

#include "accessible_controls.h"
#include "accessible_page_control.h"
#include "chart.h"
#include "chart_readout.h"
#include "controls.h"
#include "page_control.h"

namespace {

// The custom controls have no meta-object of their own, so they are told apart by their type
// rather than by the class name Qt passes.
QAccessibleInterface* CreateInterface(const QString& className, QObject* object) {
  if (auto* pages = dynamic_cast<PageControl*>(object)) return new PageControlAccessible(pages);
  if (auto* sheet = dynamic_cast<TabSheet*>(object)) return new TabSheetAccessible(sheet);
  if (auto* spinner = dynamic_cast<UpDown*>(object)) return new SpinnerAccessible(spinner);
  if (auto* chart = dynamic_cast<Chart*>(object)) return new ChartAccessible(chart);
  if (auto* readout = dynamic_cast<ChartReadout*>(object)) return new ReadoutAccessible(readout);
  if (auto* image = dynamic_cast<Image*>(object)) {
    return new QAccessibleWidget(image, QAccessible::Graphic);
  }
  // The program's own windows are plain widgets; a screen reader is to see a window, titled.
  auto* widget = qobject_cast<QWidget*>(object);
  if (widget && widget->isWindow() && className == QLatin1String("QWidget")) {
    return new QAccessibleWidget(widget, QAccessible::Window);
  }
  // Null lets Qt go on to its other factories and its built-in interfaces.
  return nullptr;
}

int IndexOfPage(const PageControl& pages, const TabSheet* page) {
  const auto& all = pages.Pages();
  // Positions start at 0; a page that is not in the list gives the number of pages.
  return static_cast<int>(std::find(all.begin(), all.end(), page) - all.begin());
}

}  // namespace

void InstallAccessibility() {
  // The static's initializer runs once, so further calls do not install the factory again.
  static const bool installed = [] {
    QAccessible::installFactory(CreateInterface);
    return true;
  }();
  (void)installed;
}

void AnnouncePageChange(PageControl& pages, TabSheet* previous) {
  if (!QAccessible::isActive()) return;
  QAccessible::State selection;
  // In a state change event the set bits name what changed, not the new value, so the page losing
  // the selection and the one gaining it get the same event.
  selection.selected = true;
  for (TabSheet* page : {previous, pages.ActivePage()}) {
    if (!page) continue;
    QAccessibleStateChangeEvent event(&pages, selection);
    event.setChild(IndexOfPage(pages, page));
    QAccessible::updateAccessibility(&event);
  }
  // Focus is reported on the current tab, so a page change moves it although the widget keeps the
  // keyboard focus.
  if (pages.hasFocus()) AnnounceCurrentTabFocus(pages);
}

// After the platform has announced the focus on the page control itself, the current tab takes it.
void AnnounceCurrentTabFocus(PageControl& pages) {
  if (!QAccessible::isActive()) return;
  QMetaObject::invokeMethod(
      &pages,
      [&pages] {
        // The call runs later from the event loop, when the focus may have moved on. With &pages
        // as its context object, it is dropped if the control is destroyed first.
        if (!pages.hasFocus()) return;
        QAccessibleEvent event(&pages, QAccessible::Focus);
        event.setChild(IndexOfPage(pages, pages.ActivePage()));
        QAccessible::updateAccessibility(&event);
      },
      Qt::QueuedConnection);
}

void AnnounceChartChange(Chart& chart) {
  if (!QAccessible::isActive()) return;
  QAccessibleEvent event(&chart, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&event);
}

void AnnounceSpinnerMove(UpDown& spinner) {
  if (!QAccessible::isActive()) return;
  QAccessibleInterface* spin = QAccessible::queryAccessibleInterface(&spinner);
  // The value comes from the accessible interface, so the event agrees with what a client reads
  // when it asks.
  QAccessibleValueChangeEvent event(&spinner, spin->valueInterface()->currentValue());
  QAccessible::updateAccessibility(&event);
}

void AnnounceReadout(ChartReadout& readout) {
  if (!QAccessible::isActive()) return;
  QAccessibleEvent event(&readout, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&event);
}
