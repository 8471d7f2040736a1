#include "lesson.h"

#include <algorithm>
#include <cmath>

#include "number_chars.h"
#include "quoted_text.h"

namespace {

constexpr std::string_view kKeys[] = {"lesson", "text", "hide", "goal", "question", "hint"};

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

// The next word of `rest`, taken off its front; empty when none is left.
std::string_view NextWord(std::string_view& rest) {
  while (!rest.empty() && IsBlank(rest.front())) rest.remove_prefix(1);
  std::size_t end = 0;
  while (end < rest.size() && !IsBlank(rest[end])) ++end;
  const std::string_view word = rest.substr(0, end);
  rest.remove_prefix(end);
  while (!rest.empty() && IsBlank(rest.front())) rest.remove_prefix(1);
  return word;
}

std::optional<double> WholeNumber(std::string_view word) {
  double value = 0;
  const char* end = word.data() + word.size();
  const auto read = ReadDouble(word.data(), end, value);
  if (word.empty() || read.ec != std::errc() || read.ptr != end || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

std::optional<LessonTolerance> Tolerance(std::string_view word) {
  LessonTolerance tolerance;
  if (!word.empty() && word.back() == '%') {
    tolerance.percent = true;
    word.remove_suffix(1);
  }
  const auto amount = WholeNumber(word);
  if (!amount || *amount < 0) return std::nullopt;
  tolerance.amount = *amount;
  return tolerance;
}

bool Contains(const std::vector<std::string>& names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

std::string Quoted(std::string_view word) {
  return "«" + std::string(word) + "»";
}

std::optional<std::string> ReadText(std::string_view value, std::string& text) {
  auto read = ReadQuoted(value);
  if (auto* refusal = std::get_if<QuotedRefusal>(&read)) return refusal->message;
  text = std::move(std::get<std::string>(read));
  return std::nullopt;
}

std::optional<std::string> ReadHide(std::string_view value, const LessonNames& names,
                                    Lesson& lesson) {
  const std::string_view name = NextWord(value);
  const std::string_view mode = NextWord(value);
  if (!Contains(names.fields, name)) {
    return name.empty() ? "нужно имя поля: hide = MaskEdit17"
                        : "нет поля " + Quoted(name.substr(0, 64));
  }
  if (!value.empty() || (!mode.empty() && mode != "locked")) {
    return "после имени поля может стоять только «locked»";
  }
  if (lesson.IsHidden(name)) return "поле " + std::string(name) + " уже скрыто";
  lesson.hidden.push_back({std::string(name), mode == "locked"});
  return std::nullopt;
}

std::optional<std::string> ReadTask(LessonTask::Kind kind, std::string_view value,
                                    const LessonNames& names, Lesson& lesson) {
  LessonTask task;
  task.kind = kind;
  const std::string_view page = NextWord(value);
  if (!Contains(names.pages, page)) {
    return page.empty() ? "нужна страница: TabSheet2"
                        : "неизвестная страница " + Quoted(page.substr(0, 64));
  }
  task.page = page;
  const std::string_view symbol = NextWord(value);
  const bool known =
      std::any_of(names.quantities.begin(), names.quantities.end(),
                  [&](const auto& q) { return q.first == page && q.second == symbol; });
  if (!known) {
    return symbol.empty() ? "нужна величина страницы"
                          : "на странице " + std::string(page) + " нет величины " +
                                Quoted(symbol.substr(0, 64));
  }
  task.symbol = symbol;
  if (kind == LessonTask::Kind::goal) {
    const std::string_view target = NextWord(value);
    const auto number = WholeNumber(target);
    if (!number) return "цель должна быть числом с точкой, как 50 или 3.3";
    task.target = *number;
  }
  const auto tolerance = Tolerance(NextWord(value));
  if (!tolerance) return "допуск должен быть неотрицательным числом, как 0.1 или 2%";
  task.tolerance = *tolerance;
  if (auto refusal = ReadText(value, task.text)) return refusal;
  lesson.tasks.push_back(std::move(task));
  return std::nullopt;
}

std::optional<std::string> ReadHint(std::string_view value, Lesson& lesson) {
  const std::string_view word = NextWord(value);
  const auto number = WholeNumber(word);
  const bool whole = number && *number >= 1 && *number == std::floor(*number);
  if (lesson.tasks.empty()) return std::string("подсказка должна идти после своего задания");
  if (!whole || *number > static_cast<double>(lesson.tasks.size())) {
    return "подсказка должна назвать номер задания, заданного выше (1…" +
           std::to_string(lesson.tasks.size()) + ")";
  }
  std::string text;
  if (auto refusal = ReadText(value, text)) return refusal;
  lesson.tasks[static_cast<std::size_t>(*number) - 1].hints.push_back(std::move(text));
  return std::nullopt;
}

void AppendNumber(std::string& out, double value) {
  out += ' ';
  out += ShortestChars(value);
}

}  // namespace

bool LessonTolerance::Holds(double value, double target) const {
  const double allowed = percent ? std::fabs(target) * amount / 100 : amount;
  return std::fabs(value - target) <= allowed;
}

bool Lesson::IsHidden(std::string_view field) const {
  return std::any_of(hidden.begin(), hidden.end(),
                     [&](const HiddenField& hiddenField) { return hiddenField.name == field; });
}

bool IsLessonKey(std::string_view key) {
  return std::find(std::begin(kKeys), std::end(kKeys), key) != std::end(kKeys);
}

bool IsRepeatableLessonKey(std::string_view key) {
  return IsLessonKey(key) && key != "lesson" && key != "text";
}

std::optional<std::string> ReadLessonLine(std::string_view key, std::string_view value,
                                          const LessonNames& names, Lesson& lesson) {
  if (key == "lesson") return ReadText(value, lesson.title);
  if (key == "text") return ReadText(value, lesson.text);
  if (key == "hide") return ReadHide(value, names, lesson);
  if (key == "goal") return ReadTask(LessonTask::Kind::goal, value, names, lesson);
  if (key == "question") return ReadTask(LessonTask::Kind::question, value, names, lesson);
  return ReadHint(value, lesson);
}

void AppendLessonLines(std::string& out, const Lesson& lesson) {
  out += "\n# Урок\nlesson = ";
  AppendQuoted(out, lesson.title);
  out += "\ntext = ";
  AppendQuoted(out, lesson.text);
  out += '\n';
  for (const HiddenField& field : lesson.hidden) {
    out += "hide = " + field.name + (field.locked ? " locked\n" : "\n");
  }
  for (std::size_t index = 0; index < lesson.tasks.size(); ++index) {
    const LessonTask& task = lesson.tasks[index];
    const bool goal = task.kind == LessonTask::Kind::goal;
    out += (goal ? "goal = " : "question = ") + task.page + ' ' + task.symbol;
    if (goal) AppendNumber(out, task.target);
    AppendNumber(out, task.tolerance.amount);
    if (task.tolerance.percent) out += '%';
    out += ' ';
    AppendQuoted(out, task.text);
    out += '\n';
    for (const std::string& hint : task.hints) {
      out += "hint = " + std::to_string(index + 1) + ' ';
      AppendQuoted(out, hint);
      out += '\n';
    }
  }
}
