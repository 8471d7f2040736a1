#include "chart_menu_entries.h"

#include <gtest/gtest.h>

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
                  "savePng saveSvg copyImage | saveData copyData | cursors measurements | "
                  "undoZoom | savePage | formulas"},
        OrderCase{ChartShell::Browser, false,
                  "savePng saveSvg copyImage | saveData copyData | cursors measurements | "
                  "undoZoom | formulas"}));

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
    if (!found) {
      EXPECT_TRUE(shell == ChartShell::Browser) << entry.entry;
      continue;
    }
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
                    StateCase{"ImageAlways", {}, "copyImage", true, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ZoomMark, SaysSoOnlyWhileZoomed) {
  EXPECT_EQ(ZoomMark(true), "масштаб изменён");
  EXPECT_EQ(ZoomMark(false), "");
  EXPECT_EQ(Find(ChartMenuEntries(ChartShell::Desktop, {}), "undoZoom")->caption,
            "Отменить масштаб");
}

}  // namespace
