#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <functional>

#include "file_messages.h"

class QPainter;
class QPrinter;
class TabSheet;

// What a report may set beside the page at its right, as vectors too: the formula panel.
struct PageAside {
  QSize size;
  std::function<void(QPainter& painter)> draw;
};

// One page of the window as a single picture for a lab report: the schematic, the fields with
// their labels and the charts, as the window shows them. Fields, labels and schematics are drawn
// as vectors where the file keeps them (SVG, PDF), charts through their own painter.

// Pixels per pixel of the window in a PNG of a page, near print resolution (288 dots per inch).
inline constexpr int kPageImageScale = 3;

QImage PageImage(TabSheet& page, int scale, const PageAside* aside = nullptr);
// The format by the suffix: .png, .svg or .pdf. Written through QSaveFile.
WriteResult SavePage(TabSheet& page, const QString& path, const PageAside* aside = nullptr);
// Fitted to the printable area, keeping the page's proportions.
void PrintPage(TabSheet& page, QPrinter& printer, const PageAside* aside = nullptr);
