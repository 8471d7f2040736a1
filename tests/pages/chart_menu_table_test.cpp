#include <QAction>
#include <QMenu>
#include <QTest>

#include "chart_menu_entries.h"
#include "page_fixture.h"

namespace {

// A menu as a person reads it: each shown entry by name, "-" for one greyed, "*" for one ticked,
// "|" for a separator, and the caption after "=".
QString Shown(const QMenu& menu) {
  QStringList shown;
  for (const QAction* action : menu.actions()) {
    if (!action->isVisible()) continue;
    if (action->isSeparator()) {
      shown << "|";
      continue;
    }
    const QString name = action->menu() ? action->menu()->objectName() : action->objectName();
    shown << name + (action->isEnabled() ? "" : "-") + (action->isChecked() ? "*" : "") + "=" +
                 action->text();
  }
  return shown.join(' ');
}

QString Expected(const ChartMenuState& state) {
  QStringList expected;
  for (const ChartMenuEntry& entry : ChartMenuEntries(ChartShell::Desktop, state)) {
    if (entry.separatorBefore) expected << "|";
    expected << QString::fromUtf8(entry.name.data(), static_cast<qsizetype>(entry.name.size())) +
                    (entry.enabled ? "" : "-") + (entry.checked.value_or(false) ? "*" : "") + "=" +
                    QString::fromUtf8(entry.caption.data(),
                                      static_cast<qsizetype>(entry.caption.size()));
  }
  return expected.join(' ');
}

struct MenuCase {
  const char* name;
  const char* script;  // what the person did before the right click
  const char* window;  // empty for the main window
  const char* chart;
  ChartMenuState state;
};

class ChartMenuTableTest : public testing::TestWithParam<MenuCase>, public PageSession {
 protected:
  Chart& ChartOf(const MenuCase& test) {
    ControlRegistry& registry =
        *test.window ? windows_.WaveformWindowNamed(test.window)->Registry() : Main().Registry();
    return *registry.Get<Chart>(test.chart);
  }
};

TEST_P(ChartMenuTableTest, TheRightClickShowsTheTablesDesktopEntries) {
  const MenuCase& test = GetParam();
  Play(test.script);
  Chart& chart = ChartOf(test);
  QTest::mouseClick(&chart, Qt::RightButton, {}, chart.axisRect()->rect().center());
  QMenu* menu = AttachedTo<ChartMenu>(chart)->Menu();
  ASSERT_TRUE(menu->isVisible());
  EXPECT_EQ(Shown(*menu).toStdString(), Expected(test.state).toStdString());

  // The sizes name the chart's pixels as it stands, each asking a file name.
  const QMenu* sizes = menu->findChild<QMenu*>("saveImage");
  ASSERT_NE(sizes, nullptr);
  const auto expectedSizes = ImageSizes("saveImage", chart.width(), chart.height());
  ASSERT_EQ(sizes->actions().size(), static_cast<qsizetype>(expectedSizes.size()));
  for (std::size_t i = 0; i < expectedSizes.size(); ++i) {
    const QAction* size = sizes->actions()[static_cast<qsizetype>(i)];
    EXPECT_EQ(size->objectName().toStdString(), expectedSizes[i].name);
    EXPECT_EQ(size->text().toStdString(), expectedSizes[i].caption);
  }
  menu->hide();
}

INSTANTIATE_TEST_SUITE_P(
    Charts, ChartMenuTableTest,
    testing::Values(
        MenuCase{"EmptyPageChart", "", "", "Chart11", {}},
        MenuCase{"CurveAndCursors",
                 "click UpDown5 up\ncursor Chart11 A 100",
                 "",
                 "Chart11",
                 {.hasData = true, .cursorsOn = true}},
        MenuCase{"EnlargedWindow",
                 "type MaskEdit33 7\nclick UpDown15 up 4\nclick UpDown18 up\ndblclick Chart17",
                 "Form2",
                 "Chart17",
                 {.hasData = true, .onPage = false}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PageTest, PinnedCurvesEnableTheirTakingAwayInTheMenu) {
  Play("click UpDown5 up");
  Chart& chart = *Main().Registry().Get<Chart>("Chart11");
  ChooseFromMenu(chart, "pinCurves");
  QTest::mouseClick(&chart, Qt::RightButton, {}, chart.axisRect()->rect().center());
  QMenu* menu = AttachedTo<ChartMenu>(chart)->Menu();
  EXPECT_EQ(Shown(*menu).toStdString(),
            Expected({.hasData = true, .hasPinned = true}).toStdString());
  menu->hide();
}

}  // namespace
