#pragma once

#include <string>

#include "teacher_mode.h"

// The teacher's mode as the page paints it, every word from the teacher's panel:
//   {"sheet", "previewing", "title", "text", "fileStem", "words": {caption: text},
//    "hiddenHeads": [...], "taskHeads": [...],
//    "hidden": [{"field", "words", "locked", "lockName", "showName"}],
//    "marks": [{"field", "hidden", "action", "description"}] for every field of the lab,
//    "quantities": [{"symbol", "caption", "unit", "targetName", "toleranceName"}] of page `sheet`,
//    "tasks": [{"number", "cells", "removeName", "hints": [{"caption", "text", "removeName"}]}],
//    "refusal": {"part", "reason", "task"} or null}
// A mark's "action" is its field's context-menu entry, «Скрыть от ученика» or «Показать ученику»;
// its "description" what a screen reader hears of a field marked to be hidden, else empty.
std::string LessonDraftJson(const TeacherMode& mode, const Lab& lab, const std::string& sheet);

// The captions of the page menu's lesson entries: {"lesson", "create", "edit"}.
std::string TeacherMenuJson(const Lab& lab);
