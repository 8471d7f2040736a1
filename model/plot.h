/*
 * Keeps a chart's series and an optional double-click handler, which does nothing until one is
 * set.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "page_description.h"
#include "series.h"

// A chart as the pages see it: its series, in drawing order, and its double-click.
class Plot {
 public:
  explicit Plot(const ChartDescription& description);

  const std::string& Name() const { return name_; }
  const ChartDescription& Description() const { return description_; }
  const std::vector<std::unique_ptr<Series>>& AllSeries() const { return series_; }

  void SetOnDoubleClick(std::function<void()> handler) { onDoubleClick_ = std::move(handler); }
  bool HasDoubleClick() const { return static_cast<bool>(onDoubleClick_); }
  void DoubleClick() {
    if (onDoubleClick_) onDoubleClick_();
  }

 private:
  std::string name_;
  // Held by reference, not copied, so the description has to outlive the plot.
  const ChartDescription& description_;
  // Separate allocations keep a series' address fixed even if the vector reallocates.
  std::vector<std::unique_ptr<Series>> series_;
  std::function<void()> onDoubleClick_;
};
