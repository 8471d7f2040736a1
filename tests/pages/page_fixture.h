#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <sstream>

#include "Model.h"
#include "application.h"
#include "chart.h"
#include "controls.h"
#include "script_session.h"

// A fresh set of windows per test, driven by the scripted-session language through real input
// events; the test then reads the series and fields directly.
class PageTest : public testing::Test {
 protected:
  PageTest() : session_(windows_, output_) {
    windows_.Form1->show();
    QCoreApplication::processEvents();
  }

  // Plays script lines; a line the session cannot read fails the test.
  void Play(const QString& script) {
    std::vector<ScriptCommand> commands;
    const auto error = session_.Parse(script, commands);
    ASSERT_FALSE(error.has_value()) << error->toStdString();
    session_.Run(commands);
    QCoreApplication::processEvents();
  }

  // What print, count, calls and faults lines wrote since the last call.
  std::string TakeOutput() {
    std::string text = output_.str();
    output_.str({});
    return text;
  }

  TForm1& Form1() { return *windows_.Form1; }
  const Series& SeriesNamed(const char* name) { return *Form1().Registry().GetSeries(name); }
  QString Text(const char* field) { return Form1().Registry().Get<MaskEdit>(field)->Text(); }
  int Calls(const char* routine) {
    const auto& calls = Form1().RoutineCalls();
    const auto found = calls.find(routine);
    return found == calls.end() ? 0 : found->second;
  }

  Application windows_;
  std::ostringstream output_;
  ScriptSession session_;
};
