#include "control_registry.h"

QStringList ControlRegistry::Names() const {
  QStringList names;
  for (const QWidget* widget : root_.findChildren<QWidget*>()) {
    // Widgets without an object name cannot be looked up.
    if (!widget->objectName().isEmpty()) names << widget->objectName();
  }
  for (const Plot* plot : model_.Plots()) {
    for (const auto& series : plot->AllSeries()) names << QString::fromStdString(series->Name());
  }
  names.sort();
  names.removeDuplicates();
  return names;
}
