#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "lab.h"

// One page's rules as a table: what a person does to its fields and spinners, and what the page
// then holds. Each case starts from a fresh lab, as at start-up.
struct Action {
  enum class Kind { Type, Clear, Up, Down, Press };
  Kind kind;
  std::string control;
  std::string text = {};
};

// The field's whole text replaced by `text` in one edit, as a paste does.
inline Action Type(std::string field, std::string text) {
  return {Action::Kind::Type, std::move(field), std::move(text)};
}
inline Action Clear(std::string field) {
  return {Action::Kind::Clear, std::move(field)};
}
inline Action Up(std::string spinner) {
  return {Action::Kind::Up, std::move(spinner)};
}
inline Action Down(std::string spinner) {
  return {Action::Kind::Down, std::move(spinner)};
}
// The same arrow clicked `times` times.
std::vector<Action> Ups(const std::string& spinner, int times);
std::vector<Action> Downs(const std::string& spinner, int times);
// Runs of steps one after another.
std::vector<Action> Steps(std::initializer_list<std::vector<Action>> parts);
inline Action Press(std::string button) {
  return {Action::Kind::Press, std::move(button)};
}

struct CountCheck {
  std::string series;
  std::size_t count;
};

// A point of a series by index; a negative index counts from the end (-1 is the last).
struct PointCheck {
  std::string series;
  int index;
  double x, y;
  double tolerance = 1e-9;
};

struct TextCheck {
  std::string field;
  std::string text;
};

struct PageCase {
  const char* why;  // the circuit's own reason for the expected values
  std::vector<Action> steps;
  std::vector<CountCheck> counts = {};
  std::vector<PointCheck> points = {};
  std::vector<TextCheck> texts = {};
  std::vector<std::string> marked = {};  // fields whose value the routine refused, all others clear
  std::vector<std::string> faults = {};  // the fault messages shown, in order
  std::vector<std::pair<std::string, int>> routineRuns = {};  // routine, times it ran
};

// Plays the steps on a fresh lab and checks everything the case names; the fields checked for a
// mark are every field of the lab.
void CheckPageCase(const PageCase& pageCase);

// Every case of a table, each under its reason.
template <std::size_t N>
void CheckPageCases(const PageCase (&cases)[N]) {
  for (const PageCase& pageCase : cases) CheckPageCase(pageCase);
}
