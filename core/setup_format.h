#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "lesson.h"

// A setup: the state a teacher hands out for a student to start from, kept as UTF-8 text with one
// "name = value" line per item under the version line, so that it can be read, compared and
// written by hand. Field texts are quoted and kept byte for byte, including texts that do not
// parse; a backslash escapes a quote, a backslash and the control characters.
//
//   opamp-lab setup 1
//   page = TabSheet2
//   curves = TabSheet2 TabSheet3
//   AmScale = 1
//   MaskEdit20 = "20"
//   UpDown5 = 20
//
// Written by the program, each field and spinner line has a comment above it that names it as
// the page does, "# Uc1, мВ — Инвертирующий сумматор" and "# счётчик поля Uc1, мВ — …"; a reader
// skips every line starting with #. A lesson's lines (lesson.h) may follow.

// What a setup may name: the pages in tab order, and every field and spinner with its range.
struct SetupCatalogue {
  struct Page {
    std::string name;
    std::string caption;  // written as a comment above the page's lines
  };
  // A refusal names a field or spinner as a student knows it: by the field's label ("Uc1") and
  // its page, with the object name after them.
  struct Field {
    std::string name;
    std::string page;
    std::string label = {};  // empty where no label stands beside the field
    std::string unit = {};   // the unit label on the field's row, "мВ"; empty where none
  };
  struct Spinner {
    std::string name;
    std::string page;
    int min;
    int max;
    std::string label = {};  // the label of the field the spinner steps
    std::string unit = {};   // and its unit
  };
  std::vector<Page> pages;
  std::vector<Field> fields;
  std::vector<Spinner> spinners;
  // The quantities of each page's formulas, (page, symbol), that a lesson's tasks may name.
  std::vector<std::pair<std::string, std::string>> quantities = {};
};

struct SetupState {
  std::string page;                               // the current page
  std::map<std::string, std::string> fieldTexts;  // UTF-8
  std::map<std::string, int> spinnerPositions;    // the free spinners' hidden ones included
  int amScale = 1;  // the modulator pages' "Масштаб" toggles: 1 or 2
  int bmScale = 1;
  std::set<std::string> pagesWithCurves;
  std::optional<Lesson> lesson = {};  // a setup with a task

  bool operator==(const SetupState&) const = default;
};

// A field holds at most this many UTF-16 code units, so a longer text could not come back whole.
inline constexpr std::size_t kLongestFieldText = 32767;

struct SetupRefusal {
  int line;             // 1-based
  std::string message;  // in Russian, beginning with the line: "строка 3: …"
};

std::string WriteSetup(const SetupState& setup, const SetupCatalogue& catalogue);

// Reads a whole text or refuses it whole. An item the text leaves out takes its value from `base`
// (the program's start state), so a hand-written setup need name only what it changes.
std::variant<SetupState, SetupRefusal> ReadSetup(std::string_view text,
                                                 const SetupCatalogue& catalogue,
                                                 const SetupState& base);
