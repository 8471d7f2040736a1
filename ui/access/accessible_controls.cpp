#include "accessible_controls.h"

#include <vector>

#include "chart.h"
#include "chart_narration.h"
#include "chart_readout.h"
#include "controls.h"
#include "parse_real.h"
#include "spinner.h"

SpinnerAccessible::SpinnerAccessible(UpDown* spinner)
    : QAccessibleWidget(spinner, QAccessible::SpinBox) {}

UpDown* SpinnerAccessible::Spinner() const {
  return static_cast<UpDown*>(widget());
}

// Qt finds the value interface only through this call. The explicit cast is needed because the
// result is a void pointer and the second base class lies at a different address from the first.
void* SpinnerAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

// Adds the stepped field to the relations the base class finds, provided there is one and the
// caller's mask asks for this kind.
QList<QPair<QAccessibleInterface*, QAccessible::Relation>> SpinnerAccessible::relations(
    QAccessible::Relation match) const {
  auto relations = QAccessibleWidget::relations(match);
  MaskEdit* field = Spinner()->SteppedField();
  if (field && (match & QAccessible::Controlled)) {
    relations.append({QAccessible::queryAccessibleInterface(field), QAccessible::Controlled});
  }
  return relations;
}

QVariant SpinnerAccessible::currentValue() const {
  if (!ShownPosition(Spinner()->Model())) return {};
  if (Spinner()->Associate()) return Spinner()->Position();
  if (MaskEdit* field = Spinner()->SteppedField()) {
    return ParseReal(field->Text().toStdString()).value;
  }
  return Spinner()->Position();
}

// An invalid QVariant tells the reader that there is no limit; the minimum and the step size
// follow the same rule.
QVariant SpinnerAccessible::maximumValue() const {
  return Spinner()->Associate() ? QVariant(Spinner()->Settings().max) : QVariant();
}

QVariant SpinnerAccessible::minimumValue() const {
  return Spinner()->Associate() ? QVariant(Spinner()->Settings().min) : QVariant();
}

QVariant SpinnerAccessible::minimumStepSize() const {
  return Spinner()->Associate() ? QVariant(Spinner()->Settings().increment) : QVariant();
}

QStringList SpinnerAccessible::actionNames() const {
  return QStringList{increaseAction(), decreaseAction()} + QAccessibleWidget::actionNames();
}

// The increase and decrease actions go through Click, the same way for both arrows, because
// setCurrentValue does nothing.
void SpinnerAccessible::doAction(const QString& action) {
  if (action == increaseAction()) return Spinner()->Click(Arrow::Up);
  if (action == decreaseAction()) return Spinner()->Click(Arrow::Down);
  QAccessibleWidget::doAction(action);
}

QStringList SpinnerAccessible::keyBindingsForAction(const QString& action) const {
  if (action == increaseAction()) return {QStringLiteral("Up")};
  if (action == decreaseAction()) return {QStringLiteral("Down")};
  return QAccessibleWidget::keyBindingsForAction(action);
}

ChartAccessible::ChartAccessible(Chart* chart) : QAccessibleWidget(chart, QAccessible::Chart) {}

Chart* ChartAccessible::Plot() const {
  return static_cast<Chart*>(widget());
}

QString ChartAccessible::text(QAccessible::Text kind) const {
  if (kind == QAccessible::Name && Plot()->accessibleName().isEmpty()) {
    return QString::fromStdString(ChartAccessibleName(Plot()->xAxis->label().toStdString(),
                                                      Plot()->yAxis->label().toStdString(),
                                                      Plot()->PlaceWords()));
  }
  if (kind == QAccessible::Description) {
    return QString::fromStdString(
        ChartAccessibleDescription(Plot()->yAxis->label().toStdString(),
                                   ShownCurveSummaries(Plot()->AllSeries()), Plot()->Zoomed()));
  }
  return QAccessibleWidget::text(kind);
}

QStringList ChartAccessible::actionNames() const {
  return QStringList{showMenuAction()} + QAccessibleWidget::actionNames();
}

void ChartAccessible::doAction(const QString& action) {
  // An action carries no pointer position, so the menu opens at the middle of the plotting area.
  if (action == showMenuAction())
    return Plot()->OpenContextMenu(Plot()->axisRect()->rect().center());
  QAccessibleWidget::doAction(action);
}

QStringList ChartAccessible::keyBindingsForAction(const QString& action) const {
  if (action == showMenuAction()) return {QStringLiteral("Shift+F10"), QStringLiteral("Menu")};
  return QAccessibleWidget::keyBindingsForAction(action);
}

ReadoutAccessible::ReadoutAccessible(ChartReadout* readout)
    : QAccessibleWidget(readout, QAccessible::ToolTip) {}

QString ReadoutAccessible::text(QAccessible::Text kind) const {
  // Two lines "a" and "b" are read as "a; b".
  if (kind == QAccessible::Name) return static_cast<ChartReadout*>(widget())->Lines().join("; ");
  return QAccessibleWidget::text(kind);
}
