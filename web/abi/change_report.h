#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "description_types.h"
#include "json_text.h"
#include "lab.h"

// The page's TypeScript interfaces of a report, from the tables that write it.
std::vector<JsonInterface> ChangeReportInterfaces();

// What changed in the lab since the last report, heard through the model's own views and the
// series' subscriptions, so that the page redraws only that.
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
  // Something the student should hear now about the lesson (an answer that is not a number).
  void NoteLessonNews(std::string news) { lessonNews_.push_back(std::move(news)); }
  // Whether a series changed since the last report.
  bool SeriesChanged() const { return !series_.empty(); }

  // A chart by the name the page knows it by: "Chart11" on a page, "Form2.Chart17" in a waveform
  // window, whose chart shares its name with the page's. Null for none.
  Plot* FindPlot(const std::string& key) const;

 private:
  struct KeyedPlot {
    std::string key;
    std::string prefix;  // "Form2." before the window's names, empty on a page
    Plot* plot;
    std::vector<Series::Subscription> subscriptions;  // one for each of the plot's series
  };
  struct NotedSeries {
    KeyedPlot* plot;
    std::size_t index;  // of the series in the plot
  };
  void Listen(Plot& plot, const std::string& prefix);
  void NoteSeries(KeyedPlot* plot, std::size_t index);
  template <class Item>
  static void Note(std::vector<Item*>& items, Item* item) {
    for (Item* noted : items)
      if (noted == item) return;
    items.push_back(item);
  }

  Lab& lab_;
  std::vector<std::unique_ptr<KeyedPlot>> plots_;  // every chart, waveform windows' included
  std::vector<Field*> fields_;
  std::vector<Spinner*> spinners_;
  std::vector<NotedSeries> series_;
  std::vector<WaveformWindowContents*> windows_;
  std::vector<std::string> faults_;
  bool lessonChanged_ = false;
  std::vector<std::string> lessonNews_;
};
