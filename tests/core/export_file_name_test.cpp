#include "export_file_name.h"

#include <gtest/gtest.h>

namespace {

struct StemCase {
  const char* page;
  const char* bottomTitle;
  const char* leftTitle;
  const char* stem;
  const char* title;
};

TEST(ExportFileStem, ThePageAndTheChartInWordsAsTitleAndFileName) {
  const StemCase cases[] = {
      {"Инвертирующий сумматор", "t, мкс", "Uвых, мВ", "Инвертирующий сумматор — Uвых от t",
       "Инвертирующий сумматор — Uвых от t"},
      // The first tab's caption begins with a space.
      {" Генератор стабильного тока", "Rн, ком", "Iн, мкА", "Генератор стабильного тока — Iн от Rн",
       "Генератор стабильного тока — Iн от Rн"},
      {"Экстрематор", "n", "Относительная погрешность, %",
       "Экстрематор — Относительная погрешность от n",
       "Экстрематор — Относительная погрешность от n"},
      // A waveform window stands on no page.
      {"", "t, mkC", "Uвых, В", "Uвых от t", "Uвых от t"},
      {"Страница", "", "", "Страница", "Страница"},
      {"", "", "", "график", "график"},
      // A file name refuses what a title keeps.
      {"a/b", "x:y", "u?v", "a_b — u_v от x_y", "a/b — u?v от x:y"},
  };
  for (const StemCase& entry : cases) {
    EXPECT_EQ(ExportFileStem(entry.page, entry.bottomTitle, entry.leftTitle), entry.stem)
        << entry.page;
    EXPECT_EQ(ChartExportTitle(entry.page, entry.bottomTitle, entry.leftTitle), entry.title)
        << entry.page;
  }
}

}  // namespace
