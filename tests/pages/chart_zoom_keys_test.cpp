#include <QImage>
#include <QMenu>
#include <QTest>

#include "chart_cursors.h"
#include "chart_menu.h"
#include "chart_readout.h"
#include "page_fixture.h"

// What a person does to a zoomed chart and with the chart's keys, through real clicks, drags and
// key presses on the summator's time chart.
namespace {

enum class Gesture { Zoom, Pan };
enum class TakeBack { MenuEntry, Escape, Backspace, ReverseDrag };

struct ZoomCase {
  const char* name;
  Gesture gesture;
  TakeBack takeBack;
};

class ChartZoomKeys : public PageTest {
 protected:
  Chart& TimeChart() { return *Main().Registry().Get<Chart>("Chart11"); }

  static void Drag(Chart& chart, Qt::MouseButton button, QPoint from, QPoint to) {
    QTest::mousePress(&chart, button, {}, from);
    QTest::mouseMove(&chart, (from + to) / 2);
    QTest::mouseMove(&chart, to);
    QTest::mouseRelease(&chart, button, {}, to);
  }

  static QAction* MenuEntry(Chart& chart, const char* name) {
    return AttachedTo<ChartMenu>(chart)->Menu()->findChild<QAction*>(name);
  }

  // The menu as a right click opens it, then closed again: what it offers at that moment.
  static bool UndoOffered(Chart& chart) {
    QTest::mouseClick(&chart, Qt::RightButton, {}, chart.axisRect()->rect().center());
    QMenu* menu = AttachedTo<ChartMenu>(chart)->Menu();
    const QAction* entry = MenuEntry(chart, "undoZoom");
    const bool offered = menu->isVisible() && entry->isVisible() && entry->isEnabled();
    menu->hide();
    return offered;
  }

  // Pixels of the mark's dark red text inside its box.
  static int MarkPixels(Chart& chart) {
    const QRect box = chart.ZoomMarkRect();
    if (box.isEmpty()) return 0;
    const QImage image = chart.grab().toImage();
    int count = 0;
    for (int y = box.top(); y <= box.bottom(); ++y) {
      for (int x = box.left(); x <= box.right(); ++x) {
        const QColor color = image.pixelColor(x, y);
        if (color.red() > color.green() + 40 && color.red() > color.blue() + 40) ++count;
      }
    }
    return count;
  }
};

class ChartZoomTakeBack : public ChartZoomKeys, public testing::WithParamInterface<ZoomCase> {};

TEST_P(ChartZoomTakeBack, IsMarkedUntilTakenBack) {
  const ZoomCase& entry = GetParam();
  Play("click UpDown5 up 10");
  Chart& chart = TimeChart();
  Main().activateWindow();
  chart.Refresh();
  const QRect plotting = chart.axisRect()->rect();
  const QCPRange keys = chart.xAxis->range();
  const QCPRange values = chart.yAxis->range();
  EXPECT_FALSE(UndoOffered(chart));
  EXPECT_TRUE(chart.ZoomMarkRect().isEmpty());

  if (entry.gesture == Gesture::Zoom) {
    Drag(chart, Qt::LeftButton, plotting.topLeft() + QPoint(20, 20), plotting.center());
  } else {
    Drag(chart, Qt::RightButton, plotting.center(), plotting.center() + QPoint(40, 25));
  }
  ASSERT_TRUE(chart.Zoomed());
  EXPECT_NE(chart.xAxis->range(), keys);
  // The note stands on the panel, off the curves' frame, and is drawn.
  const QRect mark = chart.ZoomMarkRect();
  ASSERT_FALSE(mark.isEmpty());
  EXPECT_FALSE(mark.intersects(chart.axisRect()->rect().adjusted(-1, -1, 1, 1)));
  EXPECT_TRUE(chart.rect().contains(mark));
  EXPECT_GT(MarkPixels(chart), 20);
  EXPECT_TRUE(UndoOffered(chart));

  switch (entry.takeBack) {
    case TakeBack::MenuEntry:
      ChooseFromMenu(chart, "undoZoom");
      break;
    case TakeBack::Escape:
    case TakeBack::Backspace:
      // The gesture's click has given the chart the keyboard.
      ASSERT_TRUE(chart.hasFocus());
      QTest::keyClick(&chart,
                      entry.takeBack == TakeBack::Escape ? Qt::Key_Escape : Qt::Key_Backspace);
      break;
    case TakeBack::ReverseDrag:
      Drag(chart, Qt::LeftButton, plotting.center(), plotting.center() - QPoint(40, 40));
      break;
  }
  EXPECT_FALSE(chart.Zoomed());
  EXPECT_TRUE(chart.ZoomMarkRect().isEmpty());
  EXPECT_EQ(MarkPixels(chart), 0);
  EXPECT_FALSE(UndoOffered(chart));
  EXPECT_DOUBLE_EQ(chart.xAxis->range().lower, keys.lower);
  EXPECT_DOUBLE_EQ(chart.xAxis->range().upper, keys.upper);
  EXPECT_DOUBLE_EQ(chart.yAxis->range().lower, values.lower);
  EXPECT_DOUBLE_EQ(chart.yAxis->range().upper, values.upper);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, ChartZoomTakeBack,
    testing::Values(ZoomCase{"ZoomByMenu", Gesture::Zoom, TakeBack::MenuEntry},
                    ZoomCase{"ZoomByEscape", Gesture::Zoom, TakeBack::Escape},
                    ZoomCase{"ZoomByBackspace", Gesture::Zoom, TakeBack::Backspace},
                    ZoomCase{"ZoomByReverseDrag", Gesture::Zoom, TakeBack::ReverseDrag},
                    ZoomCase{"PanByMenu", Gesture::Pan, TakeBack::MenuEntry},
                    ZoomCase{"PanByEscape", Gesture::Pan, TakeBack::Escape}),
    [](const auto& info) { return std::string(info.param.name); });

// On every chart of the three windows the note stands on the panel, clear of the plotting area,
// its axis labels' side and the chart's edge, and goes with the zoom.
TEST_F(ChartZoomKeys, EveryChartsNoteStandsOffItsPlottingArea) {
  Play("type MaskEdit33 2\ndblclick Chart17\ntype MaskEdit37 2\ndblclick Chart19");
  int charts = 0;
  for (ControlRegistry* registry : AllRegistries()) {
    for (const QString& name : registry->Names()) {
      auto* chart = dynamic_cast<Chart*>(registry->Find(name));
      if (!chart) continue;
      SCOPED_TRACE(name.toStdString());
      ++charts;
      for (QWidget* parent = chart; parent; parent = parent->parentWidget()) {
        if (parent->objectName().startsWith("TabSheet")) Play("show " + parent->objectName());
      }
      chart->replot(QCustomPlot::rpImmediateRefresh);
      const QRect plotting = chart->axisRect()->rect();
      Drag(*chart, Qt::LeftButton, plotting.topLeft() + QPoint(10, 10), plotting.center());
      ASSERT_TRUE(chart->Zoomed());
      chart->replot(QCustomPlot::rpImmediateRefresh);
      const QRect mark = chart->ZoomMarkRect();
      EXPECT_FALSE(mark.intersects(chart->axisRect()->rect().adjusted(-1, -1, 1, 1)));
      EXPECT_TRUE(chart->rect().adjusted(2, 2, -2, -2).contains(mark));
      EXPECT_GT(MarkPixels(*chart), 20);
      chart->UndoZoom();
      EXPECT_TRUE(chart->ZoomMarkRect().isEmpty());
    }
  }
  EXPECT_GE(charts, 12);
}

TEST_F(ChartZoomKeys, EscapeOnAnUnzoomedWaveformChartStillClosesItsWindow) {
  Play("type MaskEdit33 2\ndblclick Chart17");
  QWidget* window = windows_.WaveformWindowNamed("Form2");
  ASSERT_TRUE(window->isVisible());
  window->activateWindow();
  QCoreApplication::processEvents();
  Chart& chart = *windows_.WaveformWindowNamed("Form2")->Registry().Get<Chart>("Chart17");
  const QRect plotting = chart.axisRect()->rect();
  Drag(chart, Qt::LeftButton, plotting.topLeft() + QPoint(20, 20), plotting.center());
  ASSERT_TRUE(chart.Zoomed());
  ASSERT_TRUE(chart.hasFocus());
  QTest::keyClick(&chart, Qt::Key_Escape);
  EXPECT_FALSE(chart.Zoomed());
  EXPECT_TRUE(window->isVisible());
  QTest::keyClick(&chart, Qt::Key_Escape);
  EXPECT_FALSE(window->isVisible());
}

TEST_F(ChartZoomKeys, AClickGivesTheChartTheKeysSoALetterPlacesACursor) {
  Play("click UpDown5 up 10");
  Chart& chart = TimeChart();
  ChooseFromMenu(chart, "cursors");
  auto* field = Main().Registry().Get<QWidget>("MaskEdit20");
  Main().activateWindow();
  QCoreApplication::processEvents();
  QTest::mouseClick(field, Qt::LeftButton);
  ASSERT_TRUE(field->hasFocus());
  const QString before = Text("MaskEdit20");

  const QRect plotting = chart.axisRect()->rect();
  QTest::mouseClick(&chart, Qt::LeftButton, {}, plotting.center() + QPoint(-60, 0));
  EXPECT_TRUE(chart.hasFocus());
  ChartCursors& cursors = *AttachedTo<ChartCursors>(chart);
  ASSERT_TRUE(cursors.Position(CursorName::A));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_B);
  EXPECT_EQ(Text("MaskEdit20"), before);
  EXPECT_TRUE(cursors.Position(CursorName::B));
}

TEST_F(ChartZoomKeys, KeyboardCursorsNeitherHideEachOtherNorSitUnderTheTooltip) {
  Play("click UpDown5 up 10");
  Chart& chart = TimeChart();
  ChooseFromMenu(chart, "cursors");
  chart.setFocus();
  ChartCursors& cursors = *AttachedTo<ChartCursors>(chart);
  const ChartReadout& tooltip = *AttachedTo<ChartReadout>(chart);
  const auto apart = [&] {
    return std::fabs(chart.xAxis->coordToPixel(*cursors.Position(CursorName::A)) -
                     chart.xAxis->coordToPixel(*cursors.Position(CursorName::B)));
  };
  for (const Qt::Key key : {Qt::Key_A, Qt::Key_Right, Qt::Key_B, Qt::Key_Left}) {
    QTest::keyClick(&chart, key);
    QCoreApplication::processEvents();
    ASSERT_FALSE(tooltip.Box().isEmpty());
    EXPECT_FALSE(tooltip.Box().intersects(cursors.ReadoutFrame())) << key;
  }
  ASSERT_TRUE(cursors.Position(CursorName::A) && cursors.Position(CursorName::B));
  EXPECT_GE(apart(), 24);
  // The readout holds its Δ and 1/|Δt| rows, which the tooltip keeps clear of.
  EXPECT_EQ(cursors.ReadoutRows().back().front(), QString::fromUtf8("Δ"));
  EXPECT_TRUE(cursors.SpanLine().startsWith(QString::fromUtf8("1/|Δt|")));

  // The mouse anywhere over the plotting area: the tooltip never covers the readout.
  QTest::keyClick(&chart, Qt::Key_Escape);
  const QRect plotting = chart.axisRect()->rect();
  int shown = 0;
  for (int y = plotting.top() + 2; y < plotting.bottom(); y += 12) {
    for (int x = plotting.left() + 2; x < plotting.right(); x += 12) {
      QTest::mouseMove(&chart, QPoint(x, y));
      if (tooltip.Box().isEmpty()) continue;
      ++shown;
      ASSERT_FALSE(tooltip.Box().intersects(cursors.ReadoutFrame())) << x << ", " << y;
    }
  }
  EXPECT_GT(shown, 100);
}

}  // namespace
