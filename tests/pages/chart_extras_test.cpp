#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QPrinter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <charconv>
#include <cmath>

#include "chart_export.h"
#include "chart_menu.h"
#include "chart_readout.h"
#include "data_table.h"
#include "page_fixture.h"

namespace {

// One line of a table, with quoted cells read back as written.
QStringList Cells(const QString& line, QChar separator) {
  // Starting with one empty cell makes n separators give n + 1 cells, empty ones at the end
  // included.
  QStringList cells{QString()};
  bool quoted = false;
  for (qsizetype i = 0; i < line.size(); ++i) {
    const QChar c = line[i];
    // A doubled quote inside a quoted cell stands for one quote character. This has to be tested
    // before the single quote, which would otherwise close the cell: "a""b" reads as a"b.
    if (quoted && c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
      cells.back() += '"';
      ++i;
    } else if (c == '"') {
      quoted = !quoted;
    } else if (c == separator && !quoted) {
      // Reached only outside quotes; with ';' as separator the line "a;b";1 gives the two cells
      // a;b and 1.
      cells << QString();
    } else {
      cells.back() += c;
    }
  }
  return cells;
}

// Written with the user's decimal point, read back exactly.
double Number(const QString& text) {
  // from_chars knows only the point, whatever the locale, so a decimal comma is replaced first, in
  // a copy.
  const QByteArray digits = QString(text).replace(',', '.').toLatin1();
  double value = 0;
  const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  EXPECT_EQ(result.ec, std::errc()) << digits.constData();
  // from_chars stops at the first character it can't use and still reports success; only an end
  // pointer at the end of the text proves that the whole cell was a number.
  EXPECT_EQ(result.ptr, digits.data() + digits.size()) << digits.constData();
  return value;
}

void ExpectPngOnWhite(const QString& path, QSize asked) {
  const QImage image(path);
  EXPECT_EQ(image.size(), asked) << path.toStdString();
  // A pixel near the corner, outside the plotting area, shows the background. qRgb is fully
  // opaque, so a transparent background would fail as well.
  EXPECT_EQ(image.pixel(2, 2), qRgb(255, 255, 255)) << path.toStdString();
}

// Sized at 96 pixels to the inch, as browsers and drawing programs read it.
void ExpectSvgOfSize(const QString& path, QSize asked) {
  const QSvgRenderer svg(path);
  EXPECT_EQ(svg.viewBox().size(), asked) << path.toStdString();
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const auto width = QRegularExpression(R"(width="([0-9.]+)mm")").match(file.readAll());
  ASSERT_TRUE(width.hasMatch()) << path.toStdString();
  // The view box counts pixels but the width is in millimetres: 96 pixels are 25.4 mm, so 400
  // pixels give 105.83 mm.
  EXPECT_NEAR(width.captured(1).toDouble(), asked.width() * 25.4 / 96, 0.01) << path.toStdString();
}

// A page of the chart's size at 96 pixels to the inch, in whole points.
void ExpectPdfOfSize(const QString& path, QSize asked) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // Latin-1 turns each byte into one character, so the binary parts of the file can't upset the
  // search.
  const QString pdf = QString::fromLatin1(file.readAll());
  EXPECT_TRUE(pdf.startsWith("%PDF")) << path.toStdString();
  const auto box = QRegularExpression(R"(/MediaBox \[0 0 ([0-9.]+) ([0-9.]+)\])").match(pdf);
  ASSERT_TRUE(box.hasMatch()) << path.toStdString();
  // A point is 1/72 inch, hence 72 / 96 = 0.75 points to the pixel. The tolerance covers the
  // rounding: 401 pixels are 300.75 points.
  EXPECT_NEAR(box.captured(1).toDouble(), asked.width() * 0.75, 1) << path.toStdString();
  EXPECT_NEAR(box.captured(2).toDouble(), asked.height() * 0.75, 1) << path.toStdString();
}

class ChartExtrasTest : public PageTest {
 protected:
  Chart& ChartNamed(const char* name) { return *Main().Registry().Get<Chart>(name); }

  // Fresh for each test and deleted with its contents when the fixture goes.
  QTemporaryDir folder_;
};

TEST_F(ChartExtrasTest, EveryChartOfTheThreeWindowsHasTheReadoutAndTheMenu) {
  int charts = 0;
  for (ControlRegistry* registry : AllRegistries()) {
    for (const QString& name : registry->Names()) {
      auto* chart = dynamic_cast<Chart*>(registry->Find(name));
      if (!chart) continue;
      ++charts;
      EXPECT_NE(AttachedTo<ChartReadout>(*chart), nullptr) << name.toStdString();
      EXPECT_NE(AttachedTo<ChartMenu>(*chart), nullptr) << name.toStdString();
      EXPECT_TRUE(chart->hasMouseTracking()) << name.toStdString();
    }
  }
  // At least one on each of the ten pages and one in each waveform window.
  EXPECT_GE(charts, 12);
}

// A cell as a report needs it: the point to twelve significant digits, or 0 where the point is
// below the twelfth digit of its column's largest value; never "-0".
void ExpectReportCell(const QString& cell, double value, double columnLargest,
                      const std::string& where) {
  static const QRegularExpression mantissa(R"(^-?(\d+)[.,]?(\d*)(e[-+]\d+)?$)");
  const auto parts = mantissa.match(cell);
  ASSERT_TRUE(parts.hasMatch()) << where << ": " << cell.toStdString();
  const QString digits =
      QString(parts.captured(1) + parts.captured(2)).remove(QRegularExpression("^0+"));
  EXPECT_LE(digits.size(), 12) << where << ": " << cell.toStdString();
  EXPECT_FALSE(cell.startsWith("-") && Number(cell) == 0) << where;
  const double read = Number(cell);
  if (read == 0) {
    EXPECT_LT(std::fabs(value), columnLargest * 1e-11) << where << ": " << value;
  } else {
    EXPECT_LE(std::fabs(read - value), std::fabs(value) * 5.0001e-12) << where << ": " << value;
  }
}

double LargestMagnitude(const std::vector<SeriesPoint>& points, double SeriesPoint::*coordinate) {
  double largest = 0;
  for (const SeriesPoint& point : points) largest = std::max(largest, std::fabs(point.*coordinate));
  return largest;
}

TEST_F(ChartExtrasTest, DataTableHoldsEveryPointOfEveryFilledCurveToTwelveDigits) {
  Play(
      "click UpDown5 up 3\nclick UpDown6 up 2\nclick UpDown2 up\ntype MaskEdit22 7\n"
      "click UpDown3 up\nclick UpDown8 up 10");
  // A shorter second curve: its columns end early and the rest of their cells stay empty; its
  // 1e-300 beside 123456.789 is written 0.
  Series& reference = *Main().Registry().GetSeries("Series16");
  reference.Clear();
  for (const double x : {0.25, 1e-300, 123456.789}) reference.AddXY(x, -x / 3);
  // A helper with points is no curve and stays out.
  Main().Registry().GetSeries("Series40")->AddXY(1, 1);
  const QChar separator = CsvSeparator(UserDecimalPoint());

  const std::pair<const char*, std::vector<const char*>> charts[] = {
      {"Chart11", {"Series12"}},
      {"Chart10", {"Series13"}},
      {"Chart12", {"Series14", "Series16"}},
  };
  for (const auto& [chartName, seriesNames] : charts) {
    Chart& chart = ChartNamed(chartName);
    const QString path = folder_.filePath(QString(chartName) + ".csv");
    ASSERT_EQ(SaveChartData(chart, path), WriteResult::Written);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    QStringList lines = QString::fromUtf8(bytes.mid(3)).split('\n');
    ASSERT_EQ(lines.takeLast(), "");

    QStringList header;
    for (const char* name : seriesNames) {
      const QString curve = QString::fromStdString(SeriesNamed(name).CurveName());
      header << curve + ": " + chart.xAxis->label() << curve + ": " + chart.yAxis->label();
    }
    EXPECT_EQ(Cells(lines.takeFirst(), separator), header) << chartName;

    std::size_t rows = 0;
    for (const char* name : seriesNames) rows = std::max(rows, SeriesNamed(name).Count());
    ASSERT_EQ(static_cast<std::size_t>(lines.size()), rows) << chartName;
    for (std::size_t row = 0; row < rows; ++row) {
      const QStringList cells = Cells(lines[static_cast<qsizetype>(row)], separator);
      ASSERT_EQ(cells.size(), header.size());
      for (std::size_t column = 0; column < seriesNames.size(); ++column) {
        const auto& points = SeriesNamed(seriesNames[column]).Points();
        const QString& x = cells[static_cast<qsizetype>(2 * column)];
        const QString& y = cells[static_cast<qsizetype>(2 * column + 1)];
        if (row >= points.size()) {
          EXPECT_TRUE(x.isEmpty() && y.isEmpty()) << chartName << " row " << row;
          continue;
        }
        const std::string where = std::string(chartName) + " row " + std::to_string(row);
        ExpectReportCell(x, points[row].x, LargestMagnitude(points, &SeriesPoint::x), where);
        ExpectReportCell(y, points[row].y, LargestMagnitude(points, &SeriesPoint::y), where);
      }
    }
  }

  // The clipboard gets the same table with tabs, which needs no quoting of the titles.
  ChooseFromMenu(ChartNamed("Chart10"), "copyData");
  const QString copied = QGuiApplication::clipboard()->text();
  EXPECT_EQ(copied, QString::fromUtf8(ChartDataTable(ChartNamed("Chart10"), '\t')));
  EXPECT_TRUE(copied.startsWith(QString::fromUtf8("Uвых(F): F, кГц\tUвых(F): Uвых, мВ\n")));
}

TEST_F(ChartExtrasTest, ImagesAreWrittenOnWhiteAtTheAskedSize) {
  Play("click UpDown5 up 10");
  Chart& chart = ChartNamed("Chart11");
  // Taken before any export, to be compared with the screen at the end.
  const QRgb panel = chart.grab().toImage().pixel(3, 3);

  struct Case {
    const char* file;
    int scale;
  };
  const Case cases[] = {{"one.png", 1},   {"two.png", 2}, {"one.svg", 1},
                        {"three.svg", 3}, {"one.pdf", 1}, {"two.pdf", 2}};
  for (const Case& test : cases) {
    const QString path = folder_.filePath(test.file);
    const auto format = ImageFormatOfPath(path);
    ASSERT_TRUE(format.has_value()) << test.file;
    ASSERT_EQ(SaveChartImage(chart, path, *format, test.scale), WriteResult::Written) << test.file;
    EXPECT_GT(QFileInfo(path).size(), 500) << test.file;
    // The scale multiplies both sides, so two.png has twice the width and twice the height of the
    // chart.
    const QSize asked = chart.size() * test.scale;
    switch (*format) {
      case ImageFormat::Png:
        ExpectPngOnWhite(path, asked);
        break;
      case ImageFormat::Svg:
        // An ASSERT in a helper leaves only the helper; this wrapper makes such a failure end the
        // test as well.
        ASSERT_NO_FATAL_FAILURE(ExpectSvgOfSize(path, asked));
        break;
      case ImageFormat::Pdf:
        ASSERT_NO_FATAL_FAILURE(ExpectPdfOfSize(path, asked));
        break;
    }
  }
  EXPECT_FALSE(ImageFormatOfPath(folder_.filePath("chart.bmp")).has_value());
  EXPECT_EQ(SaveChartImage(chart, folder_.filePath("missing/chart.png"), ImageFormat::Png, 1),
            WriteResult::NotCreated);

  // With PDF as output format the print goes to a file, so no real printer is needed.
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(folder_.filePath("printed.pdf"));
  PrintChart(chart, printer);
  EXPECT_GT(QFileInfo(folder_.filePath("printed.pdf")).size(), 500);

  // On screen the panel keeps its grey.
  QCoreApplication::processEvents();
  EXPECT_EQ(chart.grab().toImage().pixel(3, 3), panel);
  // If the panel were white itself, neither this comparison nor the white corner of the PNG files
  // would prove anything.
  EXPECT_NE(panel, qRgb(255, 255, 255));
}

TEST_F(ChartExtrasTest, PinnedCurvesStayInViewAndLeaveTheLiveSeriesAlone) {
  Play("click UpDown5 up 10\nclick UpDown2 up 4");
  Chart& chart = ChartNamed("Chart11");
  const auto before = SeriesNamed("Series12").Points();
  const double pinnedTop = SeriesNamed("Series12").MaxY();

  // Press and release on the same spot open the menu; a right drag pans instead.
  QTest::mouseClick(&chart, Qt::RightButton, {}, chart.axisRect()->rect().center());
  QMenu* menu = AttachedTo<ChartMenu>(chart)->Menu();
  ASSERT_TRUE(menu->isVisible());
  // Nothing is pinned yet, so there is nothing to unpin.
  EXPECT_FALSE(menu->findChild<QAction*>("unpinCurves")->isEnabled());
  menu->hide();

  ChooseFromMenu(chart, "pinCurves");
  EXPECT_TRUE(chart.HasPinnedCurves());
  EXPECT_EQ(SeriesNamed("Series12").Points().size(), before.size());
  EXPECT_TRUE(std::equal(
      before.begin(), before.end(), SeriesNamed("Series12").Points().begin(),
      [](const SeriesPoint& a, const SeriesPoint& b) { return a.x == b.x && a.y == b.y; }));

  // A smaller R lowers the live curve; the axis still spans the pinned one.
  Play("click UpDown2 down 4");
  // The live curve now stays below half the pinned height, so an axis that reaches pinnedTop can
  // owe it only to the pinned copy.
  EXPECT_LT(SeriesNamed("Series12").MaxY(), pinnedTop / 2);
  EXPECT_GE(chart.yAxis->range().upper, pinnedTop);

  ChooseFromMenu(chart, "unpinCurves");
  EXPECT_FALSE(chart.HasPinnedCurves());
  // With the pinned curve gone the axis shrinks back to the live one at once, without another
  // calculation.
  EXPECT_LT(chart.yAxis->range().upper, pinnedTop / 2);
  EXPECT_EQ(SeriesNamed("Series12").Count(), before.size());
  // 10 + 4 clicks before pinning and 4 after it; pinning and unpinning add no run.
  EXPECT_EQ(Calls("CalcSummator"), 18);
}

TEST_F(ChartExtrasTest, ReadoutNamesTheNearestPointAsTheAxisDrawsIt) {
  // At 999 kHz the time curve has five points, 0.5 us apart: many pixels between neighbours.
  Play("clear MaskEdit22\ntype MaskEdit22 999\nclick UpDown5 up");
  Chart& frequency = ChartNamed("Chart10");
  auto* readout = AttachedTo<ChartReadout>(frequency);
  ASSERT_NE(readout, nullptr);
  EXPECT_TRUE(readout->Lines().isEmpty());
  EXPECT_FALSE(readout->isVisible());

  // The curve has points at 1, 6, 11 ... kHz. At 3.4 kHz the point at 1 kHz is nearer in kHz,
  // but on the logarithmic axis the point at 6 kHz is nearer (log 6/3.4 < log 3.4/1).
  struct Case {
    const char* chart;
    double x;
    const char* reading;
  };
  // On the logarithmic axis the border between 1 and 6 kHz is the square root of 6, about 2.45, so
  // 2.3 goes to 1 and 3.4 to 6. On the linear time axis it lies midway, at 1.25 us. The voltages
  // fit an inverted sine of amplitude 1: at 1 us it is 0.001 of a period short of a full one, and
  // 2 pi * 0.001 = 0.00628.
  const Case cases[] = {
      {"Chart10", 3.4, "F = 6 кГц,  Uвых = "},
      {"Chart10", 2.3, "F = 1 кГц,  Uвых = "},
      {"Chart11", 1.1, "t = 1 мкс,  Uвых = 0.00628"},
      {"Chart11", 1.3, "t = 1.5 мкс,  Uвых = -0.00942"},
  };
  for (const Case& test : cases) {
    Chart& chart = ChartNamed(test.chart);
    // The mouse stays at mid-height whatever the curve's value there, so the x position has to be
    // enough to find the point.
    const QPoint pixel(qRound(chart.xAxis->coordToPixel(test.x)),
                       chart.axisRect()->rect().center().y());
    QTest::mouseMove(&chart, pixel);
    auto* shown = AttachedTo<ChartReadout>(chart);
    ASSERT_EQ(shown->Lines().size(), 1) << test.chart << ' ' << test.x;
    // Only the start is compared; for Chart10 the choice of the frequency matters, not the
    // voltage.
    EXPECT_TRUE(shown->Lines().front().startsWith(QString::fromUtf8(test.reading)))
        << shown->Lines().front().toStdString();
    EXPECT_TRUE(shown->isVisible());
  }

  // Off the plotting area, and once the mouse has left the chart, nothing is shown.
  Chart& time = ChartNamed("Chart11");
  // Still inside the widget, but in the margin outside the axis rectangle.
  QTest::mouseMove(&time, QPoint(2, 2));
  EXPECT_FALSE(AttachedTo<ChartReadout>(time)->isVisible());
  QTest::mouseMove(&time, time.axisRect()->rect().center());
  EXPECT_TRUE(AttachedTo<ChartReadout>(time)->isVisible());
  // Moving onto another control makes the mouse leave the chart. The text must then be gone too,
  // not merely hidden.
  QTest::mouseMove(Main().Registry().Get<QWidget>("MaskEdit20"), QPoint(5, 5));
  EXPECT_FALSE(AttachedTo<ChartReadout>(time)->isVisible());
  EXPECT_TRUE(AttachedTo<ChartReadout>(time)->Lines().isEmpty());
}

TEST_F(ChartExtrasTest, ZoomPanAndDoubleClickStillReachTheChart) {
  Play("click UpDown5 up 10");
  Chart& chart = ChartNamed("Chart11");
  const QRect plotting = chart.axisRect()->rect();
  QMenu* menu = AttachedTo<ChartMenu>(chart)->Menu();

  // A right drag pans and opens no menu.
  const QCPRange keys = chart.xAxis->range();
  QTest::mousePress(&chart, Qt::RightButton, {}, plotting.center());
  QTest::mouseMove(&chart, plotting.center() + QPoint(40, 0));
  QTest::mouseRelease(&chart, Qt::RightButton, {}, plotting.center() + QPoint(40, 0));
  EXPECT_FALSE(menu->isVisible());
  EXPECT_TRUE(chart.Zoomed());
  // Dragging to the right pulls the curve along, so smaller times come into view and the lower end
  // falls.
  EXPECT_LT(chart.xAxis->range().lower, keys.lower);

  // A left drag up and to the left undoes it; down and to the right zooms in.
  QTest::mousePress(&chart, Qt::LeftButton, {}, plotting.center());
  QTest::mouseMove(&chart, plotting.center() - QPoint(30, 30));
  QTest::mouseRelease(&chart, Qt::LeftButton, {}, plotting.center() - QPoint(30, 30));
  EXPECT_FALSE(chart.Zoomed());
  QTest::mousePress(&chart, Qt::LeftButton, {}, plotting.topLeft() + QPoint(10, 10));
  QTest::mouseMove(&chart, plotting.center());
  QTest::mouseRelease(&chart, Qt::LeftButton, {}, plotting.center());
  EXPECT_TRUE(chart.Zoomed());
  // The frame runs from near the upper left corner to the centre, about half the width, so the
  // visible time span must shrink.
  EXPECT_LT(chart.xAxis->range().size(), keys.size());

  int doubleClicks = 0;
  // The left button also draws the zoom frame, so this makes sure that a double click still gets
  // through to the handler in the chart's model, and just once.
  chart.Model().SetOnDoubleClick([&doubleClicks] { ++doubleClicks; });
  Play("dblclick Chart11");
  EXPECT_EQ(doubleClicks, 1);
}

}  // namespace
