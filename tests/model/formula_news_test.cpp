#include "formula_news.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "lab.h"
#include "spinner.h"

namespace {

Lesson HidingR() {
  Lesson lesson;
  lesson.title = "Сумматор";
  lesson.hidden = {{"MaskEdit17", false}};
  return lesson;
}

// Each step acts on the lab, then asks what a screen reader hears of it.
TEST(FormulaNews, TellsTheResultsTheRunsSinceTheLastAskingChanged) {
  Lab lab;
  FormulaNews news(lab);
  auto click = [&lab](const char* spinner, Arrow arrow, int times) {
    for (int i = 0; i < times; ++i) lab.Controls().GetSpinner(spinner).Click(arrow);
  };
  const struct {
    const char* why;
    std::function<void()> act;
    std::string heard;
  } steps[] = {
      {"the first asking tells nothing", [] {}, ""},
      {"one step of Uc1", [&] { click("UpDown5", Arrow::Up, 1); }, "A = 1 мВ; G = 1; fср = 15 МГц"},
      {"no run since", [] {}, ""},
      {"a held arrow is heard once, as where it ended", [&] { click("UpDown5", Arrow::Up, 4); },
       "A = 5 мВ"},
      {"a step there and back changes nothing",
       [&] {
         click("UpDown5", Arrow::Up, 1);
         click("UpDown5", Arrow::Down, 1);
       },
       ""},
      {"another page is read anew", [&] { lab.ShowPage("TabSheet3"); }, ""},
      {"and so is the page turned back to", [&] { lab.ShowPage("TabSheet2"); }, ""},
      {"a lesson opened starts afresh", [&] { lab.OpenLesson(HidingR()); }, ""},
      {"R hidden: A, G and fср read «?» before and after", [&] { click("UpDown5", Arrow::Up, 2); },
       ""},
      {"the lesson closed starts afresh", [&] { lab.CloseLesson(); }, ""},
      {"then a step is heard again", [&] { click("UpDown5", Arrow::Down, 1); }, "A = 6 мВ"},
  };
  for (const auto& step : steps) {
    step.act();
    EXPECT_EQ(news.Take(), step.heard) << step.why;
  }
}

TEST(FormulaNews, WhatThePanelShowsWhenItComesIntoViewCountsAsHeard) {
  Lab lab;
  FormulaNews news(lab);
  news.Take();
  for (int i = 0; i < 3; ++i) lab.Controls().GetSpinner("UpDown5").Click(Arrow::Up);
  news.HeardNow();
  EXPECT_EQ(news.Take(), "");
}

}  // namespace
