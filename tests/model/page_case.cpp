#include "page_case.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

void Play(Lab& lab, const Action& step) {
  const ControlSet& controls = lab.Controls();
  switch (step.kind) {
    case Action::Kind::Type: {
      Field& field = controls.GetField(step.control);
      // A person cannot type into a read-only field: such a step is a mistake in the table.
      if (!field.Editable()) ADD_FAILURE() << step.control << " is read-only";
      field.SelectAll();
      field.Type(step.text);
      return;
    }
    case Action::Kind::Clear: {
      Field& field = controls.GetField(step.control);
      field.SelectAll();
      field.PressKey(EditKey::Delete);
      return;
    }
    case Action::Kind::Up:
      return controls.GetSpinner(step.control).Click(Arrow::Up);
    case Action::Kind::Down:
      return controls.GetSpinner(step.control).Click(Arrow::Down);
    case Action::Kind::Press:
      return controls.GetButton(step.control).Press();
  }
}

void CheckPoint(const ControlSet& controls, const PointCheck& check) {
  const auto& points = controls.GetSeries(check.series).Points();
  const int size = static_cast<int>(points.size());
  const int index = check.index < 0 ? size + check.index : check.index;
  ASSERT_TRUE(index >= 0 && index < size) << check.series << " has no point " << check.index;
  EXPECT_NEAR(points[index].x, check.x, check.tolerance)
      << check.series << "[" << check.index << "].x";
  EXPECT_NEAR(points[index].y, check.y, check.tolerance)
      << check.series << "[" << check.index << "].y";
}

}  // namespace

std::vector<Action> Ups(const std::string& spinner, int times) {
  return std::vector<Action>(static_cast<std::size_t>(times), Up(spinner));
}

std::vector<Action> Downs(const std::string& spinner, int times) {
  return std::vector<Action>(static_cast<std::size_t>(times), Down(spinner));
}

std::vector<Action> Steps(std::initializer_list<std::vector<Action>> parts) {
  std::vector<Action> steps;
  for (const auto& part : parts) steps.insert(steps.end(), part.begin(), part.end());
  return steps;
}

void CheckPageCase(const PageCase& pageCase) {
  SCOPED_TRACE(pageCase.why);
  Lab lab;
  std::vector<std::string> faults;
  lab.Context().SetFaultReporter([&faults](const std::string& fault) { faults.push_back(fault); });
  for (const Action& step : pageCase.steps) Play(lab, step);

  const ControlSet& controls = lab.Controls();
  for (const CountCheck& check : pageCase.counts)
    EXPECT_EQ(controls.GetSeries(check.series).Count(), check.count) << check.series;
  for (const PointCheck& check : pageCase.points) CheckPoint(controls, check);
  for (const TextCheck& check : pageCase.texts)
    EXPECT_EQ(controls.GetField(check.field).Text(), check.text) << check.field;
  for (const Field* field : controls.Fields()) {
    const bool expected =
        std::ranges::find(pageCase.marked, field->Name()) != pageCase.marked.end();
    EXPECT_EQ(!field->Refusal().empty(), expected) << field->Name() << ": " << field->Refusal();
  }
  EXPECT_EQ(faults, pageCase.faults);
  for (const auto& [routine, runs] : pageCase.routineRuns) {
    const auto& calls = lab.Context().RoutineCalls();
    const auto found = calls.find(routine);
    EXPECT_EQ(found == calls.end() ? 0 : found->second, runs) << routine;
  }
}
