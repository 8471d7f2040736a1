#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <map>
#include <stdexcept>

#include "series.h"

class Chart;

// Every control of a window by its name ("MaskEdit17", "Series12"), for the page modules that bind
// their typed members and for scripted sessions.
class ControlRegistry {
 public:
  void Add(const QString& name, QWidget* control) { controls_[name] = control; }
  void AddSeries(const QString& name, Series* series, Chart* chart) {
    series_[name] = {series, chart};
  }

  QWidget* Find(const QString& name) const {
    const auto found = controls_.find(name);
    return found == controls_.end() ? nullptr : found->second;
  }
  Series* FindSeries(const QString& name) const {
    const auto found = series_.find(name);
    return found == series_.end() ? nullptr : found->second.series;
  }
  Chart* ChartOfSeries(const QString& name) const {
    const auto found = series_.find(name);
    return found == series_.end() ? nullptr : found->second.chart;
  }

  // The control of that name and kind; a missing one is a fault in a window description.
  template <class Control>
  Control* Get(const QString& name) const {
    auto* control = dynamic_cast<Control*>(Find(name));
    if (!control) throw std::logic_error("no control " + name.toStdString());
    return control;
  }
  Series* GetSeries(const QString& name) const {
    Series* series = FindSeries(name);
    if (!series) throw std::logic_error("no series " + name.toStdString());
    return series;
  }

  QStringList Names() const {
    QStringList names;
    for (const auto& entry : controls_) names << entry.first;
    for (const auto& entry : series_) names << entry.first;
    return names;
  }

 private:
  struct SeriesEntry {
    Series* series;
    Chart* chart;
  };
  std::map<QString, QWidget*> controls_;
  std::map<QString, SeriesEntry> series_;
};
