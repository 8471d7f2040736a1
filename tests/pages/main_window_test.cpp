#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "axis_ranges.h"
#include "chart_pixels.h"
#include "page_fixture.h"

namespace {

using MainWindowTest = PageTest;

TEST_F(MainWindowTest, StartsOnTheSummatorWithEveryChartEmpty) {
  EXPECT_EQ(Main().Tabs()->ActivePage()->objectName(), "TabSheet2");
  EXPECT_EQ(Main().size(), QSize(782, 542));
  EXPECT_TRUE(Main().RoutineCalls().empty());
  for (const QString& name : Main().Registry().Names()) {
    // The registry also holds names that are not series; FindSeries gives null for those.
    if (const Series* series = Main().Registry().FindSeries(name)) {
      EXPECT_TRUE(series->Empty()) << name.toStdString();
    }
  }
}

TEST_F(MainWindowTest, TenTabsInOrderWithTheirCaptionsInFull) {
  // Captions are compared exactly, including the leading space of the first one.
  const std::pair<const char*, const char*> tabs[] = {
      {"TabSheet4", " Генератор стабильного тока"},
      {"TabSheet5", "Логарифматор"},
      {"TabSheet6", "Антилогарифматор"},
      {"TabSheet7", "Преобразователь напряжения"},
      {"TabSheet9", "Преобразователь проводимости"},
      {"TabSheet2", "Инвертирующий сумматор"},
      {"TabSheet3", "Компаратор"},
      {"TabSheet8", "Экстрематор"},
      {"TabSheet10", "Амплитудный модулятор"},
      {"TabSheet11", "Балансный модулятор"},
  };
  const auto& pages = Main().Tabs()->Pages();
  // The loop below indexes the table by page number, so a surplus page must stop the test here.
  ASSERT_EQ(pages.size(), std::size(tabs));
  const QFontMetrics metrics(Main().Tabs()->font());
  for (std::size_t i = 0; i < pages.size(); ++i) {
    EXPECT_EQ(pages[i]->objectName(), tabs[i].first);
    EXPECT_EQ(pages[i]->Caption(), QString::fromUtf8(tabs[i].second));
    const QRect tab = Main().Tabs()->TabRect(pages[i]);
    EXPECT_GE(tab.width(), metrics.horizontalAdvance(pages[i]->Caption())) << tabs[i].first;
  }
}

TEST_F(MainWindowTest, SwitchingPagesKeepsCurvesAndTexts) {
  Play("click UpDown5 up 3\nshow TabSheet3\nshow TabSheet2");
  EXPECT_EQ(Text("MaskEdit20"), "3");
  EXPECT_EQ(SeriesNamed("Series12").Count(), 4000u);
  EXPECT_EQ(Main().Tabs()->ActivePage()->objectName(), "TabSheet2");
  // Three clicks account for all three runs: switching pages there and back adds none.
  EXPECT_EQ(Calls("CalcSummator"), 3);
}

TEST_F(MainWindowTest, ChartTakesTheCurveIntoViewAfterTheHandlerReturns) {
  Play("click UpDown5 up 10");
  auto* chart = Main().Registry().Get<Chart>("Chart11");
  // The curve's ends, at -10 and 10, must each lie within one pixel of the intended inset.
  const DataInset values = InsetOf(chart->yAxis, -10, 10);
  EXPECT_NEAR(values.atLower, kCurveInsetPixels, 1);
  EXPECT_NEAR(values.atUpper, kCurveInsetPixels, 1);
  EXPECT_NEAR(InsetOf(chart->xAxis, 0, 1999.5).atUpper, kCurveInsetPixels, 1);
}

// One replot per chart per action, after the handler has returned: a chart drawn twice would
// double the cost of every large run. A key press in a field and an arrow click, each through
// the real widgets.
TEST_F(MainWindowTest, AnActionDrawsEachOfItsChartsOnce) {
  // The page is shown before the counters are connected, so redraws during Play are not counted.
  Play("show TabSheet3");
  int replots[2] = {};
  const char* charts[] = {"Chart12", "Chart13"};
  for (int i = 0; i < 2; ++i) {
    QObject::connect(Main().Registry().Get<Chart>(charts[i]), &QCustomPlot::afterReplot,
                     [&replots, i] { ++replots[i]; });
  }
  auto* field = Main().Registry().Get<MaskEdit>("MaskEdit25");
  field->setFocus();
  // Puts the cursor at the end without selecting, so the typed digit is added to the text and does
  // not replace it.
  field->end(false);
  QTest::keyClick(field, Qt::Key_1);
  QCoreApplication::processEvents();
  EXPECT_EQ(Calls("CalcComparator"), 1);
  EXPECT_EQ(replots[0], 1);
  EXPECT_EQ(replots[1], 1);

  QTest::mouseClick(Main().Registry().Get<UpDown>("UpDown8")->ArrowButton(Arrow::Up),
                    Qt::LeftButton);
  QCoreApplication::processEvents();
  EXPECT_EQ(Calls("CalcComparator"), 2);
  // The counters run on from the key press, so 2 means one redraw for each action.
  EXPECT_EQ(replots[0], 2);
  EXPECT_EQ(replots[1], 2);
}

TEST_F(MainWindowTest, UpAndDownKeysInAnAssociatedFieldActAsClicks) {
  // Three steps up and one down leave 2, while the routine runs for all four.
  Play("key MaskEdit20 Up 3\nkey MaskEdit20 Down");
  EXPECT_EQ(Text("MaskEdit20"), "2");
  EXPECT_EQ(Calls("CalcSummator"), 4);
}

TEST_F(MainWindowTest, ReadOnlyFieldsRefuseTypingAndPasting) {
  // This is the field that takes the Up and Down keys above: it refuses edits to its text, yet
  // still steps.
  Play("type MaskEdit20 5\npaste MaskEdit20 7\nclear MaskEdit20");
  EXPECT_EQ(Text("MaskEdit20"), "0");
  EXPECT_EQ(Calls("CalcSummator"), 0);
}

TEST_F(MainWindowTest, HeldArrowRepeatsByIncrementWithoutSpeedingUp) {
  auto* spinner = Main().Registry().Get<UpDown>("UpDown5");
  QToolButton* up = spinner->ArrowButton(Arrow::Up);
  EXPECT_TRUE(up->autoRepeat());
  const double delay = up->autoRepeatDelay();
  const double interval = up->autoRepeatInterval();
  // As the spinner's description gives them to every shell; the browser's held arrow keeps to the
  // same (tests/web/chart_words.test.mjs).
  for (const Arrow arrow : {Arrow::Up, Arrow::Down}) {
    EXPECT_EQ(spinner->ArrowButton(arrow)->autoRepeatDelay(), SpinnerRepeat{}.delayMs);
    EXPECT_EQ(spinner->ArrowButton(arrow)->autoRepeatInterval(), SpinnerRepeat{}.intervalMs);
  }
  EXPECT_EQ(delay, 400);
  EXPECT_EQ(interval, 60);
  // Held until it has repeated a few times, however slowly a loaded machine lets it.
  QElapsedTimer held;
  QTest::mousePress(up, Qt::LeftButton);
  held.start();
  constexpr int kRepeats = 6;
  for (int wait = 0; wait < 2000 && Text("MaskEdit20").toInt() < kRepeats; ++wait) QTest::qWait(5);
  const double elapsed = static_cast<double>(held.elapsed());
  const int repeated = Text("MaskEdit20").toInt();
  QTest::mouseRelease(up, Qt::LeftButton);
  ASSERT_GE(repeated, kRepeats);
  // Never faster than the fixed interval after the first delay (a timer may fire a little early),
  // and never more repeats than the time held allows: no speeding up.
  EXPECT_GE(elapsed, 0.9 * (delay + (repeated - 1) * interval)) << repeated << " repeats";
  EXPECT_LE(repeated, 1 + (elapsed - delay) / interval + 1) << elapsed << " ms";
  // Each repeat is one full click by Increment, and letting go clicks once more at most.
  const int steps = Text("MaskEdit20").toInt();
  EXPECT_LE(steps, repeated + 2);
  EXPECT_EQ(Calls("CalcSummator"), steps);
}

TEST(QtTranslation, QtsOwnFileDialogSpeaksRussian) {
  // The dialog Qt draws itself, as on a desktop without a file-dialog service.
  QFileDialog dialog(nullptr, QString::fromUtf8("Сохранить данные"));
  // A native dialog would not offer the child widgets looked up below. Their object names are
  // internal to Qt, so the lookups are asserted before use.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  const auto* fileName = dialog.findChild<QLabel*>("fileNameLabel");
  ASSERT_NE(fileName, nullptr);
  EXPECT_EQ(fileName->text(), QString::fromUtf8("&Имя файла:"));
  const auto* buttons = dialog.findChild<QDialogButtonBox*>("buttonBox");
  ASSERT_NE(buttons, nullptr);
  EXPECT_EQ(buttons->button(QDialogButtonBox::Cancel)->text(), QString::fromUtf8("Отмена"));
  // translate() returns the source text when it finds no translation, so a missing entry shows up
  // as English here.
  EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"),
            QString::fromUtf8("Перейти к:"));
}

}  // namespace
