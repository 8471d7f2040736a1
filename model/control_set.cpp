#include "control_set.h"

Field& ControlSet::AddField(const std::string& name, const std::string& text, bool editable) {
  auto& field = fields_[name] = std::make_unique<Field>(name, text, editable);
  fieldOrder_.push_back(field.get());
  return *field;
}

Spinner& ControlSet::AddSpinner(const std::string& name, const SpinnerSettings& settings,
                                Field* associate, SpinnerRepeat repeat) {
  auto& spinner = spinners_[name] = std::make_unique<Spinner>(name, settings, associate, repeat);
  spinnerOrder_.push_back(spinner.get());
  return *spinner;
}

Button& ControlSet::AddButton(const std::string& name, const std::string& caption) {
  return *(buttons_[name] = std::make_unique<Button>(name, caption));
}

Plot& ControlSet::AddPlot(const ChartDescription& description) {
  auto& plot = plots_[description.name] = std::make_unique<Plot>(description);
  plotOrder_.push_back(plot.get());
  return *plot;
}

// With the same series name on two charts, the chart added first wins.
Plot* ControlSet::PlotOfSeries(const std::string& name) const {
  for (Plot* plot : plotOrder_) {
    for (const auto& series : plot->AllSeries()) {
      if (series->Name() == name) return plot;
    }
  }
  return nullptr;
}

Series* ControlSet::FindSeries(const std::string& name) const {
  Plot* plot = PlotOfSeries(name);
  if (!plot) return nullptr;
  for (const auto& series : plot->AllSeries()) {
    if (series->Name() == name) return series.get();
  }
  return nullptr;
}

// For names that must exist: throws std::logic_error where FindSeries returns null.
Series& ControlSet::GetSeries(const std::string& name) const {
  Series* series = FindSeries(name);
  if (!series) throw std::logic_error("no series " + name);
  return *series;
}
