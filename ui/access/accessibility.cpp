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

// Qt asks with each class name from the object's own up to QObject and keeps the first answer, so
// the custom controls are told apart by their type whichever name comes first.
QAccessibleInterface* CreateInterface(const QString& className, QObject* object) {
  if (auto* pages = qobject_cast<PageControl*>(object)) return new PageControlAccessible(pages);
  if (auto* sheet = qobject_cast<TabSheet*>(object)) return new TabSheetAccessible(sheet);
  if (auto* spinner = qobject_cast<UpDown*>(object)) return new SpinnerAccessible(spinner);
  if (auto* chart = qobject_cast<Chart*>(object)) return new ChartAccessible(chart);
  if (auto* readout = qobject_cast<ChartReadout*>(object)) return new ReadoutAccessible(readout);
  if (auto* image = qobject_cast<Image*>(object)) {
    return new QAccessibleWidget(image, QAccessible::Graphic);
  }
  // The program's own windows are plain widgets; a screen reader is to see a window, titled.
  auto* widget = qobject_cast<QWidget*>(object);
  if (widget && widget->isWindow() && className == QLatin1String("QWidget")) {
    return new QAccessibleWidget(widget, QAccessible::Window);
  }
  return nullptr;
}

}  // namespace

void InstallAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(CreateInterface);
    return true;
  }();
  (void)installed;
}
