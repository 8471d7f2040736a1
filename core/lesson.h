#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A lesson: the lines a teacher adds to a setup to make it a task. Its texts come from whoever
// wrote the file, so every shell shows them as plain text, never as markup.
//
//   lesson = "Сумматор"
//   text = "Найдите сопротивление обратной связи."
//   hide = MaskEdit17
//   goal = TabSheet2 A 50 1 "Получите амплитуду выхода 50 мВ"
//   question = TabSheet4 I0 2% "Каков ток I0 при этих Uo и Ro?"
//   hint = 1 "Амплитуда растёт вместе с R"

// How near a value must come: an amount in the quantity's unit, or a share of the target.
struct LessonTolerance {
  double amount = 0;
  bool percent = false;

  bool Holds(double value, double target) const;
  bool operator==(const LessonTolerance&) const = default;
};

struct LessonTask {
  enum class Kind { goal, question };
  Kind kind = Kind::goal;
  std::string page;    // "TabSheet2"
  std::string symbol;  // a quantity of the page's formulas, "A"
  double target = 0;   // a goal's; a question's right answer is the quantity's value
  LessonTolerance tolerance;
  std::string text;
  std::vector<std::string> hints;

  bool operator==(const LessonTask&) const = default;
};

struct HiddenField {
  std::string name;     // "MaskEdit17"
  bool locked = false;  // its spinner may not step it either
  bool operator==(const HiddenField&) const = default;
};

struct Lesson {
  std::string title;
  std::string text;
  std::vector<HiddenField> hidden;
  std::vector<LessonTask> tasks;  // numbered from 1 in the order of their lines

  bool IsHidden(std::string_view field) const;
  bool operator==(const Lesson&) const = default;
};

// The keys a lesson adds to a setup; `hide`, `goal`, `question` and `hint` may repeat.
bool IsLessonKey(std::string_view key);
bool IsRepeatableLessonKey(std::string_view key);

// What a lesson line may name, as the setup's catalogue knows it.
struct LessonNames {
  std::vector<std::string> pages;
  std::vector<std::string> fields;
  // Each page's quantities: (page, symbol).
  std::vector<std::pair<std::string, std::string>> quantities;
};

// Reads the value of one lesson line into `lesson`; the reason in Russian when it is refused.
// A hint follows its task: it names one that an earlier line gave.
std::optional<std::string> ReadLessonLine(std::string_view key, std::string_view value,
                                          const LessonNames& names, Lesson& lesson);

// The lesson's lines as a setup holds them, after the setup's own; each task's hints follow it.
void AppendLessonLines(std::string& out, const Lesson& lesson);
