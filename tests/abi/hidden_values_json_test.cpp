#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <string>

#include "change_report.h"
#include "formulas_json.h"
#include "hidden_value_cases.h"
#include "lab_formulas.h"
#include "lesson_json.h"
#include "waveform_window_contents.h"

// What the browser is handed about a page whose field a lesson hides reads the same at any value
// of that field: the change report of everything (its curves' storage and the routines' calls
// aside, which follow the curves), the formula panels in their three forms, the lesson panel.
namespace {

using Readings = std::map<std::string, std::string>;

std::string WithoutCurves(const std::string& report) {
  static const std::regex series(R"re("series":\[[^\]]*\],?)re");
  static const std::regex calls(R"re("calls":\{[^}]*\})re");
  return std::regex_replace(std::regex_replace(report, series, ""), calls, "");
}

Readings BrowserReadings(const HiddenValueCase& hidden, int which, int steps, bool asLesson) {
  Lab lab;
  ChangeReport report(lab);
  OpenCase(lab, hidden, which, asLesson);
  if (steps > 0) StepUnseen(lab, hidden, steps);
  report.NoteEverything();
  Readings readings;
  readings["report"] = WithoutCurves(report.Take());
  readings["formulas"] = FormulaPanelJson(CurrentPageFormulas(lab), ",");
  for (const WaveformWindowDescription& window : WaveformWindows())
    if (window.page == hidden.sheet)
      readings[window.name] = FormulaPanelJson(WaveformWindowFormulas(lab, window.name), ".");
  readings["lesson"] = LessonJson(lab);
  // The report hears the fields shown again, so the lesson closes while it is there.
  lab.CloseLesson();
  return readings;
}

TEST(HiddenValuesJson, NothingTheBrowserIsHandedTellsAHiddenFieldsValue) {
  for (const HiddenValueCase& hidden : HiddenValueCases()) {
    SCOPED_TRACE(hidden.sheet + " " + hidden.field);
    const Readings opened = BrowserReadings(hidden, 0, 0, true);
    EXPECT_NE(opened.at("report").find("{\"name\":\"" + hidden.field + "\",\"text\":\"?\""),
              std::string::npos)
        << opened.at("report");
    EXPECT_EQ(Differences(opened, BrowserReadings(hidden, 1, 0, true)), "");
    EXPECT_NE(
        Differences(BrowserReadings(hidden, 0, 0, false), BrowserReadings(hidden, 1, 0, false)),
        "");
    if (hidden.spinner.empty()) continue;
    EXPECT_EQ(opened.at("report").find("\"name\":\"" + hidden.spinner + "\""), std::string::npos)
        << "a hidden field's spinner is not reported";
    EXPECT_EQ(Differences(BrowserReadings(hidden, 0, 1, true), BrowserReadings(hidden, 0, 2, true)),
              "");
  }
}

// Once the lesson closes, the spinner it kept quiet is reported with its position.
TEST(HiddenValuesJson, AWithheldSpinnerIsReportedOnceItsFieldShowsAgain) {
  Lab lab;
  ChangeReport report(lab);
  Lesson lesson;
  lesson.title = "Сумматор";
  lesson.hidden = {{"MaskEdit20", false}};
  lab.OpenLesson(lesson);
  lab.Controls().GetSpinner("UpDown5").Click(Arrow::Up);
  EXPECT_EQ(report.Take().find("UpDown5"), std::string::npos);
  lab.CloseLesson();
  EXPECT_NE(report.Take().find(R"("spinners":[{"name":"UpDown5","position":1}])"),
            std::string::npos);
}

}  // namespace
