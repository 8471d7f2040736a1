#include <unistd.h>

#include <QClipboard>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QPrinter>
#include <QShortcut>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <algorithm>
#include <cmath>
#include <tuple>

#include "chart_cursors.h"
#include "chart_export.h"
#include "chart_menu.h"
#include "chart_readout.h"
#include "cursor_values.h"
#include "curve_measurements.h"
#include "dialog_answers.h"
#include "main_window_files.h"
#include "measurements_panel.h"
#include "page_export.h"
#include "page_fixture.h"

namespace {

// Every point of every series of the main window, by series name.
std::map<QString, std::vector<std::pair<double, double>>> AllPoints(MainWindow& form) {
  std::map<QString, std::vector<std::pair<double, double>>> points;
  for (const QString& name : form.Registry().Names()) {
    if (const Series* series = form.Registry().FindSeries(name)) {
      for (const SeriesPoint& point : series->Points()) points[name].emplace_back(point.x, point.y);
    }
  }
  return points;
}

QString ReadAll(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  return QString::fromUtf8(file.readAll());
}

void Write(const QString& path, const QByteArray& text) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(text);
}

class LabToolsTest : public PageTest {
 protected:
  WindowSetup& Setups() { return FilesOf(Main()).Setup(); }
  Chart& ChartNamed(const char* name) { return *Main().Registry().Get<Chart>(name); }
  ChartCursors& Cursors(const char* chart) { return *AttachedTo<ChartCursors>(ChartNamed(chart)); }

  QTemporaryDir folder_;
};

// A session on several pages: the summator, the voltage converter's free spinner, the amplitude
// modulator's free spinners and scale toggle, the balanced modulator's two-step free spinner and
// the conductance converter's editable field; left on the conductance page.
constexpr const char* kSession =
    "click UpDown5 up 20\n"
    "click UpDown29 up 3\n"
    "type MaskEdit33 7\n"
    "click UpDown15 up 4\n"
    "click UpDown16 up 2\n"
    "click UpDown18 up\n"
    "click UpDown19 up 499\n"
    "press BitBtn2\n"
    "type MaskEdit37 100\n"
    "click UpDown25 up 10\n"
    "click UpDown26 up 5\n"
    "click UpDown17 up 19\n"
    "click UpDown22 up 9\n"
    "click UpDown23 up 2\n"
    "click UpDown30 up\n"
    "clear MaskEdit15\n"
    "type MaskEdit15 5e4\n"
    "show TabSheet9\n";

TEST_F(LabToolsTest, ASetupOpensTheSamePagesTextsHiddenPositionsAndCurves) {
  Play(kSession);
  const SetupState saved = Setups().Capture();
  const auto points = AllPoints(Main());
  EXPECT_EQ(saved.pagesWithCurves, (std::set<std::string>{"TabSheet2", "TabSheet7", "TabSheet9",
                                                          "TabSheet10", "TabSheet11"}));
  EXPECT_EQ(saved.amScale, 2);
  const QString path = folder_.filePath("lab.oal");
  ASSERT_FALSE(Setups().Save(path).has_value());
  const QString text = ReadAll(path);
  EXPECT_TRUE(text.startsWith("opamp-lab setup 1\npage = TabSheet9\n")) << text.toStdString();
  EXPECT_TRUE(text.contains("\nMaskEdit15 = \"5e4\"\n")) << text.toStdString();
  EXPECT_TRUE(text.contains("\nUpDown29 = 300\n")) << text.toStdString();

  // A student's fresh program.
  Application student;
  student.mainWindow->show();
  QCoreApplication::processEvents();
  std::ostringstream studentOutput;
  ScriptSession studentSession(student, studentOutput);
  WindowSetup& opened = FilesOf(*student.mainWindow).Setup();
  ASSERT_FALSE(opened.Open(path).has_value());
  QCoreApplication::processEvents();
  EXPECT_EQ(opened.Capture(), saved);
  EXPECT_EQ(AllPoints(*student.mainWindow), points);
  EXPECT_EQ(student.mainWindow->Tabs()->ActivePage()->objectName(), "TabSheet9");
  // Each page that showed curves ran its routine once; no change event ran one more time.
  EXPECT_EQ(student.mainWindow->RoutineCalls(),
            (std::map<std::string, int>{{"CalcAmModulator", 1},
                                        {"CalcBalancedModulator", 1},
                                        {"CalcConductance", 1},
                                        {"CalcSummator", 1},
                                        {"CalcVoltageConverter", 1}}));

  // Later clicks go on from the hidden positions, in both programs alike: four down clicks of the
  // free spinner standing at 300 (step 100) bring its field to 0 in three moves, and the fourth
  // does nothing; so do five down clicks of one standing at 4.
  constexpr const char* kLater =
      "click UpDown29 down 4\nclick UpDown15 down 5\nclick UpDown23 down\nclick UpDown16 down\n";
  Play(kLater);
  std::vector<ScriptCommand> commands;
  ASSERT_FALSE(studentSession.Parse(kLater, commands));
  studentSession.Run(commands);
  QCoreApplication::processEvents();
  const ControlRegistry& controls = student.mainWindow->Registry();
  EXPECT_EQ(controls.Get<MaskEdit>("MaskEdit10")->Text(), "0");
  EXPECT_EQ(controls.Get<MaskEdit>("MaskEdit28")->Text(), "0");
  EXPECT_EQ(controls.Get<UpDown>("UpDown29")->Position(), 0);
  EXPECT_EQ(opened.Capture(), Setups().Capture());
  EXPECT_EQ(AllPoints(*student.mainWindow), AllPoints(Main()));
}

TEST_F(LabToolsTest, AFileThatIsNotAProperSetupIsRefusedWholeAndChangesNothing) {
  Play("click UpDown5 up 3\nclick UpDown8 up 4\nshow TabSheet3\n");
  const SetupState before = Setups().Capture();
  const auto points = AllPoints(Main());
  const auto calls = Main().RoutineCalls();
  const std::pair<QByteArray, const char*> files[] = {
      {"\x89PNG\r\n\x1A\n", "Файл «bad.oal» не открыт: строка 1: это не файл настройки"},
      {"opamp-lab setup 7\nMaskEdit20 = \"9\"\n", "строка 1: неизвестная версия настройки «7»"},
      {"opamp-lab setup 1\nMaskEdit20 = \"9\"\nUpDown5 = 9\nMaskEdit99 = \"1\"\n",
       "строка 4: неизвестный элемент «MaskEdit99»"},
      {"opamp-lab setup 1\npage = TabSheet2\nMaskEdit20 = \"9\"\nUpDown5 = 1000\n",
       "строка 4: положение 1000 счётчика поля Uc1 (страница «Инвертирующий сумматор», UpDown5) "
       "вне его пределов 0…999"},
      {"opamp-lab setup 1\ncurves = TabSheet2\nUpDown23 = 10001\n", "строка 3: положение 10001"},
  };
  const QString path = folder_.filePath("bad.oal");
  for (const auto& [bytes, message] : files) {
    Write(path, bytes);
    const auto refusal = Setups().Open(path);
    ASSERT_TRUE(refusal.has_value()) << message;
    EXPECT_TRUE(refusal->contains(QString::fromUtf8(message))) << refusal->toStdString();
    QCoreApplication::processEvents();
    EXPECT_EQ(Setups().Capture(), before) << message;
    EXPECT_EQ(AllPoints(Main()), points) << message;
    EXPECT_EQ(Main().RoutineCalls(), calls) << message;
  }
  EXPECT_EQ(*Setups().Open(folder_.filePath("absent.oal")),
            QString::fromUtf8("Файл «absent.oal» не открыт: файл не найден."));
  EXPECT_EQ(
      *Setups().Open(folder_.path()),
      QString::fromUtf8("Файл «%1» не открыт: это папка.").arg(QDir(folder_.path()).dirName()));
  EXPECT_EQ(Setups().Capture(), before);
}

TEST_F(LabToolsTest, AHandWrittenSetupStartsFromTheStartStateAndAFailedSaveKeepsTheOldFile) {
  Play("click UpDown5 up 3\nclick UpDown2 up 4\n");
  const QString path = folder_.filePath("hand.oal");
  Write(path, "opamp-lab setup 1\r\ncurves = TabSheet2\r\nMaskEdit20 = \"20\"\r\nUpDown5 = 20\r\n");
  ASSERT_FALSE(Setups().Open(path).has_value());
  // R came back to its start text 1, so the output amplitude is Uc1 = 20 mV.
  EXPECT_EQ(Text("MaskEdit17"), "1");
  EXPECT_EQ(Main().Registry().Get<UpDown>("UpDown2")->Position(), 1);
  EXPECT_NEAR(SeriesNamed("Series12").MaxY(), 20, 1e-9);

  // Saving over it into a folder that has gone: the message names the folder; the old file stays.
  const QString missing = folder_.filePath("gone/hand.oal");
  EXPECT_EQ(*Setups().Save(missing),
            QString::fromUtf8("Файл «hand.oal» не записан: папка «%1» не существует.")
                .arg(QDir::toNativeSeparators(folder_.filePath("gone"))));
  EXPECT_FALSE(QFileInfo::exists(missing));
  EXPECT_TRUE(ReadAll(path).startsWith("opamp-lab setup 1\r\n"));
}

TEST_F(LabToolsTest, ADroppedSetupFileOpens) {
  const QString path = folder_.filePath("dropped.oal");
  Write(
      path,
      "opamp-lab setup 1\npage = TabSheet3\ncurves = TabSheet3\nUpDown8 = 5\nMaskEdit23 = \"5\"\n");
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(path)});
  // Onto an editable field, which would otherwise take the dropped path as text.
  QWidget* target = Main().Registry().Get<MaskEdit>("MaskEdit15");
  QDragEnterEvent enter(QPoint(2, 2), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(target, &enter);
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(2, 2), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(target, &drop);
  EXPECT_EQ(Main().Tabs()->ActivePage()->objectName(), "TabSheet3");
  EXPECT_EQ(Text("MaskEdit15"), "100000");
  EXPECT_EQ(Calls("CalcComparator"), 1);
  EXPECT_GT(SeriesNamed("Series15").Count(), 1000u);
}

TEST_F(LabToolsTest, MeasurementsOfTheSummatorsSineTheComparatorsSquareWaveAndACutOff) {
  // Uc1 = 20 mV at 1 kHz through a gain of -1.
  Play("click UpDown5 up 20\n");
  const ChartAxes time = AxesOfChart(ChartNamed("Chart11"));
  const auto sine = MeasureCurve(SeriesNamed("Series12").Points(), time);
  ASSERT_TRUE(sine && sine->frequency);
  EXPECT_NEAR(sine->peakToPeak, 40, 1e-9);
  EXPECT_NEAR(sine->mean, 0, 1e-9);
  EXPECT_NEAR(sine->rms, 20 / std::sqrt(2.0), 1e-6);
  EXPECT_NEAR(*sine->period, 1000, 1e-6);
  EXPECT_NEAR(*sine->frequency, 1000, 1e-6);

  // Uc = 10 mV at F = 2 kHz against Eоп = 3 mV: the output swings between +15 and -15 V, its
  // edges between the 1 µs samples at the same place in every period.
  Play("click UpDown8 up 10\nclick UpDown9 up 3\nclick UpDown10 up\n");
  const auto square =
      MeasureCurve(SeriesNamed("Series15").Points(), AxesOfChart(ChartNamed("Chart13")));
  ASSERT_TRUE(square && square->frequency);
  EXPECT_EQ(square->peakToPeak, 30);
  EXPECT_NEAR(*square->period, 500, 1e-6);
  EXPECT_NEAR(*square->frequency, 2000, 1e-5);
  EXPECT_NEAR(square->rms, 15, 1e-12);

  // Gmax = 2 mS, R = 1 kΩ, Ko = 100000: Kdc = Ko / (Ko / (R Gmax) + 1), and the response
  // Kdc / sqrt(1 + (f Kdc / 15 MHz)²) falls to half the power it has at 1 kHz where
  // 1 + (f Kdc / 15 MHz)² = 2 (1 + (1 kHz Kdc / 15 MHz)²).
  Play("click UpDown30 up\n");
  const double Kdc = 100000 / (100000 / 2.0 + 1);
  const double atOneKilohertz = 1000 * Kdc / 15e6;
  const double halfPowerKilohertz =
      15e6 / Kdc * std::sqrt(2 * (1 + atOneKilohertz * atOneKilohertz) - 1) / 1000;
  const auto response =
      MeasureCurve(SeriesNamed("Series8").Points(), AxesOfChart(ChartNamed("Chart8")));
  ASSERT_TRUE(response && response->cutoff);
  EXPECT_NEAR(*response->cutoff, halfPowerKilohertz, halfPowerKilohertz * 1e-5);
  EXPECT_FALSE(response->period);
}

TEST_F(LabToolsTest, TheMeasurementsPanelShowsEachCurveAndCopiesTabSeparatedText) {
  Play("click UpDown5 up 20\n");
  Chart& chart = ChartNamed("Chart11");
  ChooseFromMenu(chart, "measurements");
  MeasurementsPanel* panel = AttachedTo<ChartMenu>(chart)->Measurements();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->isVisible());
  EXPECT_EQ(panel->windowTitle(), QString::fromUtf8("Измерения"));
  QTableWidget* table = panel->Table();
  ASSERT_EQ(table->rowCount(), 1);
  EXPECT_EQ(table->horizontalHeaderItem(3)->text(), QString::fromUtf8("Размах, мВ"));
  EXPECT_EQ(table->item(0, 0)->text(), QString::fromUtf8("Uвых(t)"));
  EXPECT_EQ(table->item(0, 3)->text(), "40");
  EXPECT_EQ(table->horizontalHeaderItem(7)->text(), QString::fromUtf8("Частота, кГц"));
  EXPECT_EQ(table->item(0, 7)->text(), "1");

  panel->findChild<QPushButton*>("copyMeasurements")->click();
  const QStringList lines = QGuiApplication::clipboard()->text().split('\n');
  ASSERT_EQ(lines.size(), 3);
  EXPECT_TRUE(lines[0].startsWith(QString::fromUtf8("Кривая\tМинимум, мВ\tМаксимум, мВ\t")));
  EXPECT_TRUE(lines[1].startsWith(QString::fromUtf8("Uвых(t)\t-20\t20\t40\t")))
      << lines[1].toStdString();
  // The RMS, 20/√2 mV, with the user's decimal point, so that a spreadsheet reads it as a number.
  EXPECT_EQ(lines[1].split('\t')[5], QLocale().decimalPoint() == "," ? QStringLiteral("14,1421")
                                                                     : QStringLiteral("14.1421"));

  // A new run of the page's routine shows in the open panel.
  Play("click UpDown5 up 10\n");
  chart.replot();
  EXPECT_EQ(table->item(0, 3)->text(), "60");
}

TEST_F(LabToolsTest, CursorsReadTheCurvesOnALinearAndOnALogarithmicAxis) {
  Play("click UpDown5 up 20\n");
  ChartCursors& time = Cursors("Chart11");
  time.Place(CursorName::A, 250);
  time.Place(CursorName::B, 750);
  const auto a = time.ValuesAt(CursorName::A);
  const auto b = time.ValuesAt(CursorName::B);
  ASSERT_EQ(a.size(), 2u);  // Series12 and the empty Series40
  EXPECT_NEAR(*a[0], -20, 1e-6);
  EXPECT_NEAR(*b[0], 20, 1e-6);
  EXPECT_FALSE(a[1]);
  const auto rows = time.ReadoutRows();
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0],
            (QStringList{"", QString::fromUtf8("t, мкс"), QString::fromUtf8("Uвых(t), мВ")}));
  EXPECT_EQ(rows[1], (QStringList{"A", "250", "-20"}));
  EXPECT_EQ(rows[3], (QStringList{QString::fromUtf8("Δ"), "500", "40"}));
  EXPECT_EQ(time.SpanLine(), QString::fromUtf8("1/|Δt| = 2 кГц"));

  // The frequency response on its logarithmic axis: interpolated in decades between the 5 kHz
  // grid's points, and the span as a ratio.
  ChartCursors& response = Cursors("Chart10");
  response.Place(CursorName::A, 10);
  response.Place(CursorName::B, 1003.7);
  const auto& curve = SeriesNamed("Series13").Points();
  EXPECT_EQ(response.ValuesAt(CursorName::B)[0], ValueAtX(curve, 1003.7, true));
  const auto after = std::find_if(curve.begin(), curve.end(), [](auto& p) { return p.x > 1003.7; });
  const auto& before = *std::prev(after);
  const double fraction =
      (std::log10(1003.7) - std::log10(before.x)) / (std::log10(after->x) - std::log10(before.x));
  EXPECT_NEAR(*response.ValuesAt(CursorName::B)[0], before.y + fraction * (after->y - before.y),
              1e-12);
  EXPECT_EQ(response.SpanLine(), QString::fromUtf8("B/A = 100.37, 2.0016 дек."));
  EXPECT_EQ(response.ReadoutRows().size(), 4u);
}

TEST_F(LabToolsTest, CursorsByMouseLeaveZoomPanAndDoubleClickWorking) {
  Play("click UpDown5 up 20\n");
  Chart& chart = ChartNamed("Chart11");
  ChartCursors& cursors = Cursors("Chart11");
  const QRect plotting = chart.axisRect()->rect();
  const QPoint left = plotting.topLeft() + QPoint(plotting.width() / 4, plotting.height() / 2);
  const QPoint right = plotting.topLeft() + QPoint(3 * plotting.width() / 4, plotting.height() / 2);

  // Before "Курсоры" a click places nothing.
  QTest::mouseClick(&chart, Qt::LeftButton, {}, left);
  EXPECT_FALSE(cursors.Position(CursorName::A));

  ChooseFromMenu(chart, "cursors");
  EXPECT_TRUE(cursors.Active());
  QTest::mouseClick(&chart, Qt::LeftButton, {}, left);
  QTest::mouseClick(&chart, Qt::LeftButton, Qt::ShiftModifier, right);
  ASSERT_TRUE(cursors.Position(CursorName::A) && cursors.Position(CursorName::B));
  EXPECT_NEAR(*cursors.Position(CursorName::A), chart.xAxis->pixelToCoord(left.x()), 1e-9);
  EXPECT_NEAR(*cursors.Position(CursorName::B), chart.xAxis->pixelToCoord(right.x()), 1e-9);
  EXPECT_FALSE(chart.Zoomed());

  // Dragging A by its line moves it and does not zoom.
  const QPoint moved = left + QPoint(30, 0);
  QTest::mousePress(&chart, Qt::LeftButton, {}, left + QPoint(1, 0));
  QTest::mouseMove(&chart, left + QPoint(15, 0));
  QTest::mouseMove(&chart, moved);
  QTest::mouseRelease(&chart, Qt::LeftButton, {}, moved);
  EXPECT_NEAR(*cursors.Position(CursorName::A), chart.xAxis->pixelToCoord(moved.x()), 1e-9);
  EXPECT_FALSE(chart.Zoomed());

  // A left drag away from the cursors still zooms, and the cursors keep their x.
  const double b = *cursors.Position(CursorName::B);
  const QPoint start = plotting.topLeft() + QPoint(10, 10);
  QTest::mousePress(&chart, Qt::LeftButton, {}, start);
  QTest::mouseMove(&chart, start + QPoint(40, 40));
  QTest::mouseRelease(&chart, Qt::LeftButton, {}, start + QPoint(60, 60));
  EXPECT_TRUE(chart.Zoomed());
  EXPECT_EQ(*cursors.Position(CursorName::B), b);

  // Unticking "Курсоры" removes both.
  ChooseFromMenu(chart, "cursors");
  EXPECT_FALSE(cursors.Active());
  EXPECT_FALSE(cursors.Position(CursorName::A) || cursors.Position(CursorName::B));

  // The double-click on a modulator's waveform chart still opens its window, cursors or not.
  Play(
      "type MaskEdit33 7\nclick UpDown15 up 4\nclick UpDown16 up 2\nclick UpDown18 up\n"
      "click UpDown19 up 499\n");
  Cursors("Chart17").SetActive(true);
  Play("dblclick Chart17\n");
  EXPECT_TRUE(windows_.WaveformWindowNamed("Form2")->isVisible());
}

// The pixels of the hint's pale box along the foot of the plotting area, as drawn.
int HintPixels(Chart& chart) {
  chart.replot(QCustomPlot::rpImmediateRefresh);
  const QImage image = chart.grab().toImage();
  const QRect plotting = chart.axisRect()->rect();
  int pale = 0;
  for (int y = plotting.bottom() - 30; y < plotting.bottom(); ++y) {
    for (int x = plotting.left(); x < plotting.right(); ++x) {
      if (image.pixelColor(x, y) == QColor(255, 255, 240)) ++pale;
    }
  }
  return pale;
}

TEST_F(LabToolsTest, TickingCursorsShowsWhatToDoUntilACursorStands) {
  Play("click UpDown5 up 1\n");
  Chart& chart = ChartNamed("Chart11");
  const QRect plotting = chart.axisRect()->rect();
  EXPECT_EQ(HintPixels(chart), 0);
  ChooseFromMenu(chart, "cursors");
  EXPECT_GT(HintPixels(chart), 200) << "the hint at the foot of the plotting area";
  QTest::mouseClick(&chart, Qt::LeftButton, {}, plotting.center());
  ASSERT_TRUE(Cursors("Chart11").Position(CursorName::A));
  EXPECT_EQ(HintPixels(chart), 0) << "gone once A stands";
}

TEST_F(LabToolsTest, CursorsArePlacedAndMovedByKeys) {
  Play("click UpDown5 up 20\n");
  Chart& chart = ChartNamed("Chart11");
  ChartCursors& cursors = Cursors("Chart11");
  chart.setFocus();

  // Before "Курсоры" the letters place nothing.
  QTest::keyClick(&chart, Qt::Key_A);
  EXPECT_FALSE(cursors.Position(CursorName::A));

  ChooseFromMenu(chart, "cursors");
  chart.setFocus();
  // A stands on the curve's point nearest the middle of the view: the 4000 points span 0 to
  // 1999.5 µs, so about 1000 µs.
  QTest::keyClick(&chart, Qt::Key_A);
  ASSERT_TRUE(cursors.Position(CursorName::A));
  const double middle = *cursors.Position(CursorName::A);
  EXPECT_NEAR(middle, 1000, 10);
  const auto& points = SeriesNamed("Series12").Points();
  EXPECT_TRUE(std::any_of(points.begin(), points.end(),
                          [middle](const SeriesPoint& point) { return point.x == middle; }));

  // The arrows carry it along the curve, point by point to the next pixel.
  QTest::keyClick(&chart, Qt::Key_Right);
  EXPECT_GT(*cursors.Position(CursorName::A), middle);
  QTest::keyClick(&chart, Qt::Key_Home);
  EXPECT_EQ(*cursors.Position(CursorName::A), 0);

  // B, new, starts where it hides nothing: not on A, where the readout stands, but a quarter of
  // the view to its right. End carries it to the curve's end.
  QTest::keyClick(&chart, Qt::Key_B);
  ASSERT_TRUE(cursors.Position(CursorName::B));
  const double pixelA = chart.xAxis->coordToPixel(*cursors.Position(CursorName::A));
  const double pixelB = chart.xAxis->coordToPixel(*cursors.Position(CursorName::B));
  EXPECT_NEAR(pixelB - pixelA, chart.axisRect()->width() / 4.0, 2);
  QTest::keyClick(&chart, Qt::Key_End);
  const double end = points.back().x;
  EXPECT_NEAR(end, 1999.5, 1e-6);
  EXPECT_EQ(*cursors.Position(CursorName::B), end);
  EXPECT_EQ(*cursors.Position(CursorName::A), 0);
  EXPECT_EQ(cursors.ReadoutRows().back()[1], "1999.5");

  // Escape lets the cursor go: the arrows then step the readout alone.
  QTest::keyClick(&chart, Qt::Key_Escape);
  QTest::keyClick(&chart, Qt::Key_Right);
  EXPECT_EQ(*cursors.Position(CursorName::B), end);
  EXPECT_EQ(*cursors.Position(CursorName::A), 0);
}

TEST_F(LabToolsTest, HelperSeriesAreNotMeasuredOrReadByTheCursors) {
  // Gmax = 2 mS, -Uзи = 1 V, G = 1 mS: the characteristic with its projection lines and marked
  // points; the response with its -3 dB construction line, its marker and its range point.
  Play("click UpDown30 up\n");
  const std::tuple<const char*, const char*, const char*> charts[] = {
      {"Chart7", "G(Uзи)", "G(Uзи), мСм"}, {"Chart8", "K(F)", "K(F), дБ"}};
  for (const auto& [name, curve, heading] : charts) {
    Chart& chart = ChartNamed(name);
    const auto table = ChartMeasurementTable(chart);
    ASSERT_EQ(table.size(), 2u) << name;
    EXPECT_EQ(table[1][0], curve);

    ChartCursors& cursors = Cursors(name);
    cursors.Place(CursorName::A, chart.xAxis->range().center());
    const auto rows = cursors.ReadoutRows();
    EXPECT_EQ(rows.front(), (QStringList{"", chart.xAxis->label(), QString::fromUtf8(heading)}));
    EXPECT_EQ(rows[1].size(), 3);

    // The data hold the curve alone, under its name.
    const QString data = QString::fromUtf8(ChartDataTable(chart, '\t'));
    EXPECT_TRUE(data.startsWith(QString::fromUtf8(curve) + ": " + chart.xAxis->label() + '\t' +
                                QString::fromUtf8(curve) + ": " + chart.yAxis->label() + '\n'))
        << data.left(80).toStdString();
  }
}

TEST_F(LabToolsTest, ExportsAreOfferedUnderThePageAndTheChartInWords) {
  EXPECT_EQ(DefaultExportName(ChartNamed("Chart11")),
            QString::fromUtf8("Инвертирующий сумматор — Uвых от t"));
  EXPECT_EQ(DefaultExportName(ChartNamed("Chart8")),
            QString::fromUtf8("Преобразователь проводимости — K от F"));
  // What the save dialog opens with.
  Play("click UpDown5 up 20\n");
  QString offered;
  const DialogAnswer answer = AnswerNext<QFileDialog>([&offered](QFileDialog& dialog) {
    offered = dialog.selectedFiles().value(0);
    PressEscape(dialog);
  });
  ChooseFromMenu(ChartNamed("Chart11"), "saveData");
  EXPECT_TRUE(answer.Answered());
  EXPECT_TRUE(offered.endsWith(QString::fromUtf8("/Инвертирующий сумматор — Uвых от t.csv")))
      << offered.toStdString();
}

TEST_F(LabToolsTest, TheWholePageAsPngSvgAndPdfAndTheMenuEntry) {
  Play("click UpDown5 up 20\n");
  TabSheet& page = *Main().Registry().Get<TabSheet>("TabSheet2");
  auto chartOnScreen = [this] { return Main().Registry().Get<Chart>("Chart11")->grab().toImage(); };
  const QImage screen = chartOnScreen();

  const QImage image = PageImage(page, kPageImageScale);
  EXPECT_EQ(image.size(), page.size() * kPageImageScale);
  // The red curve, the black schematic and the fields' white all show.
  int red = 0;
  for (int y = 0; y < image.height(); y += 2) {
    for (int x = 0; x < image.width(); x += 2) red += image.pixel(x, y) == qRgb(255, 0, 0);
  }
  EXPECT_GT(red, 200);

  for (const char* name : {"page.png", "page.svg", "page.pdf"}) {
    EXPECT_EQ(SavePage(page, folder_.filePath(name)), WriteResult::Written) << name;
    EXPECT_GT(QFileInfo(folder_.filePath(name)).size(), 5000) << name;
  }
  // Ctrl+P prints the current page the same way.
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(folder_.filePath("printed.pdf"));
  PrintPage(page, printer);
  EXPECT_GT(QFileInfo(folder_.filePath("printed.pdf")).size(), 5000);
  QStringList keys;
  for (const QShortcut* shortcut : Main().findChildren<QShortcut*>()) {
    keys << shortcut->key().toString();
  }
  for (const char* key : {"Ctrl+O", "Ctrl+P", "Ctrl+S"}) EXPECT_EQ(keys.count(key), 1) << key;

  const QString svg = ReadAll(folder_.filePath("page.svg"));
  // Labels as text, not as pictures of text.
  EXPECT_TRUE(svg.contains(QString::fromUtf8(">кОм<"))) << "no label text in the SVG";
  EXPECT_TRUE(ReadAll(folder_.filePath("page.pdf")).startsWith("%PDF"));

  // The chart on the screen looks as before.
  QCoreApplication::processEvents();
  EXPECT_EQ(chartOnScreen(), screen);

  // A waveform window's chart has no page to save.
  Chart& enlarged = *windows_.WaveformWindowNamed("Form2")->Registry().Get<Chart>("Chart17");
  EXPECT_FALSE(
      AttachedTo<ChartMenu>(enlarged)->Menu()->findChild<QAction*>("savePage")->isVisible());
  EXPECT_TRUE(AttachedTo<ChartMenu>(ChartNamed("Chart11"))
                  ->Menu()
                  ->findChild<QAction*>("savePage")
                  ->isVisible());
}

TEST_F(LabToolsTest, ExportsToAMissingOrReadOnlyFolderReportInRussianAndLeaveNoFile) {
  Play("click UpDown5 up 20\n");
  // Root writes through permissions, but not into /sys.
  QString readOnly = "/sys";
  if (geteuid() != 0) {
    readOnly = folder_.filePath("locked");
    QDir().mkdir(readOnly);
    QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ExeOwner);
  }
  const QString missing = folder_.filePath("missing");
  for (const QString& folder : {missing, readOnly}) {
    const QString reason =
        folder == missing ? QString::fromUtf8("папка «%1» не существует").arg(folder)
                          : QString::fromUtf8("нет доступа на запись в папку «%1»").arg(folder);
    std::ostringstream script;
    for (const char* name : {"chart.png", "chart.svg", "chart.pdf", "chart.csv"}) {
      script << "export Chart11 " << QDir(folder).filePath(name).toStdString() << '\n';
    }
    for (const char* name : {"page.png", "page.pdf"}) {
      script << "export-page " << QDir(folder).filePath(name).toStdString() << '\n';
    }
    script << "save-setup " << QDir(folder).filePath("lab.oal").toStdString() << '\n';
    TakeOutput();
    Play(QString::fromStdString(script.str()));
    const QStringList lines = QString::fromStdString(TakeOutput()).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 7) << folder.toStdString();
    for (const QString& line : lines) {
      EXPECT_TRUE(line.endsWith(reason + ".\"")) << line.toStdString();
      EXPECT_TRUE(
          line.startsWith(line.contains(".oal") ? "setup error \"Файл «" : "export error \"Файл «"))
          << line.toStdString();
    }
    for (const char* name :
         {"chart.png", "chart.svg", "chart.pdf", "chart.csv", "page.png", "page.pdf", "lab.oal"}) {
      EXPECT_FALSE(QFileInfo::exists(QDir(folder).filePath(name))) << name;
    }
    if (folder != "/sys") {
      EXPECT_TRUE(QDir(folder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    }
  }
}

}  // namespace

// The panel and the readout as the keys leave them: A at the curve's start, B at its end. The
// browser's test of the same steps expects the same texts (tests/web/chart_words.test.mjs).
TEST_F(LabToolsTest, TheKeysPutTheCursorsAtTheCurvesEndsAndThePanelReadsThem) {
  // Uc1 = 20 mV at 1 kHz: Uвых(t) = -20 sin(2π t / 1000 µs) mV over 4000 points to 1999.5 µs.
  Play("click UpDown5 up 20\n");
  Chart& chart = ChartNamed("Chart11");
  ChartCursors& cursors = Cursors("Chart11");
  ChooseFromMenu(chart, "cursors");
  chart.setFocus();
  for (const Qt::Key key : {Qt::Key_A, Qt::Key_Home, Qt::Key_B, Qt::Key_End})
    QTest::keyClick(&chart, key);
  const std::vector<QStringList> rows = {
      {"", QString::fromUtf8("t, мкс"), QString::fromUtf8("Uвых(t), мВ")},
      {"A", "0", "0"},
      {"B", "1999.5", "0.0628317"},
      {QString::fromUtf8("Δ"), "1999.5", "0.0628317"},
  };
  EXPECT_EQ(cursors.ReadoutRows(), rows);
  EXPECT_EQ(cursors.SpanLine(), QString::fromUtf8("1/|Δt| = 0.500125 кГц"));
  const auto* readout = AttachedTo<ChartReadout>(chart);
  ASSERT_TRUE(readout->isVisible());
  EXPECT_EQ(readout->Lines(),
            QStringList{QString::fromUtf8("t = 1999.5 мкс,  Uвых = 0.0628317 мВ")});
}
