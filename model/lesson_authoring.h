#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lab_setup.h"
#include "lesson.h"

// A teacher writing a lesson in the program: which fields of a page it may hide, named in the
// student's words, and the file and the link the lesson becomes.
struct HideChoice {
  std::string field;  // "MaskEdit17"
  std::string words;  // "R, кОм"
};

std::vector<HideChoice> HideChoices(const Lab& lab, const std::string& sheet);

// The lab's present state with the lesson, as a setup file holds it. The fields a lesson already
// open hides keep the values it opened with.
std::string LessonFileText(const LabSetup& setup, const Lesson& lesson);

// The part of the browser page's address that carries a lesson: "#lesson=" and the file's text
// in base64url, without padding.
std::string LessonLinkFragment(std::string_view fileText);

// What follows "#lesson=" in a page address's fragment ("#lesson=…"), the lesson in base64url; none
// for a fragment that carries no lesson.
std::optional<std::string_view> LessonOfFragment(std::string_view fragment);
