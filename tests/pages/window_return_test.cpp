#include <QApplication>
#include <QTest>

#include "page_fixture.h"
#include "waveform_windows/waveform_window.h"

namespace {

// A person typing in the main window looks at the open enlarged window and comes back to the main
// window: the field keeps its cursor and selection, so the typing goes on where it was.
struct ReturnCase {
  const char* what;
  const char* typedBefore;
  int leftPresses;
  bool selectAll;
  const char* typedAfter;
  const char* expected;
};

const ReturnCase kReturnCases[] = {
    {"AtTheEnd", "12", 0, false, "3", "123"},
    {"AfterAStepLeft", "12", 1, false, "3", "132"},
    {"OverTheWholeTextSelected", "12", 0, true, "7", "7"},
    {"AtTheStart", "45", 2, false, "6", "645"},
};

void PrintTo(const ReturnCase& step, std::ostream* out) {
  *out << step.what;
}

class WindowReturnTest : public PageTest {
 protected:
  // As the window manager does when a person picks a window: the window becomes the active one.
  static void GoTo(QWidget& window) {
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window)) << window.objectName().toStdString();
  }
};

class TypingAfterReturn : public WindowReturnTest,
                          public testing::WithParamInterface<ReturnCase> {};

TEST_P(TypingAfterReturn, GoesOnWhereTheCursorWas) {
  const ReturnCase& step = GetParam();
  Play("type MaskEdit33 2\nclick UpDown15 up\ndblclick Chart17\nshow TabSheet2\nclear MaskEdit22");
  WaveformWindow& enlarged = *windows_.WaveformWindowNamed("Form2");
  ASSERT_TRUE(enlarged.isVisible());
  auto* field = Main().Registry().Get<MaskEdit>("MaskEdit22");
  ASSERT_EQ(QApplication::focusWidget(), field);
  QTest::keyClicks(field, step.typedBefore);
  for (int i = 0; i < step.leftPresses; ++i) QTest::keyClick(field, Qt::Key_Left);
  if (step.selectAll) QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);

  GoTo(enlarged);
  // The field is drawn as an inactive window's field while the person looks elsewhere.
  field->repaint();
  GoTo(Main());
  ASSERT_EQ(QApplication::focusWidget(), field);
  QTest::keyClicks(QApplication::focusWidget(), step.typedAfter);
  EXPECT_EQ(field->Text().toStdString(), step.expected);
  EXPECT_TRUE(enlarged.isVisible())
      << "going back to the main window leaves the enlarged one shown";
}

// Neither enlarged window is modal: from the main window, with one shown, a person opens the other
// from its own page, and both stay shown.
TEST_F(WindowReturnTest, TheOtherWindowOpensFromItsPageWhileOneIsShown) {
  Play("type MaskEdit33 2\nclick UpDown15 up\ndblclick Chart17\ntype MaskEdit37 2");
  WaveformWindow& amplitude = *windows_.WaveformWindowNamed("Form2");
  WaveformWindow& balanced = *windows_.WaveformWindowNamed("Form3");
  ASSERT_TRUE(amplitude.isVisible());
  GoTo(amplitude);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  GoTo(Main());
  auto* chart = Main().Registry().Get<Chart>("Chart19");
  QTest::mouseDClick(chart, Qt::LeftButton, {}, chart->axisRect()->rect().center());
  ASSERT_TRUE(QTest::qWaitForWindowActive(&balanced));
  EXPECT_TRUE(amplitude.isVisible());
  EXPECT_GT(balanced.Curve()->Count(), 0);
  EXPECT_EQ(balanced.Curve()->Count(), SeriesNamed("Series28").Count());
}

INSTANTIATE_TEST_SUITE_P(Cases, TypingAfterReturn, testing::ValuesIn(kReturnCases),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
