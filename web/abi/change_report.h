#pragma once

#include <string>
#include <utility>
#include <vector>

#include "json_text.h"
#include "lab.h"

// What changed in the lab since the last report, heard through the model's own views and the
// series' change listeners, so that the page redraws only that.
class ChangeReport {
 public:
  explicit ChangeReport(Lab& lab);
  ChangeReport(const ChangeReport&) = delete;
  ChangeReport& operator=(const ChangeReport&) = delete;

  // Everything, as if all of it had just changed (the page's first paint, a setup opened).
  void NoteEverything();
  // The report as JSON, after which nothing counts as changed. `refusal`, when not empty, is added
  // as the report's "refusal" member.
  std::string Take(const std::string& refusal = {});

  // Where a chart of the main window or of a waveform window is; null for none.
  Plot* FindPlot(const std::string& name) const;

 private:
  void Listen(Plot& plot);
  template <class Item>
  static void Note(std::vector<Item*>& items, Item* item) {
    for (Item* noted : items)
      if (noted == item) return;
    items.push_back(item);
  }

  Lab& lab_;
  std::vector<Plot*> plots_;  // every chart, waveform windows' included
  std::vector<Field*> fields_;
  std::vector<Spinner*> spinners_;
  std::vector<std::pair<Plot*, Series*>> series_;
  std::vector<WaveformWindowContents*> windows_;
  std::vector<std::string> faults_;
};
