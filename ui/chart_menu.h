#pragma once

#include <QObject>
#include <QPoint>

class Chart;
class QMenu;
class QAction;

// The menu a right click without dragging opens on a chart: the chart as an image or as data for
// a lab report (to a file, to the clipboard, to the printer), and pinned copies of the curves to
// compare a change against. Files are written only from here, when the user picks a name.
class ChartMenu : public QObject {
 public:
  explicit ChartMenu(Chart* chart);

  QMenu* Menu() const { return menu_; }
  // Shows the menu at a point of the chart and returns at once; the choice runs from the menu.
  void Open(QPoint position);

 private:
  void SaveImage(int scale);
  void CopyImage();
  void SaveData();
  void CopyData();
  void Print();
  void Pin();
  void Unpin();
  void ReportUnwritable(const QString& path);

  Chart* chart_;
  QMenu* menu_;
  QMenu* imageSizes_;
};
