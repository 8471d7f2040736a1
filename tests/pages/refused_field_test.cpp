#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include "page_fixture.h"

namespace {

class RefusedFieldTest : public PageTest {
 protected:
  MaskEdit& Field(const char* name) { return *Main().Registry().Get<MaskEdit>(name); }

  // The mark as a student meets it: the tooltip, what a screen reader is told, the red frame.
  void ExpectMarked(const char* name, const QString& hint) {
    MaskEdit& field = Field(name);
    EXPECT_EQ(field.Refusal(), hint) << name;
    EXPECT_TRUE(field.toolTip().contains(hint)) << name << ": " << field.toolTip().toStdString();
    QAccessibleInterface* access = QAccessible::queryAccessibleInterface(&field);
    ASSERT_NE(access, nullptr);
    EXPECT_TRUE(access->text(QAccessible::Description).contains(hint)) << name;
    // Sampled one pixel in from the left edge at mid-height, to meet the frame and not the text.
    // White (255, 255, 255) fails on green and black fails on red, so only a clearly red edge
    // passes.
    const QImage picture = field.grab().toImage();
    const QColor edge = picture.pixelColor(1, picture.height() / 2);
    EXPECT_GT(edge.red(), 150) << name << " has no red frame";
    EXPECT_LT(edge.green(), 80) << name << " has no red frame";
  }

  void ExpectUnmarked(const char* name) {
    MaskEdit& field = Field(name);
    EXPECT_TRUE(field.Refusal().isEmpty()) << name << ": " << field.Refusal().toStdString();
    const QColor edge = field.grab().toImage().pixelColor(1, field.height() / 2);
    EXPECT_FALSE(edge.red() > 150 && edge.green() < 80) << name << " still framed in red";
  }
};

TEST_F(RefusedFieldTest, ATypedCommaMarksTheFieldUntilARunSucceeds) {
  Play("click UpDown5 up\nclear MaskEdit22\ntype MaskEdit22 1,5\nclick UpDown5 up");
  EXPECT_EQ(SeriesNamed("Series12").Count(), 4000u) << "the curves of the first run stay";
  ExpectMarked("MaskEdit22", QString::fromUtf8("не число; дробную часть отделяйте точкой: 1.5"));
  Play("clear MaskEdit22\ntype MaskEdit22 0.5\nclick UpDown5 up");
  ExpectMarked("MaskEdit22", QString::fromUtf8("вне допустимых пределов: ≥ 1"));
  Play("clear MaskEdit22\ntype MaskEdit22 1.5\nclick UpDown5 up");
  ExpectUnmarked("MaskEdit22");
  EXPECT_TRUE(Field("MaskEdit22").toolTip().isEmpty());
}

// Typed into the comparator's frequency field with the keyboard, each text replacing the last: the
// field says why the run drew nothing, or how it took the text the run went on with.
TEST_F(RefusedFieldTest, TheComparatorsFrequencySaysWhyAndHowItsTextWasTaken) {
  const struct {
    const char* typed;
    const char* hint;  // nullptr: no mark
    std::size_t inputPoints;
  } cases[] = {
      // Two periods of 200 ms in 1 us steps.
      {"0.01", nullptr, 200000},
      // One point over the budget: nothing drawn, since the zeros typed on the way were a zero
      // frequency, whose division by zero left the curves cleared.
      {"0.001", "слишком много точек: 2 000 001 (не больше 2 000 000)", 0},
      // The rule reads a comma's whole part: drawn for 2 kHz, 1000 passes.
      {"2,5", "прочитано как 2; дробную часть отделяйте точкой: 2.5", 1000},
      {"2.5", nullptr, 800},
  };
  Play("show TabSheet3");
  MaskEdit& frequency = Field("MaskEdit25");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    frequency.setFocus();
    QTest::keyClick(&frequency, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(&frequency, QString::fromUtf8(c.typed));
    QCoreApplication::processEvents();
    EXPECT_EQ(frequency.text(), QString::fromUtf8(c.typed));
    EXPECT_EQ(SeriesNamed("Series14").Count(), c.inputPoints);
    if (c.hint) {
      ExpectMarked("MaskEdit25", QString::fromUtf8(c.hint));
    } else {
      ExpectUnmarked("MaskEdit25");
    }
  }
  Play("hint MaskEdit25");
  EXPECT_EQ(TakeOutput(), "MaskEdit25 hint \"\"\n");
}

TEST_F(RefusedFieldTest, APastedLineBreakIsNoNumber) {
  Play("show TabSheet4");
  MaskEdit& gain = Field("MaskEdit42");
  gain.setFocus();
  gain.selectAll();
  // With the break dropped this would read 200000, the very number accepted below, so the mark
  // shows that the break was not silently removed.
  QGuiApplication::clipboard()->setText("200\n000");
  QTest::keySequence(&gain, QKeySequence::Paste);
  QCoreApplication::processEvents();
  ExpectMarked("MaskEdit42", QString::fromUtf8("не число"));
  Play("paste MaskEdit42 200000");
  ExpectUnmarked("MaskEdit42");
  EXPECT_GT(SeriesNamed("Series2").Count(), 0u);
}

TEST_F(RefusedFieldTest, EmptyFieldsSaySoAndTheMarkMovesToTheFieldThatStoppedTheRun) {
  const struct {
    const char* script;
    const char* marked;
    const char* hint;
    const char* unmarked;
  } cases[] = {
      {"click UpDown16 up", "MaskEdit33", "поле пусто", nullptr},
      {"click UpDown26 up", "MaskEdit37", "поле пусто", nullptr},
      // The antilog page checks its range first, then R.
      {"click UpDown33 up", "MaskEdit6", "вне допустимых пределов: > 2", nullptr},
      {"click UpDown34 up", "MaskEdit7", "поле пусто", "MaskEdit6"},
      {"type MaskEdit7 5", nullptr, nullptr, "MaskEdit7"},
      // A frequency emptied on the comparator is said to be empty and read as 0.
      {"clear MaskEdit25", "MaskEdit25", "поле пусто: прочитано как 0", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    Play(c.script);
    if (c.marked) ExpectMarked(c.marked, QString::fromUtf8(c.hint));
    if (c.unmarked) ExpectUnmarked(c.unmarked);
  }
}

}  // namespace
