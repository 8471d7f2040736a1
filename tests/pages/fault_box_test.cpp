#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <vector>

#include "application.h"
#include "chart.h"
#include "controls.h"
#include "dialog_answers.h"
#include "error_box.h"
#include "fault_explanation.h"

// The fault's box as a student meets it, read from the real message box while it is up, and the
// window the student goes on with once it is answered.
namespace {

// Brings the window to the front as a person's click on it would, and waits until it is active.
void Activate(QWidget& window) {
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &window; }));
}

// The number of lines a label's text takes at the width the label has.
int LinesAtItsWidth(const QLabel& label) {
  const QFontMetrics metrics(label.font());
  const QRect wrapped = metrics.boundingRect(QRect(0, 0, label.width(), 10000),
                                             Qt::TextWordWrap | Qt::AlignLeft, label.text());
  return (wrapped.height() + metrics.lineSpacing() / 2) / metrics.lineSpacing();
}

const QLabel* LabelShowing(const QMessageBox& box, const QString& text) {
  for (const QLabel* label : box.findChildren<QLabel*>())
    if (label->isVisible() && label->text() == text) return label;
  return nullptr;
}

struct ShownBox {
  QString title;
  bool errorIcon = false;
  int explanationLines = 0;
  bool explanationWhole = false;  // the label is tall enough for all its lines
  int standardLines = 0;
  bool standardBeneath = false;
  QWidget* over = nullptr;
};

DialogAnswer ReadAndClose(const std::string& standardText, ShownBox& shown) {
  return AnswerNext<QMessageBox>([&shown, standardText](QMessageBox& box) {
    // Measured as a person sees it: on the screen.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&box));
    const FaultMessage message = DescribeFault(standardText);
    shown.title = box.windowTitle();
    shown.errorIcon = box.icon() == QMessageBox::Critical && !box.iconPixmap().isNull();
    shown.over = box.parentWidget();
    const QLabel* explanation = LabelShowing(
        box, QString::fromUtf8(message.text.data(), static_cast<qsizetype>(message.text.size())));
    const QLabel* standard = LabelShowing(box, QString::fromStdString(standardText));
    if (explanation) {
      shown.explanationLines = LinesAtItsWidth(*explanation);
      const int needed = shown.explanationLines * QFontMetrics(explanation->font()).lineSpacing();
      shown.explanationWhole = explanation->height() >= needed;
    }
    if (standard) shown.standardLines = LinesAtItsWidth(*standard);
    if (explanation && standard)
      shown.standardBeneath = standard->geometry().top() >= explanation->geometry().bottom();
    PressEscape(box);
  });
}

// Each fault the pages can raise: titled «Ошибка» with the error icon, the Russian explanation
// in a line or two (a column a few words wide took four or five), the standard text as it stands
// on one line of its own beneath.
TEST(FaultBox, ShowsTheExplanationWideAndTheStandardTextWordForWordBeneath) {
  Application windows;
  MainWindow& window = *windows.mainWindow;
  Activate(window);
  for (const char* standardText : {"Floating point overflow", "Floating point division by zero",
                                   "Invalid floating point operation"}) {
    SCOPED_TRACE(standardText);
    ShownBox shown;
    const DialogAnswer answer = ReadAndClose(standardText, shown);
    ShowFaultBox(window, standardText);
    ASSERT_TRUE(answer.Answered());
    EXPECT_EQ(shown.title, "Ошибка");
    EXPECT_TRUE(shown.errorIcon);
    EXPECT_GE(shown.explanationLines, 1);
    EXPECT_LE(shown.explanationLines, 2);
    EXPECT_TRUE(shown.explanationWhole);
    EXPECT_EQ(shown.standardLines, 1);
    EXPECT_TRUE(shown.standardBeneath);
    EXPECT_EQ(shown.over, &window);
  }
}

// What tells the two modulators apart on the way to a fault of the enlarged window.
struct Modulator {
  const char* sheet;
  // Spinners clicked up first: the modulating amplitude, which the cut-off divides, and on the
  // balanced modulator the carrier's, whose product takes the quotient out of the double range.
  std::vector<const char*> spinners;
  const char* cutOffField;
  const char* chart;
};

// The modulating amplitude made 10 mV and the cut-off typed as 1e-320: the last key faults (the
// waveform leaves the double range), and so does each double-click after it, while it fills the
// window it has just shown. Answered, the box leaves that window in front with the focus, above
// the main window, which also stays on top.
TEST(FaultBox, AWindowOpenedByAFaultingDoubleClickIsInFrontWithTheFocus) {
  const Modulator modulators[] = {
      {"TabSheet10", {"UpDown16"}, "MaskEdit33", "Chart17"},
      {"TabSheet11", {"UpDown26", "UpDown25"}, "MaskEdit37", "Chart19"},
  };
  for (const Modulator& modulator : modulators) {
    SCOPED_TRACE(modulator.sheet);
    Application windows;
    MainWindow& main = *windows.mainWindow;
    QWidget& enlarged = modulator.chart == std::string("Chart17")
                            ? static_cast<QWidget&>(*windows.WaveformWindowNamed("Form2"))
                            : *windows.WaveformWindowNamed("Form3");
    Activate(main);
    ControlRegistry& controls = main.Registry();
    main.Tabs()->SetActivePage(controls.Get<TabSheet>(modulator.sheet));
    for (const char* spinner : modulator.spinners)
      QTest::mouseClick(controls.Get<UpDown>(spinner)->ArrowButton(Arrow::Up), Qt::LeftButton);
    ShownBox typed;
    const DialogAnswer first = ReadAndClose("Floating point overflow", typed);
    auto* cutOff = controls.Get<MaskEdit>(modulator.cutOffField);
    cutOff->setFocus();
    QTest::keyClicks(cutOff, "1e-320");
    ASSERT_TRUE(first.Answered());
    EXPECT_EQ(typed.over, &main);

    for (int doubleClick = 1; doubleClick <= 2; ++doubleClick) {
      SCOPED_TRACE(doubleClick);
      ShownBox filled;
      const DialogAnswer second = ReadAndClose("Floating point overflow", filled);
      auto* chart = controls.Get<Chart>(modulator.chart);
      QTest::mouseDClick(chart, Qt::LeftButton, {}, chart->axisRect()->rect().center());
      ASSERT_TRUE(second.Answered());
      EXPECT_EQ(filled.over, &enlarged) << "the box comes up over the window it faulted in";
      ASSERT_TRUE(enlarged.isVisible());
      // A window manager takes its time to restack and to hand over the focus.
      EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &enlarged; }))
          << "active: " << QApplication::activeWindow();
      EXPECT_TRUE(QTest::qWaitFor([&] {
        return QApplication::topLevelAt(main.geometry().center()) == &enlarged;
      })) << "in front: "
          << QApplication::topLevelAt(main.geometry().center());
      // Back to the main window for the next double-click, as a person's Alt+Tab.
      Activate(main);
    }
  }
}

}  // namespace
