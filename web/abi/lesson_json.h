#pragma once

#include <string>

#include "lab.h"

// The lesson panel as the page paints it, null while no lesson is open:
//   {"windowTitle", "title", "text", "checkCaption", "resultCaption", "resultTitle",
//    "resultFileName", "studentCaption", "tasks": [{"number", "question", "heading", "text",
//    "line", "state", "stateText", "unit", "answerName", "checkName", "hints": [{"caption",
//    "accessibleName", "text", "opened"}]}], "hidden": [field names], "locked": [spinner names]}
// "hidden" fields show «?» and take no typing; "locked" spinners' arrows do nothing.
std::string LessonJson(const Lab& lab);
