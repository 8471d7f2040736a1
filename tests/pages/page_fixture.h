#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMenu>
#include <QTest>
#include <sstream>
#include <vector>

#include "application.h"
#include "chart.h"
#include "chart_menu.h"
#include "controls.h"
#include "main_window.h"
#include "script_session.h"

// A fresh set of windows, driven by the scripted-session language through real input events; the
// test then reads the series and fields directly. A table-driven test makes one per case.
class PageSession {
 public:
  PageSession() : session_(windows_, output_) {
    windows_.mainWindow->show();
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

  MainWindow& Main() { return *windows_.mainWindow; }
  // The controls of the main window, then of each enlarged window in the lab's order.
  std::vector<ControlRegistry*> AllRegistries() {
    std::vector<ControlRegistry*> registries{&Main().Registry()};
    for (const auto& window : windows_.waveformWindows) registries.push_back(&window->Registry());
    return registries;
  }
  const Series& SeriesNamed(const char* name) { return *Main().Registry().GetSeries(name); }
  QString Text(const char* field) { return Main().Registry().Get<MaskEdit>(field)->Text(); }
  int Calls(const char* routine) {
    const auto& calls = Main().RoutineCalls();
    const auto found = calls.find(routine);
    return found == calls.end() ? 0 : found->second;
  }

 protected:
  Application windows_;
  std::ostringstream output_;
  ScriptSession session_;
};

class PageTest : public testing::Test, public PageSession {};

// A point of a page where no control stands, towards its bottom left; null for none.
inline QPoint Background(QWidget& page) {
  for (int y = page.height() - 4; y > 0; y -= 8) {
    for (int x = 4; x < page.width(); x += 8) {
      if (!page.childAt(QPoint(x, y))) return {x, y};
    }
  }
  return {};
}

// A right click at `spot` of `widget` through its window, as the mouse gives it: the window turns
// it into the menu request that a control may take or leave to the control it stands on.
inline void RightClickThroughWindow(QWidget& widget, QPoint spot) {
  QWidget* window = widget.window();
  QTest::mouseClick(window->windowHandle(), Qt::RightButton, {}, widget.mapTo(window, spot));
  QCoreApplication::processEvents();
}

// A right click without dragging on a chart, then the named entry of the menu it opened.
inline void ChooseFromMenu(Chart& chart, const char* entry) {
  QTest::mouseClick(&chart, Qt::RightButton, {}, chart.axisRect()->rect().center());
  QMenu* menu = AttachedTo<ChartMenu>(chart)->Menu();
  ASSERT_TRUE(menu->isVisible());
  QAction* action = menu->findChild<QAction*>(entry);
  ASSERT_NE(action, nullptr) << entry;
  ASSERT_TRUE(action->isEnabled() && action->isVisible()) << entry;
  action->trigger();
  menu->hide();
  QCoreApplication::processEvents();
}
