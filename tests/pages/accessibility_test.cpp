#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <set>
#include <tuple>

#include "accessible_controls.h"
#include "chart_menu.h"
#include "chart_readout.h"
#include "page_fixture.h"
#include "pages/page_table.h"

namespace {

// Qt keeps the interface in its own cache, so callers must not delete it.
QAccessibleInterface* Interface(QObject* object) {
  return QAccessible::queryAccessibleInterface(object);
}

// A spinner's two arrows are buttons named "больше" and "меньше" with the spinner's name.
void ExpectArrowsNamedAfter(UpDown& spinner, const QString& spoken, int& arrows) {
  // Only labels the failure messages; the expected text is built from the spoken name.
  const std::string name = spinner.objectName().toStdString();
  for (Arrow arrow : {Arrow::Up, Arrow::Down}) {
    QAccessibleInterface* button = Interface(spinner.ArrowButton(arrow));
    EXPECT_EQ(button->role(), QAccessible::Button) << name;
    const QString word = QString::fromUtf8(arrow == Arrow::Up ? "больше " : "меньше ");
    EXPECT_EQ(button->text(QAccessible::Name), word + spoken) << name;
    // Counted across calls, so that the caller can check the total over the pages.
    ++arrows;
  }
}

// A control's role and what goes with it, by its kind: a field's read-only state and a name no
// other field of the page has, a spinner's value and arrows, a chart's description. False for a
// widget of no kind the pages name.
bool ExpectRoleOfItsKind(QWidget* control, std::set<QString>& fieldNames, int& arrows) {
  QAccessibleInterface* face = Interface(control);
  const std::string name = control->objectName().toStdString();
  const QString spoken = face->text(QAccessible::Name);
  if (auto* field = dynamic_cast<MaskEdit*>(control)) {
    EXPECT_EQ(face->role(), QAccessible::EditableText) << name;
    EXPECT_EQ(face->state().readOnly, field->isReadOnly()) << name;
    // Compared both ways: a read-only field must have the word in its description and an editable
    // one must not.
    EXPECT_EQ(face->text(QAccessible::Description).contains(QString::fromUtf8("только")),
              field->isReadOnly())
        << name;
    // insert reports false in second when the name is already in the set, which means that two
    // fields would be read alike.
    EXPECT_TRUE(fieldNames.insert(spoken).second) << name << " shares its name";
  } else if (auto* spinner = dynamic_cast<UpDown*>(control)) {
    EXPECT_EQ(face->role(), QAccessible::SpinBox) << name;
    EXPECT_NE(face->valueInterface(), nullptr) << name;
    ExpectArrowsNamedAfter(*spinner, spoken, arrows);
  } else if (dynamic_cast<Chart*>(control)) {
    EXPECT_EQ(face->role(), QAccessible::Chart) << name;
    EXPECT_FALSE(face->text(QAccessible::Description).isEmpty()) << name;
  } else if (dynamic_cast<Image*>(control)) {
    EXPECT_EQ(face->role(), QAccessible::Graphic) << name;
  } else if (!dynamic_cast<BitBtn*>(control)) {
    return false;
  }
  return true;
}

class AccessibilityTest : public PageTest {
 protected:
  // Focus belongs to the active window. Without one, QApplication::focusWidget() can return null
  // and the key tests would have no target.
  AccessibilityTest() {
    Main().activateWindow();
    QApplication::setActiveWindow(&Main());
  }

  QWidget* Control(const char* name) { return Main().Registry().Get<QWidget>(name); }
  PageControl& Pages() { return *Main().Tabs(); }
  QString Current() { return Pages().ActivePage()->objectName(); }
  // Indices count from 0 in tab order: 0 is TabSheet4, 5 is TabSheet2 and 6 is TabSheet3.
  QAccessibleInterface* Tab(int index) { return Interface(&Pages())->child(index); }

  // The tab row is a page-tab list of the page table's captions, the shown page's tab selected.
  void ExpectTabRowListsThePages() {
    const auto& pages = Pages().Pages();
    QAccessibleInterface* row = Interface(&Pages());
    EXPECT_EQ(row->role(), QAccessible::PageTabList);
    ASSERT_EQ(row->childCount(), static_cast<int>(CircuitPages().size()));
    for (int i = 0; i < row->childCount(); ++i) {
      QAccessibleInterface* tab = row->child(i);
      TabSheet* page = pages[static_cast<std::size_t>(i)];
      EXPECT_EQ(tab->role(), QAccessible::PageTab);
      EXPECT_EQ(tab->text(QAccessible::Name), page->Caption());
      EXPECT_EQ(tab->state().selected, page == Pages().ActivePage()) << i;
      EXPECT_EQ(row->indexOfChild(tab), i);
      EXPECT_EQ(tab->parent(), row);
      EXPECT_EQ(tab->child(0)->object(), page);
      EXPECT_EQ(tab->rect().center(), Pages().mapToGlobal(Pages().TabRect(page).center()));
    }
  }

  // The page's first control in its tab order, as a Tab press from the tab row reaches it.
  QWidget* FocusFromTabRow() {
    // Starts from the row whatever had the focus before, so the result depends only on the page
    // shown.
    Pages().setFocus(Qt::TabFocusReason);
    QTest::keyClick(&Pages(), Qt::Key_Tab);
    return QApplication::focusWidget();
  }
};

TEST_F(AccessibilityTest, EveryControlOfEveryPageHasANameAndItsRole) {
  std::map<QAccessible::Role, int> counted;
  int arrows = 0;
  for (TabSheet* page : Pages().Pages()) {
    std::set<QString> fieldNames;
    for (QWidget* control : page->findChildren<QWidget*>()) {
      if (!ExpectRoleOfItsKind(control, fieldNames, arrows)) continue;
      QAccessibleInterface* face = Interface(control);
      EXPECT_FALSE(face->text(QAccessible::Name).trimmed().isEmpty())
          << control->objectName().toStdString();
      ++counted[face->role()];
    }
  }
  EXPECT_EQ(counted[QAccessible::EditableText], 43);
  EXPECT_EQ(counted[QAccessible::SpinBox], 37);
  EXPECT_EQ(arrows, 74);
  EXPECT_EQ(counted[QAccessible::Button], 2);
  EXPECT_EQ(counted[QAccessible::Graphic], 11);
  EXPECT_GE(counted[QAccessible::Chart], 10);

  for (QWidget* window : {static_cast<QWidget*>(&Main()),
                          static_cast<QWidget*>(windows_.WaveformWindowNamed("Form2"))}) {
    EXPECT_EQ(Interface(window)->role(), QAccessible::Window);
    EXPECT_EQ(Interface(window)->text(QAccessible::Name), window->windowTitle());
  }
  ExpectTabRowListsThePages();
}

TEST_F(AccessibilityTest, FieldsSpinnersChartsAndPicturesAreNamedAsTheyAreRead) {
  const std::pair<const char*, const char*> names[] = {
      {"MaskEdit17", "R, кОм"},
      {"MaskEdit20", "Uc1, мВ"},
      {"MaskEdit22", "F, кГц"},
      {"MaskEdit3", "Uс от, мВ"},
      {"MaskEdit4", "Uс до, мВ"},
      {"MaskEdit11", "Ко"},
      {"MaskEdit42", "К"},
      {"MaskEdit33", "-Uзи.отс, мВ"},
      {"UpDown2", "R, кОм"},
      {"UpDown15", "Uc1, мВ"},  // a free spinner: its field's name
      {"Chart11", "Uвых, мВ от t, мкс"},
      {"Chart10", "Uвых, мВ от F, кГц"},
      {"Image8", "Схема инвертирующего сумматора"},
      {"Image7", "Формула нестабильности тока нагрузки"},
      {"BitBtn2", "Масштаб"},
  };
  // The controls belong to different pages and none is turned to, so names must be right on hidden
  // pages too.
  for (const auto& [control, name] : names) {
    EXPECT_EQ(Interface(Control(control))->text(QAccessible::Name), QString::fromUtf8(name))
        << control;
  }

  // A field sits in its page, the child of the page's tab, in the tab list of the window.
  QAccessibleInterface* tab = Interface(Control("MaskEdit17"))->parent()->parent();
  // Two parents up from the field, past its page, is the tab; two more, past the tab row, is the
  // window.
  EXPECT_EQ(tab->role(), QAccessible::PageTab);
  EXPECT_EQ(tab->text(QAccessible::Name), QString::fromUtf8("Инвертирующий сумматор"));
  EXPECT_EQ(tab->parent()->parent()->object(), &Main());

  // An associated spinner reads as its position and limits; a free one as its field's number.
  QAccessibleValueInterface* summator = Interface(Control("UpDown7"))->valueInterface();
  EXPECT_EQ(summator->currentValue().toInt(), 1);
  EXPECT_EQ(summator->minimumValue().toInt(), 1);
  EXPECT_EQ(summator->maximumValue().toInt(), 999);
  // Each click adds 100 to the field, so three give the 300 read below rather than a position of
  // 3.
  Play("click UpDown15 up 3");
  QAccessibleValueInterface* free = Interface(Control("UpDown15"))->valueInterface();
  EXPECT_EQ(free->currentValue().toDouble(), 300);
  // An invalid QVariant says that there is no limit to announce.
  EXPECT_FALSE(free->maximumValue().isValid());
}

// A spinner that steps a field a lesson hides has no value to read, not even its position,
// which is the field's number; the field itself reads «?». Both read again once the lesson goes.
TEST_F(AccessibilityTest, AHiddenFieldsSpinnerHasNoValueForAScreenReader) {
  Lesson lesson;
  lesson.title = "Скрытое Uc1";
  lesson.hidden = {{"MaskEdit20", false}};
  Play("click UpDown5 up 4");
  Main().Model().OpenLesson(lesson);
  Play("click UpDown5 up 3");
  QAccessibleValueInterface* spinner = Interface(Control("UpDown5"))->valueInterface();
  EXPECT_FALSE(spinner->currentValue().isValid());
  EXPECT_EQ(Interface(Control("MaskEdit20"))->text(QAccessible::Value), QString("?"));
  Main().Model().CloseLesson();
  EXPECT_EQ(spinner->currentValue().toInt(), 7);
  EXPECT_EQ(Interface(Control("MaskEdit20"))->text(QAccessible::Value), QString("7"));
}

// Ctrl+Z in a hidden field takes back the step taken unseen, as the browser's field does, and
// never writes the «?» it shows into the field nor shows a text from before the lesson.
TEST_F(AccessibilityTest, UndoInAHiddenFieldTakesBackTheUnseenStep) {
  Lesson lesson;
  lesson.title = "Скрытое Uc1";
  lesson.hidden = {{"MaskEdit20", false}};
  Play("click UpDown5 up 4");
  Main().Model().OpenLesson(lesson);
  Play("click UpDown5 up 3");
  QWidget* field = Control("MaskEdit20");
  field->setFocus();
  const Field& model = Main().Model().Controls().GetField("MaskEdit20");
  for (const char* expected : {"6", "7"}) {
    QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Text("MaskEdit20"), QString("?"));
    EXPECT_EQ(model.Text(), expected);
  }
}

TEST_F(AccessibilityTest, CtrlTabTurnsThePagesInTabOrderAndWrapsWithoutRecomputing) {
  QWidget* field = Control("MaskEdit17");
  // Puts the focus inside the page, so that the first Ctrl+Tab has to work from an ordinary field.
  field->setFocus();
  const std::tuple<Qt::Key, Qt::KeyboardModifiers, const char*> steps[] = {
      {Qt::Key_Tab, Qt::ControlModifier, "TabSheet3"},  // Инвертирующий сумматор → Компаратор
      {Qt::Key_PageDown, Qt::ControlModifier, "TabSheet8"},
      {Qt::Key_PageUp, Qt::ControlModifier, "TabSheet3"},
      {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, "TabSheet2"},
      {Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier, "TabSheet9"},
  };
  for (const auto& [key, modifiers, page] : steps) {
    // The key goes to whatever holds the focus after the last turn, so every turn must leave it
    // where the page keys are still heard.
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    EXPECT_EQ(Current(), page);
  }
  // Jumps to the last tab, so that one step forward and one back cross the wrap in both
  // directions.
  Pages().SetActivePage(Main().Registry().Get<TabSheet>("TabSheet11"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(Current(), "TabSheet4");  // Балансный модулятор → " Генератор стабильного тока"
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp, Qt::ControlModifier);
  EXPECT_EQ(Current(), "TabSheet11");
  // Turning pages only shows them: no calculation ran, and the field below keeps its text.
  EXPECT_TRUE(Main().RoutineCalls().empty());
  EXPECT_EQ(Text("MaskEdit17"), "1");
}

TEST_F(AccessibilityTest, TheTabRowTakesTheFocusBeforeThePageAndTurnsPagesByArrows) {
  QWidget* first = FocusFromTabRow();
  EXPECT_EQ(first->objectName(), "Chart10");  // the summator's first control in tab order
  // Shift+Tab from the first control must lead back to the row, the reverse of the step that
  // reached it.
  QTest::keyClick(first, Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), &Pages());
  EXPECT_TRUE(Tab(5)->state().focused);

  // A chain from TabSheet2: Right and Left cancel out, Home goes to the first tab, Left wraps to
  // the last, End stays there and Right wraps to the first.
  const std::pair<Qt::Key, const char*> keys[] = {
      {Qt::Key_Right, "TabSheet3"}, {Qt::Key_Left, "TabSheet2"}, {Qt::Key_Home, "TabSheet4"},
      {Qt::Key_Left, "TabSheet11"}, {Qt::Key_End, "TabSheet11"}, {Qt::Key_Right, "TabSheet4"},
  };
  for (const auto& [key, page] : keys) {
    QTest::keyClick(&Pages(), key);
    EXPECT_EQ(Current(), page);
  }
  // The focus stays on the row while pages turn, so the arrows can go on working.
  EXPECT_EQ(QApplication::focusWidget(), &Pages());
  EXPECT_TRUE(Tab(0)->state().focused);
  // Arrows that a control on the page leaves unused do not turn the page.
  for (const char* control : {"Chart1", "UpDown1", "MaskEdit42"}) {
    Control(control)->setFocus(Qt::TabFocusReason);
    for (Qt::Key key : {Qt::Key_Right, Qt::Key_Left, Qt::Key_Home, Qt::Key_End}) {
      // A control may use these keys itself; what matters is that none of them passes up to the
      // tab row.
      QTest::keyClick(Control(control), key);
    }
    EXPECT_EQ(Current(), "TabSheet4") << control;
  }
  // The focus is on a control now, and the page shown is the first one.
  EXPECT_FALSE(Tab(5)->state().focused);
  EXPECT_EQ(FocusFromTabRow()->objectName(), "UpDown1");  // the current-source page's first
  EXPECT_TRUE(Main().RoutineCalls().empty());

  // Pressing a tab as a screen reader does shows its page.
  Tab(6)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(Current(), "TabSheet3");
}

TEST_F(AccessibilityTest, AChartsDescriptionFollowsItsCurves) {
  QAccessibleInterface* chart = Interface(Control("Chart11"));
  EXPECT_EQ(chart->text(QAccessible::Description), QString::fromUtf8("Кривых нет"));
  Play("click UpDown5 up 10");
  // 10 mV at the input and gain 1: the inverted sine swings between -10 and 10 mV.
  EXPECT_EQ(chart->text(QAccessible::Description),
            QString::fromUtf8("1 кривая; Uвых(t): 4000 точек, от \u221210 до 10 мВ"));
  Play("click UpDown5 down 5");
  EXPECT_EQ(chart->text(QAccessible::Description),
            QString::fromUtf8("1 кривая; Uвых(t): 4000 точек, от \u22125 до 5 мВ"));
  // A zoom is told as it is shown, until it is taken back.
  auto& plot = *Main().Registry().Get<Chart>("Chart11");
  const QRect plotting = plot.axisRect()->rect();
  QTest::mousePress(&plot, Qt::LeftButton, {}, plotting.topLeft() + QPoint(20, 20));
  QTest::mouseMove(&plot, plotting.center());
  QTest::mouseRelease(&plot, Qt::LeftButton, {}, plotting.center());
  EXPECT_EQ(
      chart->text(QAccessible::Description),
      QString::fromUtf8("1 кривая; Uвых(t): 4000 точек, от \u22125 до 5 мВ; масштаб изменён"));
  plot.UndoZoom();
  EXPECT_EQ(chart->text(QAccessible::Description),
            QString::fromUtf8("1 кривая; Uвых(t): 4000 точек, от \u22125 до 5 мВ"));
}

TEST_F(AccessibilityTest, ArrowKeysWalkTheReadoutAlongTheFirstCurve) {
  // At 999 kHz the time curve has five points, each on its own pixel.
  Play("clear MaskEdit22\ntype MaskEdit22 999\nclick UpDown5 up");
  auto& chart = *Main().Registry().Get<Chart>("Chart11");
  auto* readout = AttachedTo<ChartReadout>(chart);
  chart.setFocus(Qt::TabFocusReason);
  // Nothing has been pointed at yet, so the first press lands on the first point, t = 0, and does
  // not step past it.
  QTest::keyClick(&chart, Qt::Key_Right);
  ASSERT_TRUE(readout->isVisible());
  EXPECT_TRUE(readout->Lines().front().startsWith(QString::fromUtf8("t = 0 мкс,  Uвых = ")));
  QTest::keyClick(&chart, Qt::Key_Right);
  const QString second = readout->Lines().front();
  EXPECT_TRUE(second.startsWith(QString::fromUtf8("t = 0.5 мкс,  Uвых = ")))
      << second.toStdString();
  // The screen reader is told the same text as the mouse would show at that point.
  EXPECT_EQ(Interface(readout)->text(QAccessible::Name), second);
  EXPECT_EQ(Interface(readout)->role(), QAccessible::ToolTip);
  // Takes its height from the middle of the plot, not from the curve, so the mouse has to find the
  // point by its x alone.
  const QPoint pixel(qRound(chart.xAxis->coordToPixel(0.5)), chart.axisRect()->rect().center().y());
  QTest::mouseMove(&chart, pixel);
  EXPECT_EQ(readout->Lines().front(), second);

  chart.setFocus(Qt::TabFocusReason);
  // The points lie at 0, 0.5, 1, 1.5 and 2 µs, so End gives 2 and Left from there 1.5.
  QTest::keyClick(&chart, Qt::Key_End);
  EXPECT_TRUE(readout->Lines().front().startsWith(QString::fromUtf8("t = 2 мкс,")))
      << readout->Lines().front().toStdString();
  QTest::keyClick(&chart, Qt::Key_Left);
  EXPECT_TRUE(readout->Lines().front().startsWith(QString::fromUtf8("t = 1.5 мкс,")));
  QTest::keyClick(&chart, Qt::Key_Home);
  EXPECT_TRUE(readout->Lines().front().startsWith(QString::fromUtf8("t = 0 мкс,")));
  QTest::keyClick(&chart, Qt::Key_Escape);
  EXPECT_FALSE(readout->isVisible());

  // A dense curve is walked pixel by pixel, not one invisible step at a time.
  Play("clear MaskEdit22\ntype MaskEdit22 1\nclick UpDown5 up");
  chart.setFocus(Qt::TabFocusReason);
  QTest::keyClick(&chart, Qt::Key_Home);
  QTest::keyClick(&chart, Qt::Key_Right);
  // The time one pixel covers on the axis.
  const double step = chart.xAxis->pixelToCoord(1) - chart.xAxis->pixelToCoord(0);
  const QString text = readout->Lines().front();
  // The line begins "t = 0.5 мкс", so the third word, at index 2, is the number.
  const double t = text.section(' ', 2, 2).toDouble();
  // One press has to move off the start, yet by no more than two pixels.
  EXPECT_GT(t, 0);
  EXPECT_LE(t, 2 * step) << text.toStdString();
}

TEST_F(AccessibilityTest, ShiftF10AndTheMenuKeyOpenTheChartMenu) {
  auto& chart = *Main().Registry().Get<Chart>("Chart11");
  QMenu* menu = AttachedTo<ChartMenu>(chart)->Menu();
  for (const auto& [key, modifiers] :
       {std::pair{Qt::Key_F10, Qt::ShiftModifier}, std::pair{Qt::Key_Menu, Qt::NoModifier}}) {
    chart.setFocus(Qt::TabFocusReason);
    QTest::keyClick(&chart, key, modifiers);
    EXPECT_TRUE(menu->isVisible());
    // Hidden again each time, so that the next check can pass only if its own key opened the menu.
    menu->hide();
  }
  // The way a screen reader asks for the menu, without any key.
  Interface(&chart)->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
  EXPECT_TRUE(menu->isVisible());
  menu->hide();
}

TEST_F(AccessibilityTest, AFocusedSpinnerStepsByTheArrowKeys) {
  QWidget* spinner = Control("UpDown5");
  spinner->setFocus(Qt::TabFocusReason);
  QTest::keyClick(spinner, Qt::Key_Up);
  QTest::keyClick(spinner, Qt::Key_Up);
  QTest::keyClick(spinner, Qt::Key_Down);
  // Up, up, down from 0 goes 1, 2, 1, and each of the three steps runs the routine.
  EXPECT_EQ(Text("MaskEdit20"), "1");
  EXPECT_EQ(Calls("CalcSummator"), 3);
  // A free spinner steps its read-only field, which no key could reach before.
  QWidget* free = Control("UpDown15");
  // The spinner's page has to be shown first, since a hidden widget cannot take the focus.
  Pages().SetActivePage(Main().Registry().Get<TabSheet>("TabSheet10"));
  free->setFocus(Qt::TabFocusReason);
  QTest::keyClick(free, Qt::Key_Up);
  EXPECT_EQ(Text("MaskEdit28"), "100");
  // The accessible action must do just what the Up key does: 100 becomes 200.
  Interface(free)->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
  EXPECT_EQ(Text("MaskEdit28"), "200");
}

TEST_F(AccessibilityTest, FocusedChartAndTabRowShowAFocusMarkAndNothingElseChanges) {
  auto& chart = *Main().Registry().Get<Chart>("Chart11");
  // The strip from the top down to the last tab's bottom edge. QRect's bottom() is the last row
  // inside, so a bottom of 20 needs a height of 21.
  const QRect tabRow(0, 0, Pages().width(), Pages().TabRect(Pages().Pages().back()).bottom() + 1);
  auto chartImage = [&chart] { return chart.grab().toImage(); };
  // Moves the focus away from the chart and the row, so the pictures taken next show neither with
  // a mark.
  Control("MaskEdit17")->setFocus();
  QCoreApplication::processEvents();
  const QImage before = chartImage();
  const QImage tabsBefore = Pages().grab(tabRow).toImage();
  chart.setFocus(Qt::TabFocusReason);
  // Lets pending focus and paint events run before the picture is taken.
  QCoreApplication::processEvents();
  const QImage focused = chartImage();
  // The loop reads both images at the same coordinates, so their sizes must match.
  ASSERT_EQ(before.size(), focused.size());
  int changed = 0;
  int offFrame = 0;
  // A width of 100 has its last column at 99 and the bevel on 98 and 99, so the frame is at 97.
  const int right = chart.width() - 3;
  const int bottom = chart.height() - 3;
  for (int y = 0; y < before.height(); ++y) {
    for (int x = 0; x < before.width(); ++x) {
      if (before.pixel(x, y) == focused.pixel(x, y)) continue;
      ++changed;
      // Only on the frame just inside the two-pixel bevel.
      if (x != 2 && y != 2 && x != right && y != bottom) ++offFrame;
    }
  }
  EXPECT_EQ(offFrame, 0);
  // Every other pixel of the frame is black, on all four sides.
  const int perimeter = 2 * (right - 2 + bottom - 2);
  EXPECT_GE(changed, perimeter / 2 - 4);
  // The chart has the focus, so the tab row must look as it did.
  EXPECT_EQ(Pages().grab(tabRow).toImage(), tabsBefore);

  Pages().setFocus(Qt::TabFocusReason);
  QCoreApplication::processEvents();
  EXPECT_NE(Pages().grab(tabRow).toImage(), tabsBefore);
  // The chart's mark goes with the focus and leaves no pixel behind.
  EXPECT_EQ(chartImage(), before);
}

}  // namespace

// A chart is named for the quantity it draws against what it is drawn against; a bottom title
// alone is never read as the quantity. The browser's charts take the same names from the lab.
TEST_F(AccessibilityTest, AChartIsNamedFromItsTitlesWhicheverItHas) {
  auto& plot = *Main().Registry().Get<Chart>("Chart11");
  QAccessibleInterface* chart = Interface(&plot);
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"t, мкс", "Uвых, мВ", "Uвых, мВ от t, мкс"},
      {"t, мкс", "", "График от t, мкс"},
      {"", "Uвых, мВ", "Uвых, мВ"},
      {"", "", "График"},
  };
  for (const auto& [bottom, left, name] : cases) {
    plot.xAxis->setLabel(QString::fromUtf8(bottom));
    plot.yAxis->setLabel(QString::fromUtf8(left));
    EXPECT_EQ(chart->text(QAccessible::Name), QString::fromUtf8(name)) << bottom << " / " << left;
  }
  plot.xAxis->setLabel(QString::fromUtf8("t, мкс"));
  plot.yAxis->setLabel(QString::fromUtf8("Uвых, мВ"));
}
