#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>

#include "hidden_value_cases.h"
#include "lab.h"
#include "played_script.h"
#include "waveform_window_contents.h"

namespace {

using Readings = std::map<std::string, std::string>;

// The model's readings, and what the scripted session's verbs print of the page.
Readings AllReadings(Lab& lab, const HiddenValueCase& hidden) {
  Readings readings = ModelReadings(lab, hidden);
  std::string script;
  for (const FieldDescription& field : lab.PageOn(hidden.sheet)->Description().fields)
    script += std::string("print ") + field.name + "\nhint " + field.name + "\n";
  script += "formulas\n";
  for (const WaveformWindowDescription& window : WaveformWindows())
    if (window.page == hidden.sheet) script += std::string("formulas ") + window.name + "\n";
  script += "lesson\n";
  readings["verbs"] = Play(lab, script);
  return readings;
}

Readings Opened(const HiddenValueCase& hidden, int which, bool asLesson) {
  Lab lab;
  OpenCase(lab, hidden, which, asLesson);
  return AllReadings(lab, hidden);
}

Readings Stepped(const HiddenValueCase& hidden, int times, bool asLesson) {
  Lab lab;
  OpenCase(lab, hidden, 0, asLesson);
  StepUnseen(lab, hidden, times);
  return AllReadings(lab, hidden);
}

// A lesson opened at either of two values of a hidden field reads the same everywhere: the
// field's own text, the verbs, every line of the formulas in each form, the hints, the spinners'
// values and names. A saved setup keeps the value the lesson opened with, so it alone differs.
// The same pages without the lesson read differently at the two values, and compute with both.
TEST(HiddenValues, NoReadingOfAnyPageTellsAHiddenFieldsValue) {
  const std::vector<HiddenValueCase> cases = HiddenValueCases();
  EXPECT_GE(cases.size(), 40u) << "every field of the ten pages";
  for (const HiddenValueCase& hidden : cases) {
    SCOPED_TRACE(hidden.sheet + " " + hidden.field + " at " + hidden.texts[0] + " and " +
                 hidden.texts[1]);
    std::array<Readings, 2> student{Opened(hidden, 0, true), Opened(hidden, 1, true)};
    const std::array<Readings, 2> plain{Opened(hidden, 0, false), Opened(hidden, 1, false)};
    EXPECT_EQ(student[0].at("text " + hidden.field), "?");
    for (const Readings& shown : plain) EXPECT_EQ(shown.at("formulas note"), "");
    EXPECT_NE(plain[0].at("text " + hidden.field), plain[1].at("text " + hidden.field));
    for (Readings& readings : student) readings.erase("setup");
    EXPECT_EQ(Differences(student[0], student[1]), "");
  }
}

// Steps taken unseen change nothing a student reads, the saved setup included, which keeps the
// value the lesson opened with.
TEST(HiddenValues, StepsTakenUnseenChangeNoReadingNorTheSavedSetup) {
  for (const HiddenValueCase& hidden : HiddenValueCases()) {
    if (hidden.spinner.empty()) continue;
    SCOPED_TRACE(hidden.sheet + " " + hidden.field + " stepped by " + hidden.spinner);
    EXPECT_EQ(Differences(Stepped(hidden, 1, true), Stepped(hidden, 2, true)), "");
    EXPECT_NE(Differences(Stepped(hidden, 1, false), Stepped(hidden, 2, false)), "");
  }
}

}  // namespace
