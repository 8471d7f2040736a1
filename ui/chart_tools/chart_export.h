#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <optional>

#include "file_messages.h"

class Chart;
class QWidget;
class QPrinter;

// What a chart looks like on paper or in a report: drawn on white instead of the panel's grey,
// at its own size or enlarged by a whole factor (text and lines grow with it).
enum class ImageFormat { Png, Svg, Pdf };

// By the file name's suffix: .png, .svg or .pdf, in any letter case.
std::optional<ImageFormat> ImageFormatOfPath(const QString& path);

// The caption of the page a widget stands on; empty in a waveform window.
QString PageCaptionOf(const QWidget& widget);
// The title an SVG or PDF of the chart carries, in the student's words: "Компаратор — Uвых от t".
QString ChartTitle(const Chart& chart);

QImage ChartImage(Chart& chart, int scale);
// Written through QSaveFile: a failed save leaves no file behind.
WriteResult SaveChartImage(Chart& chart, const QString& path, ImageFormat format, int scale);

// Fitted to the printable area of the page, keeping the chart's proportions.
void PrintChart(Chart& chart, QPrinter& printer);

// The points of every non-empty curve as a table: one x and one y column per curve, headed by
// the curve's name and the axis titles; a shorter curve leaves its cells empty below its last
// point. Numbers use the user's decimal point and are written for a report (TableNumber in
// data_table.h: twelve significant digits, no -0). UTF-8. Helper series are left out.
QByteArray ChartDataTable(const Chart& chart, char separator);
bool HasChartData(const Chart& chart);
// As comma-separated values in UTF-8 with a byte-order mark, by which spreadsheet programs tell
// the Cyrillic titles apart from a legacy code page; with a decimal comma the cells part at ";".
WriteResult SaveChartData(const Chart& chart, const QString& path);
// "," or ".", as the user's locale writes numbers.
char UserDecimalPoint();
