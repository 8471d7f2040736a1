#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QWindow>

#include "measurements_panel.h"
#include "page_fixture.h"

namespace {

class MeasurementsFocusTest : public PageTest {
 protected:
  Chart& Chart11() { return *Main().Registry().Get<Chart>("Chart11"); }

  // A right click on the chart, then a left click on «Измерения…» in the menu it opened.
  void OpenFromMenu() {
    Chart& chart = Chart11();
    QTest::mouseClick(&chart, Qt::RightButton, {}, chart.axisRect()->rect().center());
    QMenu* menu = AttachedTo<ChartMenu>(chart)->Menu();
    ASSERT_TRUE(menu->isVisible());
    QAction* entry = menu->findChild<QAction*>("measurements");
    ASSERT_NE(entry, nullptr);
    ASSERT_EQ(entry->text(), QString::fromUtf8("Измерения…"));
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
    QCoreApplication::processEvents();
  }

  MeasurementsPanel* Panel() { return AttachedTo<ChartMenu>(Chart11())->Measurements(); }

  // The key goes where the system would send it: to the window that has the keyboard.
  static void PressEscape() {
    QWindow* focused = QGuiApplication::focusWindow();
    ASSERT_NE(focused, nullptr);
    QTest::keyClick(focused, Qt::Key_Escape);
    QCoreApplication::processEvents();
  }
};

// Opened from the menu, the panel has the keyboard, also when it was already open behind the main
// window; Escape closes it and gives the keyboard back to the main window.
TEST_F(MeasurementsFocusTest, ThePanelTakesTheKeyboardAndEscapeClosesIt) {
  Play("click UpDown5 up 20");
  enum class Step { Open, Escape, BackToMainWindow };
  const struct {
    const char* what;
    Step step;
  } steps[] = {
      {"first opening", Step::Open},
      {"Escape", Step::Escape},
      {"opened again", Step::Open},
      {"the main window clicked", Step::BackToMainWindow},
      {"opened while open behind", Step::Open},
      {"Escape again", Step::Escape},
  };
  Main().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Main()));
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    switch (step.step) {
      case Step::Open: {
        OpenFromMenu();
        MeasurementsPanel* panel = Panel();
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(panel->isVisible());
        EXPECT_TRUE(QTest::qWaitFor([panel] { return panel->isActiveWindow(); }))
            << "the panel opened without the keyboard";
        QWidget* focus = QApplication::focusWidget();
        EXPECT_TRUE(focus && (focus == panel || panel->isAncestorOf(focus)));
        break;
      }
      case Step::Escape:
        PressEscape();
        EXPECT_FALSE(Panel()->isVisible()) << "Escape left the panel open";
        EXPECT_TRUE(QTest::qWaitFor([this] { return Main().isActiveWindow(); }));
        break;
      case Step::BackToMainWindow:
        Main().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Main()));
        ASSERT_TRUE(Panel()->isVisible());
        break;
    }
  }
}

}  // namespace
