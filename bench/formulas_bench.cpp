#include <benchmark/benchmark.h>

#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "formula_mathml.h"
#include "formula_text.h"
#include "headless_player.h"
#include "lab.h"
#include "lab_formulas.h"
#include "page_clicks.h"

namespace {

// A lab after a click's set-up, as the panel finds it after the click.
std::shared_ptr<Lab> LabAfter(const PageClick& click) {
  auto lab = std::make_shared<Lab>();
  std::ostringstream ignored;
  HeadlessPlayer player(*lab, ignored);
  std::vector<ScriptCommand> commands;
  if (!player.Parse(click.setup, commands)) player.Run(commands);
  return lab;
}

// A lab made when its benchmark first runs, not when the benchmarks are registered: a filtered
// run would otherwise play every click's set-up and keep all their curves in memory.
class LazyLab {
 public:
  explicit LazyLab(PageClick click, bool inLesson = false)
      : click_(std::move(click)), inLesson_(inLesson) {}
  Lab& Get() {
    if (!lab_) {
      lab_ = LabAfter(click_);
      if (inLesson_) HideEveryField(*lab_);
    }
    return *lab_;
  }

 private:
  // The most a student's panel conceals: every field of the page hidden by a lesson.
  static void HideEveryField(Lab& lab) {
    Lesson lesson;
    lesson.title = "Все поля скрыты";
    for (const FieldDescription& field : lab.PageOn(lab.CurrentPage())->Description().fields)
      lesson.hidden.push_back({field.name, false});
    lab.OpenLesson(lesson);
  }

  PageClick click_;
  bool inLesson_;
  std::shared_ptr<Lab> lab_;
};

// What a click adds when the panel is shown: the page's lines from its last run's values, and
// each line in the forms a shell paints and reads out (MathML and plain text).
void RegisterFormulaBenchmarks() {
  for (const PageClick& click : LoadPageClicks()) {
    const auto lab = std::make_shared<LazyLab>(click);
    const std::string name = click.page + click.name;
    benchmark::RegisterBenchmark(("FormulaPanel/" + name).c_str(), [lab](benchmark::State& state) {
      const Lab& shown = lab->Get();
      for (auto _ : state) benchmark::DoNotOptimize(CurrentPageFormulas(shown));
    })->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("FormulaPanelWritten/" + name).c_str(), [lab](benchmark::State&
                                                                                    state) {
      const Lab& shown = lab->Get();
      for (auto _ : state) {
        std::size_t characters = 0;
        for (const FormulaLine& line : CurrentPageFormulas(shown).lines) {
          characters += FormulaLinePlainText(line, ",").size();
          characters += FormulaLineMathML(line, ",").size();
        }
        benchmark::DoNotOptimize(characters);
      }
    })->Unit(benchmark::kMicrosecond);
    const auto student = std::make_shared<LazyLab>(click, true);
    benchmark::RegisterBenchmark(("FormulaPanelInLesson/" + name).c_str(),
                                 [student](benchmark::State& state) {
                                   const Lab& shown = student->Get();
                                   for (auto _ : state)
                                     benchmark::DoNotOptimize(CurrentPageFormulas(shown));
                                 })
        ->Unit(benchmark::kMicrosecond);
  }
}

const bool kRegistered = (RegisterFormulaBenchmarks(), true);

}  // namespace
