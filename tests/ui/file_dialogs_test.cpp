#include "file_dialogs.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "dialog_folder.h"

namespace {

constexpr FileKind kImages[] = {{"PNG", "png"}, {"SVG", "svg"}, {"PDF", "pdf"}};
constexpr FileKind kData[] = {{"CSV", "csv"}};
constexpr FileKind kSetups[] = {{"Настройка opamp-lab", "oal"}, {"Все файлы", ""}};

TEST(FileDialogs, FiltersListTheKindsInOrder) {
  EXPECT_EQ(FileFilters(kImages), "PNG (*.png);;SVG (*.svg);;PDF (*.pdf)");
  EXPECT_EQ(FileFilters(kData), "CSV (*.csv)");
  EXPECT_EQ(FileFilters(kSetups), QString::fromUtf8("Настройка opamp-lab (*.oal);;Все файлы (*)"));
}

TEST(FileDialogs, TheChosenKindsSuffixIsAddedWhenTheNameHasNone) {
  struct Case {
    const char* typed;
    std::span<const FileKind> kinds;
    std::size_t chosen;
    const char* saved;
  };
  const Case cases[] = {
      {"/lab/chart", kImages, 0, "/lab/chart.png"},
      {"/lab/chart", kImages, 2, "/lab/chart.pdf"},
      {"/lab/chart.svg", kImages, 0, "/lab/chart.svg"},      // an offered suffix typed wins
      {"/lab/chart.PDF", kImages, 1, "/lab/chart.PDF"},      // in any letter case
      {"/lab/chart.bmp", kImages, 0, "/lab/chart.bmp.png"},  // one the program cannot write
      {"/lab/chart.", kImages, 1, "/lab/chart.svg"},
      {"/lab/опыт 1.5 В", kData, 0, "/lab/опыт 1.5 В.csv"},  // a decimal point is no suffix
      {"/lab.2024/данные", kData, 0, "/lab.2024/данные.csv"},
      {"/lab/данные.csv", kData, 0, "/lab/данные.csv"},
      {"/lab/сумматор", kSetups, 0, "/lab/сумматор.oal"},
      {"/lab/сумматор", kSetups, 1, "/lab/сумматор.oal"},  // "any file" still saves a setup
      {"/lab/сумматор.oal", kSetups, 1, "/lab/сумматор.oal"},
      {"/lab/chart", kImages, 7, "/lab/chart.png"},  // a filter the list does not hold
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WithSuffix(QString::fromUtf8(c.typed), c.kinds, c.chosen), QString::fromUtf8(c.saved))
        << c.typed << " with kind " << c.chosen;
  }
}

// Each step remembers a file (or none) and then asks where the next dialog starts.
TEST(DialogFolder, TheNextDialogStartsInTheFolderOfTheLastFile) {
  QTemporaryDir root;
  ASSERT_TRUE(root.isValid());
  for (const char* folder : {"отчёт", "отчёт/графики", "флешка/лаба", "настройки"}) {
    ASSERT_TRUE(QDir(root.path()).mkpath(QString::fromUtf8(folder)));
  }
  const auto at = [&root](const char* relative) {
    return QDir(root.path()).filePath(QString::fromUtf8(relative));
  };
  struct Step {
    const char* remembered;  // nullptr: nothing new is remembered
    const char* removed;     // a folder taken away after it
    const char* start;       // nullptr: the home folder
  };
  const Step steps[] = {
      {nullptr, nullptr, nullptr},  // before any file, the home folder
      {"отчёт/графики/Uвых.csv", nullptr, "отчёт/графики"},
      {"настройки/сумматор.oal", nullptr, "настройки"},  // saved or opened, the last one counts
      {"отчёт/графики/Uвых.png", nullptr, "отчёт/графики"},
      {"", nullptr, "отчёт/графики"},              // a cancelled dialog changes nothing
      {nullptr, "отчёт/графики", "отчёт"},         // a deleted folder gives way to its parent
      {"флешка/лаба/страница.svg", "флешка", ""},  // and up to the nearest one still there
  };
  DialogFolder dialogs;
  for (const Step& step : steps) {
    if (step.remembered) dialogs.RememberFileOf(*step.remembered ? at(step.remembered) : QString());
    if (step.removed) {
      ASSERT_TRUE(QDir(at(step.removed)).removeRecursively()) << step.removed;
    }
    const QString expected = step.start ? QDir::cleanPath(at(step.start)) : QDir::homePath();
    EXPECT_EQ(QDir::cleanPath(dialogs.Start()), expected)
        << (step.remembered ? step.remembered : "") << " / " << (step.removed ? step.removed : "");
  }
}

TEST(DialogFolder, AFolderWhollyGoneGivesTheHomeFolder) {
  DialogFolder dialogs;
  dialogs.RememberFileOf("/no-such-place-for-opamp-lab/Uвых.csv");
  EXPECT_EQ(dialogs.Start(), QDir::homePath());
}

}  // namespace
