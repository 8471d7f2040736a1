#include <QApplication>
#include <QTest>

#include "page_fixture.h"
#include "waveform_windows/waveform_window.h"

namespace {

class KeyboardWindowsTest : public PageTest {
 protected:
  WaveformWindow& Window(bool amplitude) {
    return amplitude ? *windows_.WaveformWindowNamed("Form2")
                     : *windows_.WaveformWindowNamed("Form3");
  }
};

// Enter on the focused waveform chart takes the double-click's road; Escape closes the window
// and the main window has the focus again.
TEST_F(KeyboardWindowsTest, EnterOpensTheEnlargedWindowAndEscapeClosesIt) {
  for (const bool amplitude : {true, false}) {
    SCOPED_TRACE(amplitude ? "Form2" : "Form3");
    Play(amplitude ? "type MaskEdit33 2\nclick UpDown15 up"
                   : "type MaskEdit37 2\nclick UpDown25 up");
    const char* chartName = amplitude ? "Chart17" : "Chart19";
    const char* routine = amplitude ? "CalcAmModulator" : "CalcBalancedModulator";
    auto* chart = Main().Registry().Get<Chart>(chartName);
    Main().activateWindow();
    chart->setFocus();
    QCoreApplication::processEvents();
    const int calls = Calls(routine);
    QTest::keyClick(chart, Qt::Key_Return);
    QCoreApplication::processEvents();
    WaveformWindow& window = Window(amplitude);
    ASSERT_TRUE(window.isVisible());
    EXPECT_EQ(Calls(routine), calls + 1) << "the checking run, as for a double-click";
    EXPECT_EQ(window.Curve()->Count(), SeriesNamed(amplitude ? "Series22" : "Series28").Count());

    QTest::keyClick(&window, Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(QApplication::activeWindow(), &Main());
  }
}

// The strip of Form2 cuts off the button's top 8 pixels; the focus mark goes round what shows.
TEST_F(KeyboardWindowsTest, TheCloseButtonsFocusMarkIsWhole) {
  Play("type MaskEdit33 2\ndblclick Chart17");
  WaveformWindow& window = Window(true);
  auto* button = window.Registry().Get<BitBtn>("BitBtn1");
  QWidget* strip = button->parentWidget();
  button->setFocus();
  QCoreApplication::processEvents();
  ASSERT_TRUE(button->hasFocus());
  const QImage picture = strip->grab().toImage();
  const QRect shown = button->geometry() & strip->rect();
  const QRect mark = shown.adjusted(3, 3, -3, -3);
  // Each side of the mark alternates black and background pixels along its length.
  auto blackAlong = [&](QPoint from, QPoint step, int length) {
    int black = 0;
    for (int i = 0; i < length; ++i) black += picture.pixel(from + step * i) == qRgb(0, 0, 0);
    return black;
  };
  const int across = mark.width() - 2;
  const int down = mark.height() - 2;
  EXPECT_GE(blackAlong(mark.topLeft() + QPoint(1, 0), {1, 0}, across), across / 2 - 1) << "top";
  EXPECT_GE(blackAlong(mark.bottomLeft() + QPoint(1, 0), {1, 0}, across), across / 2 - 1)
      << "bottom";
  EXPECT_GE(blackAlong(mark.topLeft() + QPoint(0, 1), {0, 1}, down), down / 2 - 1) << "left";
  EXPECT_GE(blackAlong(mark.topRight() + QPoint(0, 1), {0, 1}, down), down / 2 - 1) << "right";
}

}  // namespace
