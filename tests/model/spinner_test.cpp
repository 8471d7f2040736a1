#include "spinner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "field.h"

namespace {

struct Step {
  int from;
  Arrow arrow;
};

TEST(Spinner, AdoptsTheTypedPositionWritesTheFieldThenRunsItsHandler) {
  Field field("MaskEdit1", "1", true);
  Spinner spinner("UpDown1", {.min = 1, .max = 100, .increment = 1, .position = 1}, &field);
  std::vector<std::string> events;
  field.SetOnChange([&] { events.push_back("change " + field.Text()); });
  spinner.SetOnClick([&](Arrow) { events.push_back("click " + field.Text()); });
  // The position is still 1 here; the click takes 50 from the field and steps to 51.
  field.SetText("50");
  spinner.Click(Arrow::Up);
  EXPECT_EQ(spinner.Position(), 51);
  EXPECT_EQ(events, (std::vector<std::string>{"change 50", "change 51", "click 51"}));
}

TEST(Spinner, ViewsHearEachStepAndTakeBackReturnsExactly) {
  Field field("MaskEdit1", "1", true);
  Spinner spinner("UpDown1", {.min = 1, .max = 10, .increment = 4, .position = 9}, &field);
  std::vector<int> froms;
  spinner.AddView([&froms](int from, Arrow) { froms.push_back(from); });
  field.SetText("9");
  spinner.Click(Arrow::Up);  // clamped to Max
  EXPECT_EQ(field.Text(), "10");
  // Up from 9 by 4 would be 13 and stopped at 10. Stepping back down by 4 would give 6, so
  // TakeBack is handed the old position.
  spinner.TakeBack(9, Arrow::Up);
  EXPECT_EQ(field.Text(), "9");
  EXPECT_EQ(spinner.Position(), 9);
  // Taking back is heard as a step as well, this one from 10.
  EXPECT_EQ(froms, (std::vector<int>{9, 10}));
}

// A step from a typed text the spinner did not adopt goes back to that text, at the position the
// step came from, with the events of a click.
TEST(Spinner, TakeBackPutsBackTheTextItIsGiven) {
  Field field("MaskEdit1", "1", true);
  Spinner spinner("UpDown1", {.min = 1, .max = 10, .increment = 1, .position = 1}, &field);
  std::vector<std::string> events;
  field.SetOnChange([&] { events.push_back("change " + field.Text()); });
  spinner.SetOnClick([&](Arrow arrow) {
    events.push_back(std::string(arrow == Arrow::Up ? "up " : "down ") + field.Text());
  });
  field.SetText("15");
  spinner.Click(Arrow::Up);
  ASSERT_EQ(field.Text(), "2");
  spinner.TakeBack(1, Arrow::Up, "15");
  EXPECT_EQ(field.Text(), "15");
  EXPECT_EQ(spinner.Position(), 1);
  EXPECT_EQ(events,
            (std::vector<std::string>{"change 15", "change 2", "up 2", "change 15", "down 15"}));
}

TEST(Spinner, FreeSpinnerTakesBackByItsOtherArrow) {
  Spinner spinner("UpDown1", {.min = 0, .max = 9999, .increment = 1, .position = 0}, nullptr);
  std::vector<Arrow> arrows;
  spinner.SetOnClick([&arrows](Arrow arrow) { arrows.push_back(arrow); });
  spinner.Click(Arrow::Up);
  // With no field to restore, the handler hears the opposite arrow and can undo its own work.
  spinner.TakeBack(0, Arrow::Up);
  EXPECT_EQ(arrows, (std::vector<Arrow>{Arrow::Up, Arrow::Down}));
  EXPECT_EQ(spinner.Position(), 0);
}

TEST(Spinner, SetPositionWritesNothingAndFiresNothing) {
  Field field("MaskEdit1", "1", true);
  Spinner spinner("UpDown1", {.min = 1, .max = 100, .increment = 1, .position = 1}, &field);
  int events = 0;
  field.SetOnChange([&events] { ++events; });
  spinner.SetOnClick([&events](Arrow) { ++events; });
  spinner.SetPosition(40);
  EXPECT_EQ(field.Text(), "1");
  EXPECT_EQ(events, 0);
}

}  // namespace
