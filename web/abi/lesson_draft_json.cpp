#include "lesson_draft_json.h"

#include <utility>

#include "json_text.h"

namespace {

const char* PartName(TaskPart part) {
  switch (part) {
    case TaskPart::quantity:
      return "quantity";
    case TaskPart::target:
      return "target";
    case TaskPart::tolerance:
      return "tolerance";
    case TaskPart::text:
      return "text";
    case TaskPart::hint:
      return "hint";
    case TaskPart::task:
      break;
  }
  return "task";
}

const char* AnswerName(UnsavedAnswer answer) {
  switch (answer) {
    case UnsavedAnswer::save:
      return "save";
    case UnsavedAnswer::discard:
      return "discard";
    case UnsavedAnswer::cancel:
      break;
  }
  return "cancel";
}

void Strings(JsonText& json, const std::vector<std::string>& texts) {
  json.BeginArray();
  for (const std::string& text : texts) json.String(text);
  json.EndArray();
}

void Words(JsonText& json, const TeacherPanel& panel) {
  const std::pair<const char*, const std::string*> words[] = {
      {"windowTitle", &panel.windowTitle},
      {"titleCaption", &panel.titleCaption},
      {"titleName", &panel.titleName},
      {"textCaption", &panel.textCaption},
      {"textName", &panel.textName},
      {"hiddenCaption", &panel.hiddenCaption},
      {"hiddenEmpty", &panel.hiddenEmpty},
      {"lockCaption", &panel.lockCaption},
      {"showCaption", &panel.showCaption},
      {"taskCaption", &panel.taskCaption},
      {"quantityCaption", &panel.quantityCaption},
      {"quantityName", &panel.quantityName},
      {"targetCaption", &panel.targetCaption},
      {"targetName", &panel.targetName},
      {"toleranceCaption", &panel.toleranceCaption},
      {"toleranceName", &panel.toleranceName},
      {"toleranceHint", &panel.toleranceHint},
      {"tolerancePlaceholder", &panel.tolerancePlaceholder},
      {"taskTextCaption", &panel.taskTextCaption},
      {"taskTextName", &panel.taskTextName},
      {"addGoal", &panel.addGoal},
      {"addQuestion", &panel.addQuestion},
      {"tasksEmpty", &panel.tasksEmpty},
      {"removeTask", &panel.removeTask},
      {"hintCaption", &panel.hintCaption},
      {"hintName", &panel.hintName},
      {"addHint", &panel.addHint},
      {"removeHint", &panel.removeHint},
      {"preview", &panel.preview},
      {"backToDraft", &panel.backToDraft},
      {"save", &panel.save},
      {"fileKind", &panel.fileKind},
      {"fileSuffix", &panel.fileSuffix},
      {"copyLink", &panel.copyLink},
      {"linkCopied", &panel.linkCopied},
      {"openLesson", &panel.openLesson},
      {"close", &panel.close},
  };
  json.BeginObject();
  for (const auto& [key, text] : words) json.Key(key).String(*text);
  json.EndObject();
}

void Marks(JsonText& json, const LessonDraft& draft, const TeacherPanel& panel, const Lab& lab) {
  json.BeginArray();
  for (const Field* field : lab.Controls().Fields()) {
    const bool hidden = draft.IsHidden(field->Name());
    const std::string& description =
        draft.IsLocked(field->Name()) ? panel.hiddenLockMark : panel.hiddenMark;
    json.BeginObject().Key("field").String(field->Name());
    json.Key("hidden").Boolean(hidden);
    json.Key("action").String(hidden ? panel.showAction : panel.hideAction);
    json.Key("description").String(hidden ? description : std::string());
    json.EndObject();
  }
  json.EndArray();
}

}  // namespace

std::string LessonDraftJson(const TeacherMode& mode, const Lab& lab, const std::string& sheet) {
  const LessonDraft& draft = mode.Draft();
  const TeacherPanel panel = DescribeTeacherPanel(draft, lab);
  JsonText json;
  json.BeginObject().Key("sheet").String(sheet);
  json.Key("previewing").Boolean(mode.Previewing());
  json.Key("title").String(draft.Of().title);
  json.Key("text").String(draft.Of().text);
  json.Key("fileStem").String(LessonFileStem(draft.Of()));
  json.Key("changed").Boolean(draft.Changed());
  json.Key("unsaved").BeginObject().Key("question").String(panel.unsavedQuestion);
  json.Key("detail").String(panel.unsavedDetail).Key("choices").BeginArray();
  for (const UnsavedChoice& choice : panel.unsavedChoices) {
    json.BeginObject().Key("answer").String(AnswerName(choice.answer));
    json.Key("caption").String(choice.caption).Key("name").String(choice.name).EndObject();
  }
  json.EndArray().EndObject();
  json.Key("words");
  Words(json, panel);
  json.Key("hiddenHeads");
  Strings(json, panel.hiddenHeads);
  json.Key("taskHeads");
  Strings(json, panel.taskHeads);
  json.Key("hidden").BeginArray();
  for (const TeacherHiddenRow& row : panel.hidden) {
    json.BeginObject().Key("field").String(row.field);
    json.Key("words").String(row.words);
    json.Key("locked").Boolean(row.locked);
    json.Key("lockName").String(row.lockName);
    json.Key("showName").String(row.showName).EndObject();
  }
  json.EndArray();
  json.Key("marks");
  Marks(json, draft, panel, lab);
  json.Key("quantities").BeginArray();
  for (const QuantityChoice& choice : QuantityChoices(lab, sheet)) {
    json.BeginObject().Key("symbol").String(choice.symbol);
    json.Key("caption").String(choice.caption);
    json.Key("unit").String(choice.unit);
    json.Key("targetName").String(choice.targetName);
    json.Key("toleranceName").String(choice.toleranceName).EndObject();
  }
  json.EndArray();
  json.Key("tasks").BeginArray();
  for (const TeacherTaskRow& task : panel.tasks) {
    json.BeginObject().Key("number").Integer(task.number);
    json.Key("cells");
    Strings(json, task.cells);
    json.Key("removeName").String(task.removeName);
    json.Key("hints").BeginArray();
    for (const TeacherHintRow& hint : task.hints) {
      json.BeginObject().Key("caption").String(hint.caption);
      json.Key("text").String(hint.text);
      json.Key("removeName").String(hint.removeName).EndObject();
    }
    json.EndArray().EndObject();
  }
  json.EndArray();
  json.Key("refusal");
  if (const auto& refusal = mode.Refusal()) {
    json.BeginObject().Key("part").String(PartName(refusal->part));
    json.Key("reason").String(refusal->reason);
    json.Key("task").Integer(mode.RefusedTask()).EndObject();
  } else {
    json.Null();
  }
  json.EndObject();
  return json.Text();
}

std::string TeacherMenuJson(const Lab& lab) {
  const TeacherPanel panel = DescribeTeacherPanel(LessonDraft(LabLessonNames(lab)), lab);
  JsonText json;
  json.BeginObject().Key("lesson").String(panel.lessonMenu);
  json.Key("create").String(panel.createLesson);
  json.Key("edit").String(panel.editLesson).EndObject();
  return json.Text();
}
