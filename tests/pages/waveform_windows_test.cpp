#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <cctype>
#include <ostream>
#include <string>

#include "page_fixture.h"
#include "waveform_windows/waveform_window.h"

namespace {

// What tells the two windows and their pages apart.
struct Modulator {
  // Doubles as the prefix that directs a scripted press to this window's own controls and as the
  // start of the generated case names.
  const char* window;
  // The page edit whose text must convert to a number above 0 before a double-click opens the
  // window.
  const char* cutOffField;
  const char* pageChart;
  const char* pageWaveform;
  // The name under which the fixture counts runs; comparing the count before and after an action
  // shows whether the calculation ran.
  const char* routine;
};

constexpr Modulator kAmplitude{"Form2", "MaskEdit33", "Chart17", "Series22", "CalcAmModulator"};
constexpr Modulator kBalanced{"Form3", "MaskEdit37", "Chart19", "Series28",
                              "CalcBalancedModulator"};
// Pointers rather than copies, because the fixture tells the two records apart by address.
constexpr const Modulator* kModulators[] = {&kAmplitude, &kBalanced};

class WaveformWindowTest : public PageTest {
 protected:
  WaveformWindow& Window(const Modulator& modulator) {
    return *windows_.WaveformWindowNamed(modulator.window);
  }
  const Series& WindowWaveform(const Modulator& modulator) {
    return *Window(modulator).Registry().GetSeries("Series1");
  }
  void DoubleClick(const Modulator& modulator) { Play(QString("dblclick ") + modulator.pageChart); }
  // The window's points equal the page's, bit for bit.
  void ExpectPagePoints(const Modulator& modulator) {
    const auto& page = SeriesNamed(modulator.pageWaveform).Points();
    const auto& window = WindowWaveform(modulator).Points();
    ASSERT_GT(page.size(), 1u);
    ASSERT_EQ(window.size(), page.size());
    for (std::size_t i = 0; i < page.size(); ++i) {
      EXPECT_EQ(window[i].x, page[i].x) << "point " << i;
      EXPECT_EQ(window[i].y, page[i].y) << "point " << i;
    }
  }
};

TEST_F(WaveformWindowTest, CreatedHiddenAtTheirDesignedPlaceBorderlessAndOnTop) {
  const std::pair<const Modulator*, QRect> places[] = {
      {&kAmplitude, QRect(235, 85, 536, 348)},
      {&kBalanced, QRect(192, 107, 536, 348)},
  };
  for (const auto& [modulator, place] : places) {
    WaveformWindow& window = Window(*modulator);
    EXPECT_FALSE(window.isVisible()) << modulator->window;
    EXPECT_EQ(window.geometry(), place) << modulator->window;
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(window.Registry().Get<BitBtn>("BitBtn1")->text(), "Закрыть");
    auto* chart = window.Registry().Get<Chart>("Chart17");
    EXPECT_EQ(chart->xAxis->label(), "t, mkC");
    EXPECT_EQ(chart->yAxis->label(), "Uвых, В");
    EXPECT_FALSE(chart->Options().bevel);
  }
  EXPECT_EQ(windows_.WaveformWindowNamed("Form2")->windowTitle(), "Амплитудный модулятор");
  EXPECT_EQ(windows_.WaveformWindowNamed("Form3")->windowTitle(), "Балансный модулятор");
}

// The program has a window for each of the lab's, in the lab's order, which the session reaches.
TEST_F(WaveformWindowTest, OneWindowForEachOfTheLabsInItsOrder) {
  const auto& contents = windows_.lab->Context().WaveformWindows();
  ASSERT_EQ(windows_.waveformWindows.size(), contents.size());
  std::string expected;
  for (std::size_t i = 0; i < contents.size(); ++i) {
    const WaveformWindowDescription& description = contents[i]->Description();
    WaveformWindow& window = *windows_.waveformWindows[i];
    EXPECT_EQ(&window.Contents(), contents[i].get());
    EXPECT_EQ(window.objectName(), description.name);
    EXPECT_EQ(window.windowTitle(), description.caption);
    EXPECT_EQ(windows_.WaveformWindowNamed(description.name), &window);
    Play(QString("visible ") + description.name);
    expected += std::string(description.name) + " hidden\n";
  }
  EXPECT_EQ(TakeOutput(), expected);
  EXPECT_EQ(windows_.WaveformWindowNamed("Form1"), nullptr);
}

TEST_F(WaveformWindowTest, DoubleClickBeforeAPositiveCutOffOpensNothing) {
  for (const Modulator* modulator : kModulators) {
    SCOPED_TRACE(modulator->window);
    DoubleClick(*modulator);
    EXPECT_EQ(Calls(modulator->routine), 0);
    for (const char* text : {"0", "-3", "abc", "2x"}) {
      Play(QString("paste %1 %2").arg(modulator->cutOffField, text));
      // Counted after the paste, since editing the field can itself run the routine; the
      // double-click must then add nothing.
      const int calls = Calls(modulator->routine);
      DoubleClick(*modulator);
      EXPECT_EQ(Calls(modulator->routine), calls) << text;
      EXPECT_FALSE(Window(*modulator).isVisible()) << text;
    }
    EXPECT_TRUE(WindowWaveform(*modulator).Empty());
  }
}

TEST_F(WaveformWindowTest, ShownOverTheWorkAreaWithTheStripBelowTheChart) {
  Play("type MaskEdit33 2\ntype MaskEdit37 2\ndblclick Chart17\ndblclick Chart19");
  const QRect workArea = QGuiApplication::primaryScreen()->availableGeometry();
  const std::tuple<const Modulator*, int, int> strips[] = {
      {&kAmplitude, 32, 272},  // strip height, the button's designed centre
      {&kBalanced, 41, 268},
  };
  // The strip takes a fixed height off the bottom of the work area and the upper panel gets the
  // rest, so the two meet without a gap or overlap.
  for (const auto& [modulator, stripHeight, buttonCentre] : strips) {
    SCOPED_TRACE(modulator->window);
    WaveformWindow& window = Window(*modulator);
    ASSERT_TRUE(window.isVisible());
    EXPECT_EQ(window.geometry(), workArea);
    const ControlRegistry& controls = window.Registry();
    const QRect strip = controls.Find("Panel2")->geometry();
    EXPECT_EQ(strip, QRect(0, workArea.height() - stripHeight, workArea.width(), stripHeight));
    EXPECT_EQ(controls.Find("Panel1")->geometry(),
              QRect(0, 0, workArea.width(), workArea.height() - stripHeight));
    EXPECT_EQ(controls.Find("Chart17")->geometry(),
              static_cast<QFrame*>(controls.Find("Panel1"))->contentsRect());
    // Anchored to the top only, the button keeps its centre at the designed share of the width.
    const QRect button = controls.Find("BitBtn1")->geometry();
    EXPECT_EQ(button.size(), QSize(81, 41));
    // On a work area 1072 wide, twice the designed 536, the amplitude button's centre belongs at
    // 272 * 2 = 544. The tolerance absorbs rounding to whole pixels.
    EXPECT_NEAR(button.center().x(), buttonCentre * workArea.width() / 536.0, 1.5);
  }
  // One run comes from typing the single digit and one from the double-click.
  EXPECT_EQ(Calls("CalcAmModulator"), 2);
  EXPECT_EQ(Calls("CalcBalancedModulator"), 2);
}

struct WaveformCase {
  const Modulator* modulator;
  const char* what;
  const char* settings;
};

// "Form2_StartValues": the window, then the case's words run together.
std::string CaseName(const WaveformCase& c) {
  // Test names may hold only letters, digits and underscores, so other characters are dropped and
  // the next letter is capitalised: "balance, two periods" becomes BalanceTwoPeriods. Two cases of
  // one window must not shrink to the same name.
  std::string name = std::string(c.modulator->window) + '_';
  bool wordStart = true;
  for (const char* letter = c.what; *letter; ++letter) {
    // The cast matters because the character functions are undefined for negative char values.
    if (!std::isalnum(static_cast<unsigned char>(*letter))) {
      wordStart = true;
      continue;
    }
    name +=
        wordStart ? static_cast<char>(std::toupper(static_cast<unsigned char>(*letter))) : *letter;
    wordStart = false;
  }
  return name;
}

// Found by GoogleTest through argument-dependent lookup; without it a failure would print the raw
// bytes of the pointers.
void PrintTo(const WaveformCase& c, std::ostream* out) {
  *out << CaseName(c);
}

class WindowMatchesPage : public WaveformWindowTest,
                          public testing::WithParamInterface<WaveformCase> {};

TEST_P(WindowMatchesPage, PointForPointAmplitudeIncluded) {
  const WaveformCase& c = GetParam();
  Play(c.settings);
  // Taken after the settings are played, because those edits run the routine too.
  const int calls = Calls(c.modulator->routine);
  DoubleClick(*c.modulator);
  EXPECT_EQ(Calls(c.modulator->routine), calls + 1);  // the checking run
  EXPECT_TRUE(Window(*c.modulator).isVisible());
  ExpectPagePoints(*c.modulator);
}

INSTANTIATE_TEST_SUITE_P(
    Modulators, WindowMatchesPage,
    testing::Values(WaveformCase{&kAmplitude, "start values", "type MaskEdit33 2"},
                    WaveformCase{&kAmplitude, "modulated",
                                 "type MaskEdit33 300\nclick UpDown15 up 7\nclick UpDown16 up 9\n"
                                 "click UpDown18 up 99\nclick UpDown19 up 7\nclick UpDown20 up 2\n"
                                 "click UpDown21 up 4"},
                    WaveformCase{&kAmplitude, "over-modulated, two periods, carrier below F2",
                                 "type MaskEdit33 20\nclick UpDown15 up 3\nclick UpDown16 up 4\n"
                                 "click UpDown19 up 2\npress BitBtn2"},
                    WaveformCase{&kBalanced, "start R1",
                                 "type MaskEdit37 150\nclick UpDown25 up 5\nclick UpDown26 up 3"},
                    WaveformCase{&kBalanced, "balance, two periods",
                                 "type MaskEdit37 150\nclick UpDown25 up 5\nclick UpDown26 up 3\n"
                                 "click UpDown23 up 19\nclick UpDown17 up 49\nclick UpDown22 up 4\n"
                                 "click UpDown24 up 2\npress BitBtn1"}),
    [](const testing::TestParamInfo<WaveformCase>& info) { return CaseName(info.param); });

TEST_F(WaveformWindowTest, CheckingRunLeavesThePageChartsAlone) {
  Play("type MaskEdit33 2\nclick UpDown15 up\nclick UpDown18 up 39\nclick UpDown19 up 9");
  ASSERT_EQ(SeriesNamed("Series22").Count(), 101u);
  // A field changed behind the routine's back: only the double-click reads it.
  Main().Registry().Get<MaskEdit>("MaskEdit31")->SetText("20");
  DoubleClick(kAmplitude);
  // The double-click reads 20 from the field and the window gets 51 points, while the page keeps
  // the 101 of its last run. The differing counts prove the window was filled from the new run and
  // not copied from the page.
  EXPECT_EQ(WindowWaveform(kAmplitude).Count(), 51u);
  EXPECT_EQ(SeriesNamed("Series22").Count(), 101u);
  EXPECT_EQ(SeriesNamed("Series24").Points()[1].x, 40);
  EXPECT_EQ(SeriesNamed("Series25").Points()[1].x, 50);
}

TEST_F(WaveformWindowTest, WindowKeepsItsSnapshotUntilTheNextDoubleClick) {
  for (const Modulator* modulator : kModulators) {
    SCOPED_TRACE(modulator->window);
    const bool amplitude = modulator == &kAmplitude;
    Play(amplitude ? "type MaskEdit33 50\nclick UpDown15 up 2\nclick UpDown19 up 4"
                   : "type MaskEdit37 50\nclick UpDown25 up 2\nclick UpDown22 up 4");
    DoubleClick(*modulator);
    // Copied by value, so the comparison below does not read the live curve. The size check also
    // guards the later call to back().
    const std::vector<SeriesPoint> snapshot = WindowWaveform(*modulator).Points();
    ASSERT_EQ(snapshot.size(), 201u);
    Play(amplitude ? "press BitBtn2\nclick UpDown16 up 3" : "press BitBtn1\nclick UpDown26 up 3");
    EXPECT_EQ(SeriesNamed(modulator->pageWaveform).Count(), 400u);
    EXPECT_EQ(WindowWaveform(*modulator).Count(), 201u);
    EXPECT_EQ(WindowWaveform(*modulator).Points().back().y, snapshot.back().y);

    // "Закрыть" hides the window and keeps its points; the next double-click refills it.
    Play(QString("press %1.BitBtn1").arg(modulator->window));
    EXPECT_FALSE(Window(*modulator).isVisible());
    EXPECT_EQ(WindowWaveform(*modulator).Count(), 201u);
    DoubleClick(*modulator);
    EXPECT_TRUE(Window(*modulator).isVisible());
    ExpectPagePoints(*modulator);
  }
}

// The tiny cut-off is still above 0, so the window opens before the calculation fails: -20 /
// 1e-307 is -2e308, past the double limit of about 1.8e308. The fault count starts afresh after
// each report, hence 1 both times.
TEST_F(WaveformWindowTest, FaultWhileFillingLeavesTheWindowShown) {
  // m = -2 * 10 / 1e-307 overflows: the page faults at its first point, and so does the window.
  Play("click UpDown15 up\nclick UpDown16 up\npaste MaskEdit33 1e-307\nfaults");
  EXPECT_EQ(TakeOutput(), "faults 1\nfault \"Floating point overflow\"\n");
  DoubleClick(kAmplitude);
  Play("faults");
  EXPECT_EQ(TakeOutput(), "faults 1\nfault \"Floating point overflow\"\n");
  EXPECT_TRUE(Window(kAmplitude).isVisible());
  EXPECT_TRUE(WindowWaveform(kAmplitude).Empty());
}

// Unlike a tiny cut-off, 1e400 cannot be converted at all, so the fault comes before the window is
// shown. Typed key by key, the text stays in range up to 1e40, which is why typing leaves a single
// fault.
TEST_F(WaveformWindowTest, CutOffBeyondTheDoubleRangeOpensNothing) {
  Play("type MaskEdit37 1e400\nfaults");
  // The last keystroke makes the text overflow; the routine faults before clearing anything.
  EXPECT_EQ(TakeOutput(), "faults 1\nfault \"Floating point overflow\"\n");
  const int calls = Calls("CalcBalancedModulator");
  // The double-click's own conversion of the cut-off faults and ends it before the routine.
  DoubleClick(kBalanced);
  Play("faults");
  EXPECT_EQ(TakeOutput(), "faults 1\nfault \"Floating point overflow\"\n");
  EXPECT_EQ(Calls("CalcBalancedModulator"), calls);
  EXPECT_FALSE(Window(kBalanced).isVisible());
}

TEST_F(WaveformWindowTest, ClosingTheMainWindowEndsTheProgramWithBothWindowsOpen) {
  Play("type MaskEdit33 2\ntype MaskEdit37 2\ndblclick Chart17\ndblclick Chart19");
  ASSERT_TRUE(windows_.WaveformWindowNamed("Form2")->isVisible());
  ASSERT_TRUE(windows_.WaveformWindowNamed("Form3")->isVisible());
  QTimer::singleShot(0, &Main(), [this] { Main().close(); });
  // Should the close not end the loop, this ends it with a status the test refuses.
  QTimer stuck;
  stuck.setSingleShot(true);
  QObject::connect(&stuck, &QTimer::timeout, [] { QCoreApplication::exit(1); });
  stuck.start(5000);
  EXPECT_EQ(QApplication::exec(), 0);
}

}  // namespace
