#include "change_report.h"

#include <cstdint>
#include <map>
#include <optional>
#include <type_traits>

#include "description_members.h"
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

namespace {

using Place = DescriptionPlace;

// A series as the report names it, where the page reads its points in the module's memory.
struct SeriesShown {
  std::string name;
  std::string chart;
  long long count;
  long long points;
};

// A spinner's position as a person may see it.
struct SpinnerShown {
  std::string name;
  int position;
};

// A fault's standard text with the words its box shows.
struct FaultShown {
  std::string text;
  FaultMessage message;
};

// What one report holds, gathered before it is written.
struct ReportParts {
  std::string page;
  std::string refusal;
  std::vector<const Field*> fields;
  std::vector<SpinnerShown> spinners;
  std::vector<SeriesShown> series;
  std::vector<FaultShown> faults;
  std::vector<const WaveformWindowContents*> windows;
  bool lesson = false;
  std::vector<std::string> lessonNews;
  std::map<std::string, int> calls;
};

constexpr auto kFieldChange = Table(
    "FieldChange", "A field's shown text and its refusal hint, empty when it has none.",
    JsonMembers<Field, 3>{
        JsonMember<Field>{
            "name", "string",
            [](JsonText& json, const Field& field, const Place&) { json.String(field.Name()); }},
        {"text", "string",
         [](JsonText& json, const Field& field, const Place&) { json.String(field.ShownText()); }},
        {"refusal", "string",
         [](JsonText& json, const Field& field, const Place&) { json.String(field.Refusal()); }}});

constexpr auto kSpinnerChange =
    Table("SpinnerChange", "",
          JsonMembers<SpinnerShown, 2>{Plain<&SpinnerShown::name>("name"),
                                       Plain<&SpinnerShown::position>("position")});

constexpr auto kSeriesChange =
    Table("SeriesChange",
          "A series that changed, by its chart's key (\"Form2.Chart17\" in a window): its count "
          "and the address of its points in the module's memory.",
          JsonMembers<SeriesShown, 4>{
              Plain<&SeriesShown::name>("name"), Plain<&SeriesShown::chart>("chart"),
              Plain<&SeriesShown::count>("count"), Plain<&SeriesShown::points>("points")});

constexpr auto kFault = Table(
    "Fault",
    "A fault as its box shows it: the title, the explanation as the box's text and the standard "
    "text (`text`, what the `faults` verb prints) on a line beneath; that line is empty when the "
    "explanation already is the standard text.",
    JsonMembers<FaultShown, 4>{
        Plain<&FaultShown::text>("text"),
        {"title", "string",
         [](JsonText& json, const FaultShown& fault, const Place&) {
           json.String(fault.message.title);
         }},
        {"explanation", "string",
         [](JsonText& json, const FaultShown& fault, const Place&) {
           json.String(fault.message.text);
         }},
        {"standardLine", "string", [](JsonText& json, const FaultShown& fault, const Place&) {
           json.String(fault.message.standardLine);
         }}});

constexpr auto kWindowChange =
    Table("WindowChange", "",
          JsonMembers<WaveformWindowContents, 2>{
              JsonMember<WaveformWindowContents>{
                  "name", "string",
                  [](JsonText& json, const WaveformWindowContents& window, const Place&) {
                    json.String(window.Description().name);
                  }},
              {"visible", "boolean",
               [](JsonText& json, const WaveformWindowContents& window, const Place&) {
                 json.Boolean(window.Visible());
               }}});

// A list member of the report, left out while it is empty.
template <auto member, const auto& table>
constexpr JsonMember<ReportParts> Listed(const char* key) {
  return {key, table.name,
          [](JsonText& json, const ReportParts& parts, const Place& place) {
            json.BeginArray();
            for (const auto& item : parts.*member) {
              if constexpr (std::is_pointer_v<std::decay_t<decltype(item)>>) {
                WriteObject(json, table, *item, place);
              } else {
                WriteObject(json, table, item, place);
              }
            }
            json.EndArray();
          },
          [](const ReportParts& parts, const Place&) { return !(parts.*member).empty(); }, true};
}

constexpr auto kReport = Table(
    "ChangeReport",
    "What changed after an event: the current page, then only what changed; `refusal` when the "
    "lab refused what was asked, `lesson` when the lesson panel is to be drawn again, `calls` "
    "each routine's runs since the start.",
    JsonMembers<ReportParts, 10>{
        Plain<&ReportParts::page>("page"),
        {"refusal", "string",
         [](JsonText& json, const ReportParts& parts, const Place&) { json.String(parts.refusal); },
         [](const ReportParts& parts, const Place&) { return !parts.refusal.empty(); }},
        Listed<&ReportParts::fields, kFieldChange>("fields"),
        Listed<&ReportParts::spinners, kSpinnerChange>("spinners"),
        Listed<&ReportParts::series, kSeriesChange>("series"),
        Listed<&ReportParts::faults, kFault>("faults"),
        Listed<&ReportParts::windows, kWindowChange>("windows"),
        {"lesson", "boolean",
         [](JsonText& json, const ReportParts&, const Place&) { json.Boolean(true); },
         [](const ReportParts& parts, const Place&) { return parts.lesson; }},
        {"lessonNews", "string",
         [](JsonText& json, const ReportParts& parts, const Place&) {
           json.BeginArray();
           for (const std::string& news : parts.lessonNews) json.String(news);
           json.EndArray();
         },
         [](const ReportParts& parts, const Place&) { return !parts.lessonNews.empty(); }, true},
        {"calls", "Record<string, number>",
         [](JsonText& json, const ReportParts& parts, const Place&) {
           json.BeginObject();
           for (const auto& [routine, count] : parts.calls) json.Key(routine).Integer(count);
           json.EndObject();
         }}});

}  // namespace

std::vector<JsonInterface> ChangeReportInterfaces() {
  return {InterfaceOf(kReport),       InterfaceOf(kFieldChange), InterfaceOf(kSpinnerChange),
          InterfaceOf(kSeriesChange), InterfaceOf(kFault),       InterfaceOf(kWindowChange)};
}

std::string ChangeReport::Take(const std::string& refusal) {
  ReportParts parts;
  parts.page = lab_.CurrentPage();
  parts.refusal = refusal;
  parts.fields.assign(fields_.begin(), fields_.end());
  // A spinner that steps a hidden field is told of once its field shows again.
  std::vector<Spinner*> withheld;
  for (Spinner* spinner : spinners_) {
    const std::optional<int> position = ShownPosition(*spinner);
    if (position) {
      parts.spinners.push_back({spinner->Name(), *position});
    } else {
      withheld.push_back(spinner);
    }
  }
  for (const auto& [plot, index] : series_) {
    plot->subscriptions[index].MarkSynchronized();
    const Series* series = plot->plot->AllSeries()[index].get();
    const auto address = reinterpret_cast<std::uintptr_t>(series->Points().data());
    parts.series.push_back({plot->prefix + series->Name(), plot->key,
                            static_cast<long long>(series->Count()),
                            static_cast<long long>(address)});
  }
  for (const std::string& fault : faults_) parts.faults.push_back({fault, DescribeFault(fault)});
  parts.windows.assign(windows_.begin(), windows_.end());
  parts.lesson = lessonChanged_;
  parts.lessonNews = lessonNews_;
  for (const auto& [routine, count] : lab_.Context().RoutineCalls()) parts.calls[routine] = count;
  JsonText json;
  WriteObject(json, kReport, parts, Place{});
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
