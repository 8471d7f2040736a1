#include <gtest/gtest.h>

#include <string>

#include "lab.h"
#include "lab_setup.h"
#include "played_script.h"

namespace {

// What each page's routine leaves beside a field after the student's actions, and whether the run
// went on (the series' count after it). Counts are the loops' own: the comparator makes
// 2 / F ms of 1 us passes, the summator two periods of 0.5 us steps, the antilog amplifier one
// point per volt of its range.
TEST(FieldHint, EachRoutineSaysWhyItRefusedOrHowItReadAText) {
  const struct {
    const char* script;
    const char* field;
    const char* series;
    std::size_t count;
    std::string hint;
  } cases[] = {
      {"paste MaskEdit25 0.001", "MaskEdit25", "Series14", 0,
       "слишком много точек: 2 000 001 (не больше 2 000 000)"},
      {"paste MaskEdit25 0.0001", "MaskEdit25", "Series14", 0,
       "слишком много точек: 20 000 001 (не больше 2 000 000)"},
      {"paste MaskEdit25 0.0011", "MaskEdit25", "Series14", 1818182, ""},
      // At the budget's edge: refused by a fifth of a point, or drawn with the most it allows.
      {"paste MaskEdit25 0.0010000004", "MaskEdit25", "Series14", 0,
       "слишком много точек: 2 000 001 (не больше 2 000 000)"},
      {"paste MaskEdit25 0.001000001", "MaskEdit25", "Series15", 2000000, ""},
      {"paste MaskEdit25 2,5", "MaskEdit25", "Series14", 1000,
       "прочитано как 2; дробную часть отделяйте точкой: 2.5"},
      {"paste MaskEdit25 1,5", "MaskEdit25", "Series14", 2001,
       "прочитано как 1; дробную часть отделяйте точкой: 1.5"},
      // The text offered is only tried, so its overflow is no fault of the run.
      {"paste MaskEdit25 1,5e400", "MaskEdit25", "Series14", 2001,
       "прочитано как 1; дробную часть отделяйте точкой: 1.5e400"},
      {"paste MaskEdit25 5 кГц", "MaskEdit25", "Series14", 400,
       "прочитано как 5; уберите пробел (знак 2)"},
      // Read as 0: the run faults at its loop bound with the curves cleared.
      {"paste MaskEdit25 0,5", "MaskEdit25", "Series14", 0,
       "прочитано как 0; дробную часть отделяйте точкой: 0.5"},
      {"paste MaskEdit25 abc", "MaskEdit25", "Series14", 0,
       "прочитано как 0; уберите «a» (знак 1)"},
      {"paste MaskEdit22 1,5\nclick UpDown5 up", "MaskEdit22", "Series12", 0,
       "не число; дробную часть отделяйте точкой: 1.5"},
      {"paste MaskEdit22 2,5\nclick UpDown5 up", "MaskEdit22", "Series12", 0,
       "не число; дробную часть отделяйте точкой: 2.5"},
      {"paste MaskEdit22 2.5\nclick UpDown5 up", "MaskEdit22", "Series12", 1601, ""},
      {"paste MaskEdit6 5,5\npaste MaskEdit7 10", "MaskEdit6", "Series4", 6,
       "прочитано как 5; дробную часть отделяйте точкой: 5.5"},
      {"paste MaskEdit6 1e9\npaste MaskEdit7 10", "MaskEdit6", "Series4", 0,
       "слишком много точек: 1 000 000 001 (не больше 2 000 000)"},
      {"paste MaskEdit5 -\npaste MaskEdit6 3\npaste MaskEdit7 10", "MaskEdit5", "Series4", 4,
       "прочитано как 0; допишите число"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    Lab lab;
    Play(lab, c.script);
    EXPECT_EQ(lab.Controls().GetField(c.field).Refusal(), c.hint);
    EXPECT_EQ(lab.Controls().GetSeries(c.series).Count(), c.count);
    const std::string printed = Play(lab, std::string("hint ") + c.field);
    EXPECT_EQ(printed, std::string(c.field) + " hint \"" + c.hint + "\"\n");
  }
}

// A mark stays while its reason does: a refusal goes with the next run that passes, a reading with
// the next run that reads the text whole; the curves of the last good run stay under a refusal.
TEST(FieldHint, AMarkGoesWithItsReason) {
  Lab lab;
  Field& frequency = lab.Controls().GetField("MaskEdit25");
  Play(lab, "paste MaskEdit25 0.01");
  const std::size_t drawn = lab.Controls().GetSeries("Series14").Count();
  Play(lab, "paste MaskEdit25 0.001");
  EXPECT_FALSE(frequency.Refusal().empty());
  EXPECT_EQ(lab.Controls().GetSeries("Series14").Count(), drawn);
  Play(lab, "paste MaskEdit25 2,5");
  EXPECT_EQ(frequency.Refusal(), "прочитано как 2; дробную часть отделяйте точкой: 2.5");
  Play(lab, "click UpDown8 up");
  EXPECT_EQ(frequency.Refusal(), "прочитано как 2; дробную часть отделяйте точкой: 2.5");
  Play(lab, "paste MaskEdit25 2.5");
  EXPECT_TRUE(frequency.Refusal().empty());
}

// A teacher's setup with a decimal comma is read as the rule reads it, and the field says so when
// the setup redraws the page.
TEST(FieldHint, ASetupReadInPartSaysSoWhenItRedrawsThePage) {
  Lab teacher;
  Play(teacher, "paste MaskEdit25 1,5");
  const SetupState saved = LabSetup(teacher).Capture();
  Lab student;
  LabSetup(student).Apply(saved);
  EXPECT_EQ(student.Controls().GetField("MaskEdit25").Refusal(),
            "прочитано как 1; дробную часть отделяйте точкой: 1.5");
  EXPECT_EQ(student.Controls().GetSeries("Series14").Count(), 2001u) << "drawn for 1 kHz";
}

TEST(FieldHint, EveryChangedHintReachesTheFieldsViewsOnce) {
  Lab lab;
  Field& frequency = lab.Controls().GetField("MaskEdit25");
  int told = 0;
  frequency.AddView([&told] { ++told; });
  Play(lab, "paste MaskEdit25 1,5");
  EXPECT_EQ(told, 2) << "once for the text, once for the hint";
  Play(lab, "click UpDown9 up");
  EXPECT_EQ(told, 2) << "the same hint is not told again";
}

}  // namespace
