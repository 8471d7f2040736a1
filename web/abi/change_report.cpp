#include "change_report.h"

#include <cstdint>

#include "fault_explanation.h"
#include "lesson_panel.h"

ChangeReport::ChangeReport(Lab& lab) : lab_(lab) {
  PageContext& context = lab.Context();
  for (Field* field : context.Controls().Fields())
    field->AddView([this, field] { Note(fields_, field); });
  for (Spinner* spinner : context.Controls().Spinners())
    spinner->AddView([this, spinner](int, Arrow) { Note(spinners_, spinner); });
  for (Plot* plot : context.Controls().Plots()) Listen(*plot, "");
  for (const auto& owned : context.WaveformWindows()) {
    WaveformWindowContents* window = owned.get();
    window->AddView([this, window] { Note(windows_, window); });
    Listen(window->Chart(), std::string(window->Description().name) + ".");
  }
  context.SetFaultReporter([this](const std::string& text) { faults_.push_back(text); });
  lab.AddLessonView([this] {
    lessonChanged_ = true;
    LessonSession* lesson = lab_.CurrentLesson();
    if (!lesson) return;
    lesson->AddView([this, lesson] {
      lessonChanged_ = true;
      for (const int met : lesson->JustMet())
        lessonNews_.push_back(GoalMetAnnouncement(lesson->Progress(), met));
    });
  });
}

void ChangeReport::Listen(Plot& plot, const std::string& prefix) {
  plots_.push_back(std::make_unique<KeyedPlot>(KeyedPlot{prefix + plot.Name(), prefix, &plot, {}}));
  KeyedPlot* keyed = plots_.back().get();
  for (std::size_t index = 0; index < plot.AllSeries().size(); ++index) {
    keyed->subscriptions.push_back(
        plot.AllSeries()[index]->Subscribe([this, keyed, index] { NoteSeries(keyed, index); }));
  }
}

void ChangeReport::NoteSeries(KeyedPlot* plot, std::size_t index) {
  for (const NotedSeries& noted : series_)
    if (noted.plot == plot && noted.index == index) return;
  series_.push_back({plot, index});
}

void ChangeReport::NoteEverything() {
  for (Field* field : lab_.Controls().Fields()) Note(fields_, field);
  for (Spinner* spinner : lab_.Controls().Spinners()) Note(spinners_, spinner);
  for (const auto& keyed : plots_)
    for (std::size_t index = 0; index < keyed->plot->AllSeries().size(); ++index)
      NoteSeries(keyed.get(), index);
  for (const auto& window : lab_.Context().WaveformWindows()) Note(windows_, window.get());
  lessonChanged_ = true;
}

Plot* ChangeReport::FindPlot(const std::string& key) const {
  for (const auto& keyed : plots_)
    if (keyed->key == key) return keyed->plot;
  return nullptr;
}

std::string ChangeReport::Take(const std::string& refusal) {
  JsonText json;
  json.BeginObject();
  json.Key("page").String(lab_.CurrentPage());
  if (!refusal.empty()) json.Key("refusal").String(refusal);
  if (!fields_.empty()) {
    json.Key("fields").BeginArray();
    for (const Field* field : fields_) {
      json.BeginObject().Key("name").String(field->Name()).Key("text").String(field->ShownText());
      json.Key("refusal").String(field->Refusal()).EndObject();
    }
    json.EndArray();
  }
  // A spinner that steps a hidden field is told of once its field shows again.
  std::vector<Spinner*> withheld;
  if (!spinners_.empty()) {
    json.Key("spinners").BeginArray();
    for (Spinner* spinner : spinners_) {
      const std::optional<int> position = ShownPosition(*spinner);
      if (!position) {
        withheld.push_back(spinner);
        continue;
      }
      json.BeginObject().Key("name").String(spinner->Name());
      json.Key("position").Integer(*position).EndObject();
    }
    json.EndArray();
  }
  if (!series_.empty()) {
    json.Key("series").BeginArray();
    for (const auto& [plot, index] : series_) {
      plot->subscriptions[index].MarkSynchronized();
      const Series* series = plot->plot->AllSeries()[index].get();
      const auto address = reinterpret_cast<std::uintptr_t>(series->Points().data());
      json.BeginObject().Key("name").String(plot->prefix + series->Name());
      json.Key("chart").String(plot->key);
      json.Key("count").Integer(static_cast<long long>(series->Count()));
      json.Key("points").Integer(static_cast<long long>(address)).EndObject();
    }
    json.EndArray();
  }
  if (!faults_.empty()) {
    json.Key("faults").BeginArray();
    for (const std::string& fault : faults_) {
      const FaultMessage message = DescribeFault(fault);
      json.BeginObject().Key("text").String(fault);
      json.Key("title").String(message.title);
      json.Key("explanation").String(message.text);
      json.Key("standardLine").String(message.standardLine).EndObject();
    }
    json.EndArray();
  }
  if (!windows_.empty()) {
    json.Key("windows").BeginArray();
    for (const WaveformWindowContents* window : windows_) {
      json.BeginObject().Key("name").String(window->Description().name);
      json.Key("visible").Boolean(window->Visible()).EndObject();
    }
    json.EndArray();
  }
  if (lessonChanged_) json.Key("lesson").Boolean(true);
  if (!lessonNews_.empty()) {
    json.Key("lessonNews").BeginArray();
    for (const std::string& news : lessonNews_) json.String(news);
    json.EndArray();
  }
  json.Key("calls").BeginObject();
  for (const auto& [routine, count] : lab_.Context().RoutineCalls())
    json.Key(routine).Integer(count);
  json.EndObject();
  json.EndObject();
  fields_.clear();
  spinners_.clear();
  for (Spinner* spinner : withheld) Note(spinners_, spinner);
  series_.clear();
  windows_.clear();
  faults_.clear();
  lessonChanged_ = false;
  lessonNews_.clear();
  return json.Text();
}
