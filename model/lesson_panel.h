#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lesson_progress.h"

// What the lesson panel shows, in the student's words, the same in every shell: each shell paints
// it as plain text and sends what the student does back to the lesson.
struct LessonPanelHint {
  std::string caption;         // "Подсказка 1"
  std::string accessibleName;  // "Подсказка 1 к заданию 2"
  std::string text;
  bool opened = false;
};

struct LessonPanelTask {
  int number = 0;  // from 1
  bool question = false;
  std::string heading;  // "Задание 1"
  std::string text;     // the teacher's words
  std::string line;   // the heading and the words as the panel shows them: "Задание 1. …"
  std::string state;  // "open", "met", "right" or "wrong"
  std::string stateText;
  std::string unit;        // the quantity's, which a bare answer is in: "А"; empty for a ratio
  std::string answerName;  // the answer field's name for a screen reader, with the unit; empty for
                           // a goal
  std::string checkName;   // its button's: "Проверить Ответ на задание 2"
  std::vector<LessonPanelHint> hints;
};

struct LessonPanel {
  std::string windowTitle;  // "Урок"
  std::string title;
  std::string text;
  std::vector<LessonPanelTask> tasks;
  std::string checkCaption;    // beside an answer field
  std::string resultCaption;   // the button that opens «Итог урока»
  std::string resultTitle;     // «Итог урока» itself
  std::string resultFileName;  // what a download of it is called: "Итог урока.txt"
  std::string studentCaption;  // the name field's label there
};

// The date a result carries, "02.01.2027".
std::string LessonDate(int year, int month, int day);

LessonPanel DescribeLessonPanel(const LessonProgress& progress);

// What a screen reader hears when a goal is met.
std::string GoalMetAnnouncement(const LessonProgress& progress, int task);

// A time since the lesson opened as minutes and seconds, "1:05".
std::string LessonClock(double seconds);

// A student's answer as typed: a number with a point or a comma, spaces around allowed.
std::optional<double> ReadLessonAnswer(std::string_view text);

// The same for a quantity kept in `unit`: a bare number is in it, and a number may carry a unit of
// its family ("5 мА", "5мА", "5000 мкА" for 0.005 А). The value in `unit`, or why not.
struct LessonAnswerReading {
  std::optional<double> value;
  std::string refusal;
};
LessonAnswerReading ReadLessonAnswer(std::string_view text, std::string_view unit);

// An answer as the panel and the result write it: "0,005 А".
std::string LessonAnswerText(double value, const std::string& unit);

// What the student is told when an answer is not a number, for a quantity in `unit`.
std::string LessonAnswerRefusal(std::string_view unit = {});

// Why a lesson link did not open: its text is not base64url.
std::string LessonLinkRefusal();
