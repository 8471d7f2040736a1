#pragma once

#include <string>
#include <vector>

#include "lesson_progress.h"

// «Итог урока»: what a student hands in, as lines of plain text that every shell shows, saves or
// prints as they are.
struct LessonResultHeading {
  std::string student;  // the name the student typed
  std::string date;     // "02.01.2027"
  double seconds = 0;   // time spent in the lesson
};

std::vector<std::string> LessonResultLines(const LessonProgress& progress,
                                           const LessonResultHeading& heading);

// The lines joined, each ending with a line break: the text a file or a print holds.
std::string LessonResultText(const std::vector<std::string>& lines);
