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
