#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "button.h"
#include "field.h"
#include "plot.h"
#include "series.h"
#include "spinner.h"

// The controls of one window, owned and found by their names ("MaskEdit17", "Series12").
class ControlSet {
 public:
  Field& AddField(const std::string& name, const std::string& text, bool editable);
  Spinner& AddSpinner(const std::string& name, const SpinnerSettings& settings, Field* associate,
                      SpinnerRepeat repeat = {});
  Button& AddButton(const std::string& name, const std::string& caption);
  Plot& AddPlot(const ChartDescription& description);

  Field* FindField(const std::string& name) const { return Find(fields_, name); }
  Spinner* FindSpinner(const std::string& name) const { return Find(spinners_, name); }
  Button* FindButton(const std::string& name) const { return Find(buttons_, name); }
  Plot* FindPlot(const std::string& name) const { return Find(plots_, name); }
  Series* FindSeries(const std::string& name) const;
  // The chart a series is drawn on.
  Plot* PlotOfSeries(const std::string& name) const;

  // The control of that name; a missing one is a fault in a window description.
  Field& GetField(const std::string& name) const { return Get(fields_, name); }
  Spinner& GetSpinner(const std::string& name) const { return Get(spinners_, name); }
  Plot& GetPlot(const std::string& name) const { return Get(plots_, name); }
  Button& GetButton(const std::string& name) const { return Get(buttons_, name); }
  Series& GetSeries(const std::string& name) const;

  // In the order they were added.
  const std::vector<Field*>& Fields() const { return fieldOrder_; }
  const std::vector<Spinner*>& Spinners() const { return spinnerOrder_; }
  const std::vector<Plot*>& Plots() const { return plotOrder_; }

 private:
  // Controls sit on the heap behind unique_ptr, so their addresses stay the same while the map
  // grows.
  template <class Control>
  using Table = std::map<std::string, std::unique_ptr<Control>>;

  template <class Control>
  static Control* Find(const Table<Control>& table, const std::string& name) {
    const auto found = table.find(name);
    return found == table.end() ? nullptr : found->second.get();
  }
  // Built on Find, so both agree on what exists; the message carries the name asked for.
  template <class Control>
  static Control& Get(const Table<Control>& table, const std::string& name) {
    Control* control = Find(table, name);
    if (!control) throw std::logic_error("no control " + name);
    return *control;
  }

  // Members are destroyed in reverse order, so the spinners, which are given Field pointers, go
  // before the fields.
  Table<Field> fields_;
  Table<Spinner> spinners_;
  Table<Button> buttons_;
  Table<Plot> plots_;
  // Non-owning; these keep the order of adding, which the name-sorted maps lose.
  std::vector<Field*> fieldOrder_;
  std::vector<Spinner*> spinnerOrder_;
  std::vector<Plot*> plotOrder_;
};
