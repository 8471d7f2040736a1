#include "lesson_json.h"

#include "json_text.h"
#include "lesson_panel.h"

std::string LessonJson(const Lab& lab) {
  const LessonSession* lesson = lab.CurrentLesson();
  if (!lesson) return "null";
  const LessonPanel panel = DescribeLessonPanel(lesson->Progress());
  JsonText json;
  json.BeginObject();
  json.Key("windowTitle").String(panel.windowTitle);
  json.Key("title").String(panel.title);
  json.Key("text").String(panel.text);
  json.Key("checkCaption").String(panel.checkCaption);
  json.Key("resultCaption").String(panel.resultCaption);
  json.Key("resultTitle").String(panel.resultTitle);
  json.Key("resultFileName").String(panel.resultFileName);
  json.Key("studentCaption").String(panel.studentCaption);
  json.Key("tasks").BeginArray();
  for (const LessonPanelTask& task : panel.tasks) {
    json.BeginObject().Key("number").Integer(task.number);
    json.Key("question").Boolean(task.question);
    json.Key("heading").String(task.heading);
    json.Key("text").String(task.text);
    json.Key("line").String(task.line);
    json.Key("state").String(task.state);
    json.Key("stateText").String(task.stateText);
    json.Key("unit").String(task.unit);
    json.Key("answerName").String(task.answerName);
    json.Key("checkName").String(task.checkName);
    json.Key("hints").BeginArray();
    for (const LessonPanelHint& hint : task.hints) {
      json.BeginObject().Key("caption").String(hint.caption);
      json.Key("accessibleName").String(hint.accessibleName);
      json.Key("text").String(hint.text);
      json.Key("opened").Boolean(hint.opened).EndObject();
    }
    json.EndArray().EndObject();
  }
  json.EndArray();
  json.Key("hidden").BeginArray();
  for (const Field* field : lab.Controls().Fields())
    if (field->Hidden()) json.String(field->Name());
  json.EndArray();
  json.Key("locked").BeginArray();
  for (const Spinner* spinner : lab.Controls().Spinners())
    if (spinner->Locked()) json.String(spinner->Name());
  json.EndArray();
  json.EndObject();
  return json.Text();
}
