#include "lesson_draft.h"

#include "field_names.h"
#include "file_words.h"
#include "formula_text.h"
#include "number_chars.h"
#include "pages/page_table.h"
#include "quoted_text.h"
#include "typed_quantity.h"

namespace {

constexpr const char* kDecimalComma = ",";

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

// A number as typed into one field, made one word of a lesson line: a comma is a decimal point,
// and blanks, which a person may put between thousands or before "%", go. An empty entry becomes
// an empty quoted text, which no number reads, so the reader refuses it as it refuses any word.
std::string TypedNumberWord(const std::string& typed) {
  std::string word;
  for (char c : typed) {
    if (IsBlank(c)) continue;
    word += c == ',' ? '.' : c;
  }
  return word.empty() ? std::string("\"\"") : word;
}

// A number typed with a unit of the quantity's family, as the file keeps it: in the quantity's own
// unit, "5 мА" for I0 is 0.005. Anything else, a bare number or a share "2%", stays as typed for
// the reader; a unit of another family is refused with the units expected.
struct TypedWord {
  std::string word;
  std::optional<std::string> refusal;
};

TypedWord InQuantityUnit(const std::string& typed, const std::string& unit) {
  const std::optional<TypedNumber> split = SplitTypedNumber(typed);
  if (!split || split->unit.empty()) return {TypedNumberWord(typed), std::nullopt};
  const TypedQuantity read = ReadTypedQuantity(typed, unit);
  if (read.problem == TypedQuantity::Problem::otherUnit) return {{}, read.refusal};
  if (read.problem == TypedQuantity::Problem::notNumber)
    return {TypedNumberWord(typed), std::nullopt};
  return {ShortestChars(read.value), std::nullopt};
}

std::string QuotedText(const std::string& text) {
  std::string out;
  AppendQuoted(out, text);
  return out;
}

constexpr const char* kTargetName = "Цель";
constexpr const char* kToleranceName = "Допуск";

std::string NameInUnit(const std::string& name, const std::string& unit) {
  return unit.empty() ? name : name + ", в " + unit;
}

bool OnlyBlanks(const std::string& text) {
  for (char c : text) {
    if (!IsBlank(c) && c != '\n' && c != '\r') return false;
  }
  return true;
}

std::string WithUnit(const std::string& words, const std::string& unit) {
  return unit.empty() ? words : words + ", " + unit;
}

std::string NumberText(double value, const std::string& unit) {
  return FormulaPlainText(Num(value, unit), FormulaForm::Symbols, kDecimalComma);
}

std::string ToleranceText(const LessonTolerance& tolerance, const std::string& unit) {
  if (tolerance.percent) return NumberText(tolerance.amount, "") + "%";
  return "±" + NumberText(tolerance.amount, unit);
}

std::string FieldWords(const Lab& lab, const std::string& field) {
  const std::string sheet = lab.SheetOf(field);
  const CircuitPage* page = lab.PageOn(sheet);
  std::string words = page ? FieldAccessibleName(page->Description(), field) : std::string();
  return words.empty() ? field : words;
}

std::string PageCaption(const std::string& sheet) {
  for (const PageEntry& entry : CircuitPages()) {
    if (sheet == entry.sheet) return entry.caption;
  }
  return sheet;
}

}  // namespace

std::vector<QuantityChoice> QuantityChoices(const Lab& lab, const std::string& sheet) {
  std::vector<QuantityChoice> choices;
  const CircuitPage* page = lab.PageOn(sheet);
  if (!page) return choices;
  // While a student's lesson is open, its hidden values stay unseen here too.
  const bool valuesShown = lab.CurrentLesson() == nullptr;
  for (const FormulaLine& line : page->Formulas().lines) {
    if (!line.curve.empty()) continue;
    QuantityChoice choice;
    choice.page = sheet;
    choice.symbol = FormulaPlainText(line.quantity, FormulaForm::Symbols);
    choice.unit = line.result ? line.result->unit : Lab::StartUnitOn(sheet, choice.symbol);
    const std::string formula = FormulaPlainText(line.expression, FormulaForm::Symbols);
    choice.words = WithUnit(choice.symbol + " = " + formula, choice.unit);
    if (line.result && valuesShown) choice.value = line.result->value;
    choice.caption = choice.words;
    choice.targetName = NameInUnit(kTargetName, choice.unit);
    choice.toleranceName = NameInUnit(kToleranceName, choice.unit);
    if (choice.value) choice.caption += "; сейчас " + NumberText(*choice.value, choice.unit);
    choices.push_back(std::move(choice));
  }
  return choices;
}

LessonNames LabLessonNames(const Lab& lab) {
  LessonNames names;
  for (const auto& page : lab.Pages()) {
    const PageDescription& description = page->Description();
    names.pages.push_back(description.sheet);
    for (const FieldDescription& field : description.fields) names.fields.push_back(field.name);
    for (std::string& symbol : lab.QuantitiesOn(description.sheet))
      names.quantities.emplace_back(description.sheet, std::move(symbol));
  }
  return names;
}

LessonDraft::LessonDraft(LessonNames names, Lesson lesson)
    : names_(std::move(names)),
      lesson_(std::move(lesson)),
      kept_(lesson_),
      everKept_(!(lesson_ == Lesson{})) {}

void LessonDraft::MarkKept() {
  kept_ = lesson_;
  everKept_ = true;
}

void LessonDraft::SetTitle(std::string title) {
  if (title == lesson_.title) return;
  lesson_.title = std::move(title);
  TellViews();
}

void LessonDraft::SetText(std::string text) {
  if (text == lesson_.text) return;
  lesson_.text = std::move(text);
  TellViews();
}

std::optional<std::string> LessonDraft::Hide(const std::string& field, bool locked) {
  Lesson changed = lesson_;
  std::erase_if(changed.hidden, [&](const HiddenField& hidden) { return hidden.name == field; });
  const std::size_t place = [&] {
    for (std::size_t index = 0; index < lesson_.hidden.size(); ++index) {
      if (lesson_.hidden[index].name == field) return index;
    }
    return lesson_.hidden.size();
  }();
  if (auto refusal = ReadLessonLine("hide", field + (locked ? " locked" : ""), names_, changed))
    return refusal;
  // A field hidden again keeps its place in the list.
  HiddenField added = changed.hidden.back();
  changed.hidden.pop_back();
  changed.hidden.insert(changed.hidden.begin() + static_cast<std::ptrdiff_t>(place), added);
  if (changed == lesson_) return std::nullopt;
  lesson_ = std::move(changed);
  TellViews();
  return std::nullopt;
}

void LessonDraft::Show(const std::string& field) {
  if (std::erase_if(lesson_.hidden, [&](const HiddenField& h) { return h.name == field; }) > 0)
    TellViews();
}

bool LessonDraft::IsLocked(const std::string& field) const {
  for (const HiddenField& hidden : lesson_.hidden) {
    if (hidden.name == field) return hidden.locked;
  }
  return false;
}

std::optional<DraftRefusal> LessonDraft::AddGoal(const std::string& page, const std::string& symbol,
                                                 const std::string& target,
                                                 const std::string& tolerance,
                                                 const std::string& text) {
  return AddTask("goal", page + ' ' + symbol, Lab::StartUnitOn(page, symbol), target, tolerance,
                 text);
}

std::optional<DraftRefusal> LessonDraft::AddQuestion(const std::string& page,
                                                     const std::string& symbol,
                                                     const std::string& tolerance,
                                                     const std::string& text) {
  return AddTask("question", page + ' ' + symbol, Lab::StartUnitOn(page, symbol), {}, tolerance,
                 text);
}

// Each part is read on its own, the others standing in with words the reader takes, so that a
// refusal says which part it is about; then the whole line is read into the lesson.
std::optional<DraftRefusal> LessonDraft::AddTask(const char* key, const std::string& quantity,
                                                 const std::string& unit,
                                                 const std::string& typedTarget,
                                                 const std::string& typedTolerance,
                                                 const std::string& text) {
  const TypedWord target = InQuantityUnit(typedTarget, unit);
  const TypedWord tolerance = InQuantityUnit(typedTolerance, unit);
  const bool goal = std::string_view(key) == "goal";
  const auto line = [&](const std::string& targetWord, const std::string& toleranceWord,
                        const std::string& quoted) {
    return quantity + (goal ? ' ' + targetWord : std::string()) + ' ' + toleranceWord + ' ' +
           quoted;
  };
  const auto refused = [&](const std::string& value) {
    Lesson trial;
    return ReadLessonLine(key, value, names_, trial);
  };
  if (auto reason = refused(line("0", "0", "\"\"")))
    return DraftRefusal{TaskPart::quantity, *reason};
  const std::string& targetWord = target.word;
  if (goal && target.refusal) return DraftRefusal{TaskPart::target, *target.refusal};
  if (goal) {
    if (auto reason = refused(line(targetWord, "0", "\"\"")))
      return DraftRefusal{TaskPart::target, *reason};
  }
  if (tolerance.refusal) return DraftRefusal{TaskPart::tolerance, *tolerance.refusal};
  const std::string& toleranceWord = tolerance.word;
  if (auto reason = refused(line("0", toleranceWord, "\"\"")))
    return DraftRefusal{TaskPart::tolerance, *reason};
  if (OnlyBlanks(text)) return DraftRefusal{TaskPart::text, "напишите, что должен сделать ученик"};
  Lesson changed = lesson_;
  if (auto reason =
          ReadLessonLine(key, line(targetWord, toleranceWord, QuotedText(text)), names_, changed))
    return DraftRefusal{TaskPart::text, *reason};
  lesson_ = std::move(changed);
  TellViews();
  return std::nullopt;
}

std::optional<DraftRefusal> LessonDraft::AddHint(int task, const std::string& text) {
  if (OnlyBlanks(text)) return DraftRefusal{TaskPart::hint, "напишите текст подсказки"};
  Lesson changed = lesson_;
  if (auto reason =
          ReadLessonLine("hint", std::to_string(task) + ' ' + QuotedText(text), names_, changed))
    return DraftRefusal{TaskPart::task, *reason};
  lesson_ = std::move(changed);
  TellViews();
  return std::nullopt;
}

bool LessonDraft::RemoveTask(int task) {
  if (task < 1 || task > static_cast<int>(lesson_.tasks.size())) return false;
  lesson_.tasks.erase(lesson_.tasks.begin() + (task - 1));
  TellViews();
  return true;
}

bool LessonDraft::RemoveHint(int task, int hint) {
  if (task < 1 || task > static_cast<int>(lesson_.tasks.size())) return false;
  std::vector<std::string>& hints = lesson_.tasks[static_cast<std::size_t>(task - 1)].hints;
  if (hint < 1 || hint > static_cast<int>(hints.size())) return false;
  hints.erase(hints.begin() + (hint - 1));
  TellViews();
  return true;
}

void LessonDraft::TellViews() {
  for (const auto& view : views_) view();
}

TeacherPanel DescribeTeacherPanel(const LessonDraft& draft, const Lab& lab) {
  TeacherPanel panel;
  panel.windowTitle = "Создать урок";
  panel.titleCaption = "Название:";
  panel.titleName = "Название урока";
  panel.textCaption = "Текст:";
  panel.textName = "Текст урока";

  panel.hiddenCaption = "Скрытые от ученика поля";
  panel.hiddenHeads = {"Поле", "Счётчик", ""};
  panel.hiddenEmpty =
      "Отметьте поля на странице: в меню поля (правая кнопка, Shift+F10) — «Скрыть от ученика»";
  panel.hideAction = "Скрыть от ученика";
  panel.showAction = "Показать ученику";
  panel.hiddenMark = "скрыто от ученика";
  panel.hiddenLockMark = "скрыто от ученика, счётчик заперт";
  panel.lockCaption = "запереть счётчик";
  panel.showCaption = "Показать";
  for (const HiddenField& hidden : draft.Of().hidden) {
    TeacherHiddenRow row;
    row.field = hidden.name;
    row.words = FieldWords(lab, hidden.name);
    row.locked = hidden.locked;
    row.lockName = row.words + ": запереть счётчик";
    row.showName = row.words + ": показать ученику";
    panel.hidden.push_back(std::move(row));
  }

  panel.taskCaption = "Задания";
  panel.quantityCaption = "Величина:";
  panel.quantityName = "Величина";
  panel.targetCaption = "Цель:";
  panel.targetName = kTargetName;
  panel.toleranceCaption = "Допуск:";
  panel.toleranceName = kToleranceName;
  panel.toleranceHint = "в единицах величины, как 0,5, или в процентах, как 2%";
  panel.tolerancePlaceholder = "0,5 или 2%";
  panel.taskTextCaption = "Текст задания:";
  panel.taskTextName = "Текст задания";
  panel.addGoal = "Добавить цель";
  panel.addQuestion = "Добавить вопрос";
  panel.taskHeads = {"№", "Вид", "Страница", "Величина", "Цель", "Допуск", "Текст"};
  panel.tasksEmpty = "Заданий пока нет: выберите величину, впишите цель и допуск";
  panel.removeTask = "Удалить задание";
  panel.hintCaption = "Подсказка:";
  panel.hintName = "Подсказка";
  panel.hintsName = "Подсказки к заданию";
  panel.addHint = "Добавить подсказку";
  panel.removeHint = "Удалить подсказку";
  panel.taskFromFormula = "Задание по этой величине…";
  const std::vector<LessonTask>& tasks = draft.Of().tasks;
  for (std::size_t index = 0; index < tasks.size(); ++index) {
    const LessonTask& task = tasks[index];
    const bool goal = task.kind == LessonTask::Kind::goal;
    const std::string unit = lab.QuantityUnitOn(task.page, task.symbol);
    TeacherTaskRow row;
    row.number = static_cast<int>(index) + 1;
    const std::string number = std::to_string(row.number);
    row.cells = {number,
                 goal ? "цель" : "вопрос",
                 PageCaption(task.page),
                 WithUnit(task.symbol, unit),
                 goal ? NumberText(task.target, unit) : "—",
                 ToleranceText(task.tolerance, unit),
                 task.text};
    row.removeName = "Удалить задание " + number;
    for (std::size_t hint = 0; hint < task.hints.size(); ++hint) {
      const std::string hintNumber = std::to_string(hint + 1);
      row.hints.push_back({"Подсказка " + hintNumber, task.hints[hint],
                           "Удалить подсказку " + hintNumber + " к заданию " + number});
    }
    panel.tasks.push_back(std::move(row));
  }

  panel.preview = "Просмотреть как ученик";
  panel.backToDraft = "Вернуться к черновику";
  panel.save = "Сохранить…";
  panel.saveTitle = "Сохранить урок";
  panel.fileSuffix = kLessonSuffix;
  panel.fileKind = std::string(kLessonFileKind) + " (*." + panel.fileSuffix + ")";
  panel.fileStem = "Урок";
  panel.copyLink = "Скопировать ссылку";
  panel.linkCopied = "Ссылка на урок скопирована";
  panel.openLesson = "Открыть урок…";
  panel.close = "Закрыть";
  panel.createLesson = "Создать…";
  panel.editLesson = "Изменить…";
  panel.lessonMenu = "Урок";

  panel.unsavedQuestion = "Сохранить урок?";
  panel.unsavedDetail = draft.EverKept()
                            ? "Урок изменён с тех пор, как был открыт, сохранён или скопирован "
                              "ссылкой. Без сохранения изменения пропадут."
                            : "Урок ещё не сохранён и не скопирован ссылкой. Без сохранения он "
                              "пропадёт.";
  panel.unsavedChoices = {{UnsavedAnswer::save, "Сохранить…", "saveUnsaved"},
                          {UnsavedAnswer::discard, "Не сохранять", "discardUnsaved"},
                          {UnsavedAnswer::cancel, "Отмена", "cancelUnsaved"}};
  return panel;
}

std::string LessonFileStem(const Lesson& lesson) {
  std::size_t begin = 0;
  std::size_t end = lesson.title.size();
  while (begin < end && IsBlank(lesson.title[begin])) ++begin;
  while (end > begin && IsBlank(lesson.title[end - 1])) --end;
  return begin == end ? std::string("Урок") : lesson.title.substr(begin, end - begin);
}
