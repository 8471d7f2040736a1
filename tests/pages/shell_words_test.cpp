#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <string>
#include <vector>

#include "field_names.h"
#include "measurements_panel.h"
#include "measurements_words.h"
#include "page_control.h"
#include "page_fixture.h"
#include "page_menu.h"
#include "page_menu_entries.h"
#include "pages/page_table.h"

namespace {

QString Words(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

class ShellWordsTest : public PageTest {};

// The window's title, the axes above the table and its buttons, as the lab words them for the
// chart's titles.
TEST_F(ShellWordsTest, TheMeasurementsPanelSaysWhatTheLabWordsForItsChart) {
  Play("click UpDown5 up 20\n");
  Chart& chart = *Main().Registry().Get<Chart>("Chart11");
  ChooseFromMenu(chart, "measurements");
  MeasurementsPanel* panel = AttachedTo<ChartMenu>(chart)->Measurements();
  ASSERT_NE(panel, nullptr);
  const ChartDescription& described = chart.Model().Description();
  const MeasurementsWords words = MeasurementsWordsFor(described.bottomTitle, described.leftTitle);
  EXPECT_EQ(panel->windowTitle(), Words(words.title));
  EXPECT_EQ(panel->findChild<QLabel*>("measurementAxes")->text(), Words(words.axes));
  EXPECT_EQ(panel->findChild<QPushButton*>("copyMeasurements")->text(), Words(words.copy));
  EXPECT_EQ(panel->findChild<QPushButton*>("close")->text(), Words(words.close));
  EXPECT_EQ(words.axes, "По горизонтали: " + std::string(described.bottomTitle) +
                            "; по вертикали: " + std::string(described.leftTitle));
}

// Every chart of every page is spoken of as the lab names it, place words and all.
TEST_F(ShellWordsTest, EveryChartIsNamedAsTheLabNamesItOnItsPage) {
  int alike = 0;
  for (const PageEntry& entry : CircuitPages()) {
    const PageDescription& page = Main().Model().PageOn(entry.sheet)->Description();
    const std::vector<std::string> names = ChartAccessibleNamesOn(page);
    for (std::size_t i = 0; i < page.charts.size(); ++i) {
      auto* chart = Main().Registry().Get<Chart>(page.charts[i].name);
      QAccessibleInterface* face = QAccessible::queryAccessibleInterface(chart);
      EXPECT_EQ(face->text(QAccessible::Name), QString::fromStdString(names[i]))
          << page.charts[i].name;
      if (!chart->PlaceWords().empty()) ++alike;
    }
  }
  EXPECT_GT(alike, 0) << "no page has charts its titles alone name alike";
}

// Each page offers the «Формулы» window in the page menu's words for it.
TEST_F(ShellWordsTest, EachPageOffersTheFormulasInThePageMenusWords) {
  std::string_view caption;
  for (const PageMenuRow& row : PageMenuTable())
    if (row.name == "formulas") caption = row.caption;
  ASSERT_FALSE(caption.empty());
  for (const PageEntry& entry : CircuitPages()) {
    auto* sheet = Main().Registry().Get<TabSheet>(QString::fromUtf8(entry.sheet));
    Main().Tabs()->SetActivePage(sheet);
    const QPoint spot = Background(*sheet);
    ASSERT_FALSE(spot.isNull()) << entry.sheet;
    RightClickThroughWindow(*sheet, spot);
    QMenu* menu = Main().findChild<PageMenu*>()->Menu();
    ASSERT_NE(menu, nullptr) << entry.sheet;
    auto* action = menu->findChild<QAction*>("formulas");
    ASSERT_NE(action, nullptr) << entry.sheet;
    EXPECT_EQ(action->text(), Words(caption)) << entry.sheet;
    menu->hide();
  }
}

}  // namespace
