#include "page_menu_entries.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "measurements_words.h"

namespace {

std::vector<std::string> Shown(ChartShell shell) {
  std::vector<std::string> shown;
  for (const PageMenuEntry& entry : PageMenuEntries(shell)) {
    shown.push_back((entry.separatorBefore ? "| " : "") + std::string(entry.name) + " " +
                    std::string(entry.caption));
  }
  return shown;
}

TEST(PageMenuEntries, EachShellShowsItsRowsInOrderWithSeparatorsBetweenGroups) {
  const std::vector<std::string> browser = {"saveSetup Сохранить настройку…",
                                            "openSetup Открыть настройку…",
                                            "| savePage Сохранить страницу…", "| formulas Формулы"};
  EXPECT_EQ(Shown(ChartShell::Browser), browser);
  EXPECT_EQ(Shown(ChartShell::Desktop), std::vector<std::string>{"formulas Формулы"});
}

TEST(PageMenuEntries, ARowOfferedByOneShellSaysWhyTheOtherDoesWithout) {
  for (const PageMenuRow& row : PageMenuTable()) {
    EXPECT_EQ(row.offeredIn == OfferedIn::Both, row.whyOneShell.empty()) << row.name;
    EXPECT_EQ(PageMenuCaption(row.name), row.caption);
  }
  EXPECT_EQ(PageMenuCaption("noSuchEntry"), "");
}

TEST(MeasurementsWords, TheAxesAreNamedByTheirTitles) {
  const MeasurementsWords words = MeasurementsWordsFor("t, мкс", "Uвых, В");
  EXPECT_EQ(words.title, "Измерения");
  EXPECT_EQ(words.axes, "По горизонтали: t, мкс; по вертикали: Uвых, В");
  EXPECT_EQ(words.copy, "Копировать");
  EXPECT_EQ(words.close, "Закрыть");
  EXPECT_EQ(words.emptyCell, "—");
}

}  // namespace
