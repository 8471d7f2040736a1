#include "chart_menu_entries.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

std::string Names(const std::vector<ChartMenuEntry>& entries) {
  std::string names;
  for (const ChartMenuEntry& entry : entries) {
    if (!names.empty()) names += ' ';
    if (entry.separatorBefore) names += "| ";
    names += entry.name;
  }
  return names;
}

const ChartMenuEntry* Find(const std::vector<ChartMenuEntry>& entries, std::string_view name) {
  for (const ChartMenuEntry& entry : entries) {
    if (entry.name == name) return &entry;
  }
  return nullptr;
}

struct OrderCase {
  ChartShell shell;
  bool onPage;
  const char* names;
};

class ChartMenuOrder : public testing::TestWithParam<OrderCase> {};

TEST_P(ChartMenuOrder, ListsTheShellsEntries) {
  const OrderCase& entry = GetParam();
  ChartMenuState state;
  state.onPage = entry.onPage;
  EXPECT_EQ(Names(ChartMenuEntries(entry.shell, state)), entry.names);
}

INSTANTIATE_TEST_SUITE_P(
    Shells, ChartMenuOrder,
    testing::Values(
        OrderCase{ChartShell::Desktop, true,
                  "saveImage copyImage | saveData copyData | print | pinCurves unpinCurves | "
                  "cursors measurements | undoZoom | savePage | formulas"},
        OrderCase{ChartShell::Desktop, false,
                  "saveImage copyImage | saveData copyData | print | pinCurves unpinCurves | "
                  "cursors measurements | undoZoom | formulas"},
        OrderCase{ChartShell::Browser, true,
                  "savePng saveSvg savePdf copyImage | saveData copyData | print | "
                  "pinCurves unpinCurves | cursors measurements | undoZoom | savePage | formulas"},
        OrderCase{ChartShell::Browser, false,
                  "savePng saveSvg savePdf copyImage | saveData copyData | print | "
                  "pinCurves unpinCurves | cursors measurements | undoZoom | formulas"}));

struct StateCase {
  const char* name;
  ChartMenuState state;
  const char* entry;
  bool enabled;
  std::optional<bool> checked;
};

class ChartMenuState_ : public testing::TestWithParam<StateCase> {};

TEST_P(ChartMenuState_, EnablesAndTicksBothShellsAlike) {
  const StateCase& entry = GetParam();
  for (const ChartShell shell : {ChartShell::Desktop, ChartShell::Browser}) {
    const auto entries = ChartMenuEntries(shell, entry.state);
    const ChartMenuEntry* found = Find(entries, entry.entry);
    ASSERT_NE(found, nullptr) << entry.entry;
    EXPECT_EQ(found->enabled, entry.enabled) << entry.entry;
    EXPECT_EQ(found->checked, entry.checked) << entry.entry;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Entries, ChartMenuState_,
    testing::Values(StateCase{"NotZoomed", {}, "undoZoom", false, {}},
                    StateCase{"Zoomed", {.zoomed = true}, "undoZoom", true, {}},
                    StateCase{"NoData", {}, "saveData", false, {}},
                    StateCase{"Data", {.hasData = true}, "copyData", true, {}},
                    StateCase{"MeasureNothing", {}, "measurements", false, {}},
                    StateCase{"MeasureData", {.hasData = true}, "measurements", true, {}},
                    StateCase{"CursorsOff", {}, "cursors", true, false},
                    StateCase{"CursorsOn", {.cursorsOn = true}, "cursors", true, true},
                    StateCase{"NothingPinned", {.hasData = true}, "unpinCurves", false, {}},
                    StateCase{"Pinned", {.hasPinned = true}, "unpinCurves", true, {}},
                    StateCase{"ImageAlways", {}, "copyImage", true, {}},
                    StateCase{"PrintAlways", {}, "print", true, {}},
                    StateCase{"PinNothing", {}, "pinCurves", false, {}},
                    StateCase{"PinData", {.hasData = true}, "pinCurves", true, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// An entry one shell does without says why beside it; an entry of both needs no word.
TEST(ChartMenuTable, SaysWhyAShellDoesWithoutAnEntry) {
  std::vector<std::string_view> names;
  for (const ChartMenuRow& row : ChartMenuTable()) {
    EXPECT_EQ(row.whyOneShell.empty(), row.offeredIn == OfferedIn::Both) << row.name;
    names.push_back(row.name);
  }
  std::sort(names.begin(), names.end());
  EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
}

// A caption ending in "…" asks something before it acts; an entry opening the sizes does not,
// as each of its sizes asks a file name.
TEST(ChartMenuTable, AskingCaptionsEndInAnEllipsis) {
  const std::string_view ellipsis = "…";
  for (const ChartMenuRow& row : ChartMenuTable()) {
    if (row.imageSizes) {
      EXPECT_FALSE(row.caption.ends_with(ellipsis)) << row.name;
    }
  }
  for (const ImageSizeEntry& size : ImageSizes("savePng", 400, 250)) {
    EXPECT_TRUE(std::string_view(size.caption).ends_with(ellipsis)) << size.caption;
  }
}

struct SizeCase {
  int scale;
  const char* name;
  const char* caption;
};

TEST(ImageSizes, NameTheSizeInPixelsOfTheChartTimesTheScale) {
  const SizeCase cases[] = {
      {1, "saveImage1", "Размер графика, 401 × 250…"},
      {2, "saveImage2", "Вдвое крупнее, 802 × 500…"},
      {3, "saveImage3", "Втрое крупнее, 1203 × 750…"},
  };
  const auto sizes = ImageSizes("saveImage", 401, 250);
  ASSERT_EQ(sizes.size(), std::size(cases));
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    EXPECT_EQ(sizes[i].scale, cases[i].scale);
    EXPECT_EQ(sizes[i].name, cases[i].name);
    EXPECT_EQ(sizes[i].caption, cases[i].caption);
  }
}

TEST(ZoomMark, SaysSoOnlyWhileZoomed) {
  EXPECT_EQ(ZoomMark(true), "масштаб изменён");
  EXPECT_EQ(ZoomMark(false), "");
  EXPECT_EQ(Find(ChartMenuEntries(ChartShell::Desktop, {}), "undoZoom")->caption,
            "Отменить масштаб");
}

}  // namespace

namespace {

TEST(ChartMenuPage, SavingThePageOpensItsFormatsAndOnlyThat) {
  for (const ChartShell shell : {ChartShell::Desktop, ChartShell::Browser}) {
    for (const ChartMenuEntry& entry : ChartMenuEntries(shell, {})) {
      EXPECT_EQ(entry.pageFormats, entry.name == "savePage") << entry.name;
    }
  }
}

}  // namespace
