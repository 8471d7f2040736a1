#include "chart_menu.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPrinter>
#include <iterator>

#include "chart.h"
#include "chart_cursors.h"
#include "chart_export.h"
#include "export_file_name.h"
#include "file_dialogs.h"
#include "measurements_panel.h"
#include "page_control.h"
#include "page_export.h"
#include "print_dialog.h"

namespace {

struct ImageSize {
  int scale;
  const char* caption;
};

constexpr ImageSize kImageSizes[] = {
    {1, "Размер графика"},
    {2, "Вдвое крупнее"},
    {3, "Втрое крупнее"},
};

constexpr FileKind kImageKinds[] = {{"PNG", "png"}, {"SVG", "svg"}, {"PDF", "pdf"}};
constexpr FileKind kDataKinds[] = {{"CSV", "csv"}};

// The page a chart stands on; none in a waveform window.
TabSheet* PageOf(QWidget* widget) {
  for (; widget; widget = widget->parentWidget()) {
    if (auto* page = dynamic_cast<TabSheet*>(widget)) return page;
  }
  return nullptr;
}

}  // namespace

QString DefaultExportName(const Chart& chart) {
  return QString::fromStdString(ExportFileStem(PageCaptionOf(chart).toStdString(),
                                               chart.xAxis->label().toStdString(),
                                               chart.yAxis->label().toStdString()));
}

ChartMenu::ChartMenu(Chart* chart)
    : QObject(chart),
      chart_(chart),
      menu_(new QMenu(chart)),
      imageSizes_(nullptr),
      cursors_(AttachedTo<ChartCursors>(*chart)) {
  menu_->setObjectName("chartMenu");
  imageSizes_ = menu_->addMenu(QString::fromUtf8("Сохранить изображение"));
  imageSizes_->setObjectName("saveImage");
  for (const ImageSize& size : kImageSizes) {
    QAction* action = imageSizes_->addAction(QString());
    action->setObjectName(QStringLiteral("saveImage%1").arg(size.scale));
    connect(action, &QAction::triggered, this, [this, scale = size.scale] { SaveImage(scale); });
  }

  struct Entry {
    const char* name;
    const char* caption;
    void (ChartMenu::*run)();
    bool separatorBefore;
  };
  static constexpr Entry kEntries[] = {
      {"copyImage", "Копировать изображение", &ChartMenu::CopyImage, false},
      {"saveData", "Сохранить данные (CSV)…", &ChartMenu::SaveData, true},
      {"copyData", "Копировать данные", &ChartMenu::CopyData, false},
      {"print", "Печать…", &ChartMenu::Print, true},
      {"pinCurves", "Закрепить кривые для сравнения", &ChartMenu::Pin, true},
      {"unpinCurves", "Убрать закреплённые кривые", &ChartMenu::Unpin, false},
      {"cursors", "Курсоры", &ChartMenu::ToggleCursors, true},
      {"measurements", "Измерения…", &ChartMenu::ShowMeasurements, false},
      {"savePage", "Сохранить страницу…", &ChartMenu::SavePage, true},
  };
  for (const Entry& entry : kEntries) {
    if (entry.separatorBefore) menu_->addSeparator();
    QAction* action = menu_->addAction(QString::fromUtf8(entry.caption));
    action->setObjectName(entry.name);
    connect(action, &QAction::triggered, this, entry.run);
  }
  menu_->findChild<QAction*>("cursors")->setCheckable(true);
  menu_->findChild<QAction*>("savePage")->setVisible(PageOf(chart) != nullptr);
  connect(chart, &Chart::contextMenuRequested, this, &ChartMenu::Open);
}

void ChartMenu::Open(QPoint position) {
  // The sizes follow the chart, which a waveform window stretches over the screen.
  const auto actions = imageSizes_->actions();
  for (std::size_t i = 0; i < std::size(kImageSizes); ++i) {
    const QSize pixels = chart_->size() * kImageSizes[i].scale;
    actions[static_cast<qsizetype>(i)]->setText(QString::fromUtf8("%1, %2 × %3…")
                                                    .arg(QString::fromUtf8(kImageSizes[i].caption))
                                                    .arg(pixels.width())
                                                    .arg(pixels.height()));
  }
  const bool hasData = HasChartData(*chart_);
  menu_->findChild<QAction*>("cursors")->setChecked(cursors_->Active());
  for (const char* name : {"saveData", "copyData", "pinCurves", "measurements"}) {
    menu_->findChild<QAction*>(name)->setEnabled(hasData);
  }
  menu_->findChild<QAction*>("unpinCurves")->setEnabled(chart_->HasPinnedCurves());
  menu_->popup(chart_->mapToGlobal(position));
}

void ChartMenu::SaveImage(int scale) {
  const QString path = AskSaveName(chart_->window(), QString::fromUtf8("Сохранить изображение"),
                                   DefaultExportName(*chart_), kImageKinds);
  if (path.isEmpty()) return;
  ReportFailure(path, SaveChartImage(*chart_, path, *ImageFormatOfPath(path), scale));
}

void ChartMenu::CopyImage() {
  QGuiApplication::clipboard()->setImage(ChartImage(*chart_, 1));
}

void ChartMenu::SaveData() {
  const QString path = AskSaveName(chart_->window(), QString::fromUtf8("Сохранить данные"),
                                   DefaultExportName(*chart_), kDataKinds);
  if (path.isEmpty()) return;
  ReportFailure(path, SaveChartData(*chart_, path));
}

// Tab-separated, so that a spreadsheet pastes the numbers into their own cells.
void ChartMenu::CopyData() {
  QGuiApplication::clipboard()->setText(QString::fromUtf8(ChartDataTable(*chart_, '\t')));
}

void ChartMenu::Print() {
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageOrientation(chart_->width() > chart_->height() ? QPageLayout::Landscape
                                                                : QPageLayout::Portrait);
  if (AskPrint(chart_->window(), printer, QString::fromUtf8("Печать графика"),
               DefaultExportName(*chart_))) {
    PrintChart(*chart_, printer);
  }
}

void ChartMenu::Pin() {
  chart_->PinCurves();
}

void ChartMenu::Unpin() {
  chart_->UnpinCurves();
}

void ChartMenu::ReportFailure(const QString& path, WriteResult result) {
  if (result == WriteResult::Written) return;
  QMessageBox::warning(chart_->window(), QString::fromUtf8("Ошибка"), WriteFailure(path, result));
}

void ChartMenu::ToggleCursors() {
  cursors_->SetActive(menu_->findChild<QAction*>("cursors")->isChecked());
}

void ChartMenu::ShowMeasurements() {
  if (!measurements_) measurements_ = new MeasurementsPanel(chart_);
  measurements_->Refresh();
  measurements_->show();
  measurements_->raise();
  // The panel takes the keyboard, so that Escape closes it at once.
  measurements_->activateWindow();
}

void ChartMenu::SavePage() {
  TabSheet* page = PageOf(chart_);
  if (!page) return;
  const QString path = AskSaveName(chart_->window(), QString::fromUtf8("Сохранить страницу"),
                                   page->Caption().trimmed(), kImageKinds);
  if (path.isEmpty()) return;
  ReportFailure(path, ::SavePage(*page, path));
}
