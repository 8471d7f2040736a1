#include "cursor_panel.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Rows = std::vector<std::vector<std::string>>;

const SeriesPoint kTriangle[] = {{0, 0}, {10, 10}, {20, 0}};
const SeriesPoint kShortStep[] = {{0, 5}, {5, 5}};
const NamedCurve kTimeCurves[] = {{"Uвх(t)", kTriangle}, {"Uвых(t)", kShortStep}};
constexpr CursorChart kTimeChart{"t, мкс", "U, мВ", false};

struct PanelCase {
  const char* what;
  std::optional<double> a, b;
  Rows rows;
  const char* span;
};

// A triangle to 10 mV at 10 µs and a step that ends at 5 µs: cursors 10 µs apart read
// 1/|Δt| = 100 kHz, and a curve that does not reach a cursor reads "—" there and in Δ.
TEST(CursorPanel, RowsForTheCursorsThatStandAndTheSpanBetweenThem) {
  const std::vector<std::string> heading{"", "t, мкс", "Uвх(t), мВ", "Uвых(t), мВ"};
  const PanelCase cases[] = {
      {"none", std::nullopt, std::nullopt, {}, ""},
      {"A alone", 5, std::nullopt, {heading, {"A", "5", "5", "5"}}, ""},
      {"B alone", std::nullopt, 15, {heading, {"B", "15", "5", "—"}}, ""},
      {"both",
       5,
       15,
       {heading, {"A", "5", "5", "5"}, {"B", "15", "5", "—"}, {"Δ", "10", "0", "—"}},
       "1/|Δt| = 100 кГц"},
      {"at one x",
       2.5,
       2.5,
       {heading, {"A", "2.5", "2.5", "5"}, {"B", "2.5", "2.5", "5"}, {"Δ", "0", "0", "0"}},
       ""},
  };
  for (const PanelCase& c : cases) {
    const CursorPanelText panel = CursorPanel(kTimeCurves, kTimeChart, c.a, c.b);
    EXPECT_EQ(panel.rows, c.rows) << c.what;
    EXPECT_EQ(panel.span, c.span) << c.what;
  }
}

// On a logarithmic frequency axis the line below gives the ratio and the decades between; a left
// title without a unit leaves the curve names bare.
TEST(CursorPanel, ALogarithmicAxisGivesTheRatioInDecades) {
  const SeriesPoint response[] = {{1, 0}, {100, -40}};
  const NamedCurve curves[] = {{"K(F)", response}};
  const CursorPanelText panel = CursorPanel(curves, {"F, кГц", "K", true}, 1, 10);
  const Rows rows{{"", "F, кГц", "K(F)"}, {"A", "1", "0"}, {"B", "10", "-20"}, {"Δ", "9", "-20"}};
  EXPECT_EQ(panel.rows, rows);
  EXPECT_EQ(panel.span, "B/A = 10, 1 дек.");
}

// A chart whose bottom axis is neither time nor logarithmic has no line below the table.
TEST(CursorPanel, NoSpanLineOnALinearAxisThatIsNotTime) {
  const CursorPanelText panel = CursorPanel(kTimeCurves, {"Uвх, мВ", "Uвых, В", false}, 1, 2);
  EXPECT_EQ(panel.rows.size(), 4u);
  EXPECT_EQ(panel.rows.front()[2], "Uвх(t), В");
  EXPECT_EQ(panel.span, "");
}

}  // namespace
