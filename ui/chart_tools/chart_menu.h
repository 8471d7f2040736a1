#pragma once

#include <QObject>
#include <QPoint>
#include <map>
#include <string_view>

#include "file_messages.h"

class Chart;
class ChartCursors;
class QString;
class MeasurementsPanel;
class QMenu;
class QAction;
struct ChartMenuState;
struct ChartMenuEntry;

// The menu a right click without dragging opens on a chart: the chart as an image or as data for
// a lab report (to a file, to the clipboard, to the printer), pinned copies of the curves to
// compare a change against, two cursors, the curves' measurements, and the whole page as one
// picture, and taking a zoom back. Files are written only from here, when the user picks a name.
class ChartMenu : public QObject {
  Q_OBJECT

 public:
  explicit ChartMenu(Chart* chart);

  QMenu* Menu() const { return menu_; }
  // The measurements window, once "Измерения" has opened it.
  MeasurementsPanel* Measurements() const { return measurements_; }
  // Shows the menu at a point of the chart and returns at once; the choice runs from the menu.
  void Open(QPoint position);

 signals:
  // "Формулы": the window that shows the formulas behind the chart's page.
  void formulasRequested();

 private:
  void AddImageSizes(const ChartMenuEntry& entry);
  void SaveImage(int scale);
  void CopyImage();
  void SaveData();
  void CopyData();
  void Print();
  void Pin();
  void Unpin();
  void ToggleCursors();
  void UndoZoom();
  void ShowMeasurements();
  void SavePage();
  void ShowFormulas();
  ChartMenuState CurrentState() const;
  // Shows, enables and ticks the entries as the state asks.
  void ApplyState(const ChartMenuState& state);
  void ReportFailure(const QString& path, WriteResult result);

  Chart* chart_;
  QMenu* menu_;
  QMenu* imageSizes_;
  ChartCursors* cursors_;
  MeasurementsPanel* measurements_ = nullptr;
  std::map<std::string_view, QAction*> separators_;
  bool onPage_ = false;
};

// The file name, without suffix, a chart's image or data is offered under: its page and what it
// draws, in the student's words.
QString DefaultExportName(const Chart& chart);
