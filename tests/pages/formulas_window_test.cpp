#include "formulas_window.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QMimeData>
#include <QMouseEvent>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <set>

#include "dialog_answers.h"
#include "formula_line_view.h"
#include "page_fixture.h"
#include "page_menu.h"

namespace {

class FormulasWindowTest : public PageTest {
 protected:
  FormulasWindow& Formulas() { return *windows_.formulasWindow; }

  // F2 where the student works: in a field of the page.
  void PressF2() {
    Main().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Main()));
    QWidget* field = Main().Registry().Find("MaskEdit20");
    field->setFocus();
    QTest::keyClick(field, Qt::Key_F2);
    QCoreApplication::processEvents();
  }

  QStringList LineTexts() {
    QStringList texts;
    for (FormulaLineView* line : Formulas().Lines()) texts.append(line->PlainText());
    return texts;
  }

  QString Caption() { return Formulas().findChild<QLabel*>("formulasPage")->text(); }

  // The first line, reached from the keyboard as a Tab reaches it in the window.
  FormulaLineView* FocusFirstLine() {
    Formulas().activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&Formulas()));
    FormulaLineView* line = Formulas().Lines()[0];
    line->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    EXPECT_TRUE(line->hasFocus());
    return line;
  }

  std::set<QString> MarkedNames() {
    std::set<QString> names;
    for (QWidget* widget : Formulas().MarkedSources()) names.insert(widget->objectName());
    return names;
  }

  QString PanelDescription() {
    QWidget* panel = Formulas().findChild<QWidget*>("formulasLines");
    return QAccessible::queryAccessibleInterface(panel)->text(QAccessible::Description);
  }
};

std::set<QString> NamesOf(const std::vector<std::string>& sources) {
  std::set<QString> names;
  for (const std::string& source : sources) names.insert(QString::fromStdString(source));
  return names;
}

TEST_F(FormulasWindowTest, F2OpensBesideTheMainWindowAndClosesAgain) {
  const QRect mainPlace = Main().geometry();
  EXPECT_FALSE(Formulas().isVisible());
  PressF2();
  ASSERT_TRUE(Formulas().isVisible());
  EXPECT_EQ(Main().geometry(), mainPlace);
  EXPECT_EQ(Main().size(), QSize(kClientWidth, kClientHeight));
  EXPECT_TRUE(Formulas().windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_EQ(Formulas().windowTitle(), QString::fromUtf8("Формулы"));
  EXPECT_EQ(Caption(), QString::fromUtf8("Инвертирующий сумматор"));
  EXPECT_FALSE(Formulas().Lines().empty());
  PressF2();
  EXPECT_FALSE(Formulas().isVisible());
}

TEST_F(FormulasWindowTest, FollowsTheSpinnerClickAndThePage) {
  PressF2();
  Play("click UpDown5 up 10");
  const QStringList lines = LineTexts();
  ASSERT_FALSE(lines.empty());
  EXPECT_TRUE(lines[0].startsWith(QString::fromUtf8("A = (Uc1/R1 + Uc2/R2)·R = ")));
  EXPECT_TRUE(lines[0].endsWith(QString::fromUtf8("= 10 мВ"))) << lines[0].toStdString();
  Play("click UpDown5 up");
  EXPECT_TRUE(LineTexts()[0].endsWith(QString::fromUtf8("= 11 мВ")))
      << LineTexts()[0].toStdString();
  Play("show TabSheet3");
  EXPECT_EQ(Caption(), Main().Registry().Get<TabSheet>("TabSheet3")->Caption().trimmed());
  Play("show TabSheet2");
  EXPECT_TRUE(LineTexts()[0].endsWith(QString::fromUtf8("= 11 мВ")));
}

TEST_F(FormulasWindowTest, EveryChartMenuAndThePageMenuOpenIt) {
  const char* charts[] = {"Chart11", "Chart12"};
  for (const char* name : charts) {
    Formulas().hide();
    ChooseFromMenu(*Main().Registry().Get<Chart>(name), "formulas");
    EXPECT_TRUE(Formulas().isVisible()) << name;
  }
  Formulas().hide();
  auto* page = Main().Registry().Get<TabSheet>("TabSheet2");
  const QPoint spot(10, page->height() - 10);
  ASSERT_EQ(page->childAt(spot), nullptr);
  RightClickThroughWindow(*page, spot);
  QMenu* menu = Main().findChild<PageMenu*>()->Menu();
  ASSERT_NE(menu, nullptr);
  ASSERT_TRUE(menu->isVisible());
  QAction* entry = menu->findChild<QAction*>("formulas");
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->text(), QString::fromUtf8("Формулы"));
  ASSERT_TRUE(ClickMenuEntry(*menu, "formulas"));
  EXPECT_TRUE(Formulas().isVisible());
}

TEST_F(FormulasWindowTest, PointingAtAQuantityMarksItsFieldAndFocusingAFieldItsSymbol) {
  PressF2();
  Play("click UpDown5 up 10");
  FormulaLineView* amplitude = Formulas().Lines()[0];
  QPoint over;
  for (int x = 0; x < amplitude->width() && over.isNull(); ++x) {
    for (int y = 0; y < amplitude->height(); ++y) {
      if (amplitude->SourceAt(QPointF(x, y)) == "MaskEdit20") {
        over = QPoint(x, y);
        break;
      }
    }
  }
  ASSERT_FALSE(over.isNull());
  // The offscreen screen is narrower than the two windows side by side, so the pointer's move
  // goes to the line itself rather than to whichever window the platform finds first there.
  QMouseEvent move(QEvent::MouseMove, QPointF(over), amplitude->mapToGlobal(QPointF(over)),
                   Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(amplitude, &move);
  const std::vector<QWidget*> marked = Formulas().MarkedSources();
  ASSERT_EQ(marked.size(), 1u);
  EXPECT_EQ(marked[0]->objectName(), "MaskEdit20");
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(amplitude, &leave);
  EXPECT_TRUE(Formulas().MarkedSources().empty());

  Main().activateWindow();
  Main().Registry().Find("MaskEdit17")->setFocus();
  QCoreApplication::processEvents();
  EXPECT_EQ(amplitude->Marked(), std::set<std::string>{"MaskEdit17"});
}

TEST_F(FormulasWindowTest, CtrlPlusAndMinusResizeTheText) {
  PressF2();
  FormulaLineView* line = Formulas().Lines()[0];
  const int start = Formulas().TextSize();
  const int startHeight = line->sizeHint().height();
  QTest::keyClick(&Formulas(), Qt::Key_Plus, Qt::ControlModifier);
  EXPECT_GT(Formulas().TextSize(), start);
  EXPECT_EQ(line->font().pixelSize(), Formulas().TextSize());
  EXPECT_GT(line->sizeHint().height(), startHeight);
  QTest::keyClick(&Formulas(), Qt::Key_Minus, Qt::ControlModifier);
  QTest::keyClick(&Formulas(), Qt::Key_Minus, Qt::ControlModifier);
  EXPECT_LT(Formulas().TextSize(), start);
  QTest::keyClick(&Formulas(), Qt::Key_0, Qt::ControlModifier);
  EXPECT_EQ(Formulas().TextSize(), start);
}

TEST_F(FormulasWindowTest, CopiesThePanelAsLatexAndAsMathML) {
  PressF2();
  Play("click UpDown5 up 10");
  QTest::mouseClick(Formulas().findChild<QPushButton*>("copyLatex"), Qt::LeftButton);
  const QString latex = QGuiApplication::clipboard()->text();
  EXPECT_TRUE(latex.contains(QStringLiteral("\\frac{U_{\\mathrm{c1}}}{R_{1}}")) ||
              latex.contains(QStringLiteral("\\frac{U_")))
      << latex.toStdString();
  EXPECT_EQ(latex.count('\n') + 1, static_cast<int>(Formulas().Lines().size()));
  QTest::mouseClick(Formulas().findChild<QPushButton*>("copyMathML"), Qt::LeftButton);
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  ASSERT_TRUE(data->hasFormat("application/mathml+xml"));
  const QString mathml = QString::fromUtf8(data->data("application/mathml+xml"));
  EXPECT_TRUE(mathml.startsWith(QStringLiteral("<math"))) << mathml.toStdString();
  EXPECT_EQ(mathml.count(QStringLiteral("<math")), static_cast<int>(Formulas().Lines().size()));
}

TEST_F(FormulasWindowTest, EachLineIsNamedByItsPlainTextForScreenReaders) {
  PressF2();
  Play("click UpDown5 up 10");
  for (FormulaLineView* line : Formulas().Lines()) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(line);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->text(QAccessible::Name), line->PlainText());
    EXPECT_TRUE(face->state().focusable);
  }
  EXPECT_TRUE(Formulas().Lines()[0]->PlainText().endsWith(QString::fromUtf8("= 10 мВ")));
}

// The page with the panel at its right, as vectors: wider than the page alone, the formulas'
// text and their bars and roots in the file, no bitmap.
TEST_F(FormulasWindowTest, SavesThePageWithItsFormulasAsVectors) {
  PressF2();
  Play("click UpDown5 up 10");
  QTemporaryDir folder;
  for (const char* name : {"сумматор.svg", "сумматор.pdf"}) {
    const QString path = folder.filePath(QString::fromUtf8(name));
    const DialogAnswer answer =
        AnswerNext<QFileDialog>([&path](QFileDialog& dialog) { AcceptWithPath(dialog, path); });
    QTest::mouseClick(Formulas().findChild<QPushButton*>("savePageWithFormulas"), Qt::LeftButton);
    EXPECT_TRUE(answer.Answered()) << name;
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    const QByteArray saved = file.readAll();
    if (path.endsWith(".svg")) {
      QSvgRenderer picture(saved);
      const QSize page = Main().Registry().Get<TabSheet>("TabSheet2")->size();
      EXPECT_GT(picture.defaultSize().width(), page.width() + 300);
      EXPECT_FALSE(saved.contains("<image"));
      EXPECT_TRUE(saved.contains(QString::fromUtf8("мВ").toUtf8()));
      EXPECT_TRUE(saved.contains(QString::fromUtf8("вых").toUtf8()));
    } else {
      EXPECT_TRUE(saved.startsWith("%PDF"));
      EXPECT_FALSE(saved.contains("/Subtype /Image"));
    }
  }
}

// R stepped to 37 кОм and hidden by a lesson, Uc1 = 2 мВ: the window's lines, their names for a
// screen reader and both copies put «?» for R and for A = 74 мВ, G = 37 and fср worked out from
// it, and none of those numbers is there.
TEST_F(FormulasWindowTest, AHiddenValueAndWhatFollowsFromItReadAsQuestionMarks) {
  Play("click UpDown2 up 36\nclick UpDown5 up 2");
  Lesson lesson;
  lesson.title = "Скрытое R";
  lesson.hidden = {{"MaskEdit17", false}};
  Main().Model().OpenLesson(lesson);
  PressF2();
  ASSERT_FALSE(Formulas().Lines().empty());
  EXPECT_EQ(Formulas().Lines()[0]->PlainText(),
            QString::fromUtf8("A = (Uc1/R1 + Uc2/R2)·R = (2/1 + 0/1)·? = ?"));
  QStringList read = LineTexts();
  for (FormulaLineView* line : Formulas().Lines())
    read.append(QAccessible::queryAccessibleInterface(line)->text(QAccessible::Name));
  QTest::mouseClick(Formulas().findChild<QPushButton*>("copyLatex"), Qt::LeftButton);
  read.append(QGuiApplication::clipboard()->text());
  QTest::mouseClick(Formulas().findChild<QPushButton*>("copyMathML"), Qt::LeftButton);
  read.append(
      QString::fromUtf8(QGuiApplication::clipboard()->mimeData()->data("application/mathml+xml")));
  for (const QString& text : read) {
    EXPECT_TRUE(text.contains('?')) << text.toStdString();
    for (const char* given : {"37", "74", "405"})
      EXPECT_FALSE(text.contains(QString::fromUtf8(given)))
          << given << " in " << text.toStdString();
  }
}

TEST_F(FormulasWindowTest, HiddenItBuildsNothingOnAClick) {
  Play("click UpDown5 up 10");
  EXPECT_TRUE(Formulas().Lines().empty());
  PressF2();
  EXPECT_TRUE(LineTexts()[0].endsWith(QString::fromUtf8("= 10 мВ")));
}

TEST_F(FormulasWindowTest, AnEnlargedWindowShowsItsCurvesFormulaBesideItsButton) {
  Play(
      "show TabSheet10\ntype MaskEdit33 100\nclick UpDown15 up 2\nclick UpDown16 up\n"
      "click UpDown18 up 9\ndblclick Chart17");
  WaveformWindow* window = windows_.WaveformWindowNamed("Form2");
  ASSERT_TRUE(window->isVisible());
  FormulaLineView* formula = window->Formula();
  ASSERT_TRUE(formula->isVisible());
  EXPECT_TRUE(formula->PlainText().startsWith(QString::fromUtf8("Uвых(t) = ")))
      << formula->PlainText().toStdString();
  EXPECT_TRUE(formula->PlainText().contains(QString::fromUtf8("cos(2π")));
  const QWidget* button = window->findChild<QWidget*>("BitBtn1");
  ASSERT_NE(button, nullptr);
  EXPECT_LE(formula->geometry().right(), button->geometry().left());
  EXPECT_GE(formula->height(), formula->heightForWidth(formula->width()));
}

// Right and Left step through the focused line's quantities, Home and End to its ends; each
// stop frames its own field on the page, Left from the first gives the line back as a whole, and
// Tab goes on to the next line.
TEST_F(FormulasWindowTest, ArrowKeysStepThroughTheQuantitiesOfTheFocusedLine) {
  PressF2();
  Play("click UpDown5 up 10");
  FormulaLineView* line = FocusFirstLine();
  const auto& quantities = line->Quantities();
  ASSERT_GE(quantities.size(), 3u);
  EXPECT_EQ(MarkedNames(), NamesOf(line->Sources()));
  EXPECT_EQ(quantities[0].source, "MaskEdit20");
  const struct {
    Qt::Key key;
    int focused;
  } steps[] = {
      {Qt::Key_Right, 0},
      {Qt::Key_Right, 1},
      {Qt::Key_Left, 0},
      {Qt::Key_End, static_cast<int>(quantities.size()) - 1},
      {Qt::Key_Right, static_cast<int>(quantities.size()) - 1},
      {Qt::Key_Home, 0},
  };
  for (const auto& step : steps) {
    QTest::keyClick(line, step.key);
    ASSERT_EQ(line->FocusedQuantity(), step.focused) << step.key;
    const std::string& source = quantities[static_cast<std::size_t>(step.focused)].source;
    EXPECT_EQ(MarkedNames(), std::set<QString>{QString::fromStdString(source)}) << step.key;
    EXPECT_NE(Main().Registry().Find(QString::fromStdString(source).toUtf8().constData()), nullptr);
  }
  QTest::keyClick(line, Qt::Key_Left);
  EXPECT_EQ(line->FocusedQuantity(), -1);
  EXPECT_EQ(MarkedNames(), NamesOf(line->Sources()));
  QTest::keyClick(line, Qt::Key_Right);
  QTest::keyClick(line, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), Formulas().Lines()[1]);
  EXPECT_EQ(line->FocusedQuantity(), -1);
}

// The focused quantity wears the focus mark wherever it stands, and nothing else of the line
// changes.
TEST_F(FormulasWindowTest, TheFocusedQuantityIsDrawnWithTheFocusMark) {
  PressF2();
  Play("click UpDown5 up 10");
  FormulaLineView* line = FocusFirstLine();
  const QImage whole = line->grab().toImage();
  QTest::keyClick(line, Qt::Key_Right);
  const QImage stepped = line->grab().toImage();
  // Uc1 in symbols and its value, each framed.
  const std::vector<QRect> marks = line->QuantityRects(0);
  ASSERT_EQ(marks.size(), 2u);
  int changedOnMark = 0;
  int changedElsewhere = 0;
  for (int y = 0; y < whole.height(); ++y) {
    for (int x = 0; x < whole.width(); ++x) {
      if (whole.pixel(x, y) == stepped.pixel(x, y)) continue;
      const bool onEdge = std::any_of(marks.begin(), marks.end(), [x, y](const QRect& mark) {
        return mark.contains(x, y) && !mark.adjusted(1, 1, -1, -1).contains(x, y);
      });
      ++(onEdge ? changedOnMark : changedElsewhere);
    }
  }
  EXPECT_GT(changedOnMark, marks[0].width() + marks[1].width());
  EXPECT_EQ(changedElsewhere, 0);
}

// A screen reader finds a child of the line for each quantity, named by its name and value, and
// the focus on the one a person stepped to.
TEST_F(FormulasWindowTest, AScreenReaderHearsTheFocusedQuantityByItsNameAndValue) {
  PressF2();
  Play("click UpDown5 up 10");
  FormulaLineView* line = FocusFirstLine();
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(line);
  ASSERT_EQ(face->childCount(), static_cast<int>(line->Quantities().size()));
  for (int i = 0; i < face->childCount(); ++i) {
    QAccessibleInterface* quantity = face->child(i);
    EXPECT_EQ(quantity->parent(), face);
    EXPECT_EQ(face->indexOfChild(quantity), i);
    EXPECT_EQ(quantity->text(QAccessible::Name),
              QString::fromStdString(line->Quantities()[static_cast<std::size_t>(i)].name));
    EXPECT_TRUE(face->rect().contains(quantity->rect())) << i;
    EXPECT_FALSE(quantity->state().focused);
  }
  EXPECT_EQ(face->child(0)->text(QAccessible::Name), QString::fromUtf8("Uc1 = 10 мВ"));
  EXPECT_EQ(face->indexOfChild(face->focusChild()), -1);
  QTest::keyClick(line, Qt::Key_Right);
  QTest::keyClick(line, Qt::Key_Right);
  EXPECT_EQ(face->focusChild(), face->child(1));
  EXPECT_TRUE(face->child(1)->state().focused);
  EXPECT_EQ(face->childAt(face->child(1)->rect().center().x(), face->child(1)->rect().center().y()),
            face->child(1));
  // A run, clicked in the main window, keeps the stop on its quantity and gives it the new value.
  Play("click UpDown5 up");
  EXPECT_EQ(line->FocusedQuantity(), 1);
  EXPECT_EQ(face->child(0)->text(QAccessible::Name), QString::fromUtf8("Uc1 = 11 мВ"));
}

// After a click the panel tells the results that changed, not every line: Uc1 moves the
// amplitude while the gain and the corner frequency stay, R moves all three; a new page is read
// by going to it.
TEST_F(FormulasWindowTest, AClickTellsOnlyTheResultsItChanged) {
  PressF2();
  Play("click UpDown5 up 10");
  Play("click UpDown5 up");
  EXPECT_EQ(PanelDescription(), QString::fromUtf8("A = 11 мВ"));
  Play("click UpDown2 up");
  const QString afterGain = PanelDescription();
  const QString point = QString::fromStdString(windows_.lab->Context().DecimalPoint());
  EXPECT_EQ(afterGain,
            QString::fromUtf8("A = 22 мВ; G = 2; fср = 7") + point + QString::fromUtf8("5 МГц"));
  Play("show TabSheet3");
  EXPECT_EQ(PanelDescription(), afterGain);
}

}  // namespace
