#pragma once

#include <QAccessibleWidget>

class Chart;
class ChartReadout;
class UpDown;

// A spinner as a spin box: named after its field, with increase and decrease actions that click
// its arrows. An associated spinner's value is its position within Min..Max; a free spinner's
// position is shown nowhere, so its value is the number of the field it steps, without limits.
class SpinnerAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit SpinnerAccessible(UpDown* spinner);

  void* interface_cast(QAccessible::InterfaceType type) override;
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override;

  QVariant currentValue() const override;
  // The value moves only by clicks, each running the page's handler; setting it is refused.
  void setCurrentValue(const QVariant&) override {}
  QVariant maximumValue() const override;
  QVariant minimumValue() const override;
  QVariant minimumStepSize() const override;

  QStringList actionNames() const override;
  void doAction(const QString& action) override;
  QStringList keyBindingsForAction(const QString& action) const override;

 private:
  UpDown* Spinner() const;
};

// A chart named after its axes, "Uвых, мВ от t, мкс", described by its curves; its menu can be
// opened as an action.
class ChartAccessible : public QAccessibleWidget {
 public:
  explicit ChartAccessible(Chart* chart);

  QString text(QAccessible::Text kind) const override;
  QStringList actionNames() const override;
  void doAction(const QString& action) override;
  QStringList keyBindingsForAction(const QString& action) const override;

 private:
  Chart* Plot() const;
};

// The readout over a chart, a tool tip whose name is the text it shows.
class ReadoutAccessible : public QAccessibleWidget {
 public:
  explicit ReadoutAccessible(ChartReadout* readout);
  QString text(QAccessible::Text kind) const override;
};
