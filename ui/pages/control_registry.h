#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <stdexcept>

#include "control_set.h"
#include "series.h"

// Every control of a window by its name ("MaskEdit17", "Series12"): the widgets by their object
// names under the window, the series from the window's model.
class ControlRegistry {
 public:
  ControlRegistry(QWidget& root, const ControlSet& model) : root_(root), model_(model) {}

  QWidget* Find(const QString& name) const { return root_.findChild<QWidget*>(name); }
  Series* FindSeries(const QString& name) const { return model_.FindSeries(name.toStdString()); }

  // The control of that name and kind; a missing one is a fault in a window description.
  template <class Control>
  Control* Get(const QString& name) const {
    auto* control = qobject_cast<Control*>(Find(name));
    if (!control) throw std::logic_error("no control " + name.toStdString());
    return control;
  }
  Series* GetSeries(const QString& name) const {
    Series* series = FindSeries(name);
    if (!series) throw std::logic_error("no series " + name.toStdString());
    return series;
  }

  // Every name, sorted: the named widgets and the series.
  QStringList Names() const;

 private:
  QWidget& root_;
  const ControlSet& model_;
};
