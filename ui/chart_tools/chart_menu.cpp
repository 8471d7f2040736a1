#include "chart_menu.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPrinter>
#include <algorithm>
#include <iterator>

#include "chart.h"
#include "chart_cursors.h"
#include "chart_export.h"
#include "chart_menu_entries.h"
#include "export_file_name.h"
#include "file_dialogs.h"
#include "measurements_panel.h"
#include "page_control.h"
#include "page_export.h"
#include "print_dialog.h"

namespace {

constexpr FileKind kImageKinds[] = {{"PNG", "png"}, {"SVG", "svg"}, {"PDF", "pdf"}};
constexpr FileKind kDataKinds[] = {{"CSV", "csv"}};

QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The page a chart stands on; none in a waveform window.
TabSheet* PageOf(QWidget* widget) {
  for (; widget; widget = widget->parentWidget()) {
    if (auto* page = qobject_cast<TabSheet*>(widget)) return page;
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
  struct Run {
    std::string_view name;
    void (ChartMenu::*run)();
  };
  static constexpr Run kRuns[] = {
      {"copyImage", &ChartMenu::CopyImage},   {"saveData", &ChartMenu::SaveData},
      {"copyData", &ChartMenu::CopyData},     {"print", &ChartMenu::Print},
      {"pinCurves", &ChartMenu::Pin},         {"unpinCurves", &ChartMenu::Unpin},
      {"cursors", &ChartMenu::ToggleCursors}, {"measurements", &ChartMenu::ShowMeasurements},
      {"undoZoom", &ChartMenu::UndoZoom},     {"savePage", &ChartMenu::SavePage},
      {"formulas", &ChartMenu::ShowFormulas},
  };
  ChartMenuState every;
  every.onPage = true;
  for (const ChartMenuEntry& entry : ChartMenuEntries(ChartShell::Desktop, every)) {
    if (entry.separatorBefore) separators_[entry.name] = menu_->addSeparator();
    if (entry.imageSizes) {
      AddImageSizes(entry);
      continue;
    }
    const auto run = std::find_if(std::begin(kRuns), std::end(kRuns),
                                  [&entry](const Run& item) { return item.name == entry.name; });
    if (run == std::end(kRuns)) continue;
    QAction* action = menu_->addAction(Text(entry.caption));
    action->setObjectName(Text(entry.name));
    action->setCheckable(entry.checked.has_value());
    connect(action, &QAction::triggered, this, run->run);
  }
  onPage_ = PageOf(chart) != nullptr;
  ApplyState(CurrentState());
  connect(chart, &Chart::contextMenuRequested, this, &ChartMenu::Open);
}

void ChartMenu::AddImageSizes(const ChartMenuEntry& entry) {
  imageSizes_ = menu_->addMenu(Text(entry.caption));
  imageSizes_->setObjectName(Text(entry.name));
  for (const ImageSizeEntry& size : ImageSizes(entry.name, 0, 0)) {
    QAction* action = imageSizes_->addAction(QString());
    action->setObjectName(QString::fromStdString(size.name));
    connect(action, &QAction::triggered, this, [this, scale = size.scale] { SaveImage(scale); });
  }
}

void ChartMenu::Open(QPoint position) {
  // The sizes follow the chart, which a waveform window stretches over the screen.
  const auto sizes =
      ImageSizes(imageSizes_->objectName().toStdString(), chart_->width(), chart_->height());
  for (const ImageSizeEntry& size : sizes) {
    if (QAction* action = imageSizes_->findChild<QAction*>(QString::fromStdString(size.name))) {
      action->setText(QString::fromStdString(size.caption));
    }
  }
  ApplyState(CurrentState());
  menu_->popup(chart_->mapToGlobal(position));
}

ChartMenuState ChartMenu::CurrentState() const {
  ChartMenuState state;
  state.hasData = HasChartData(*chart_);
  state.hasPinned = chart_->HasPinnedCurves();
  state.cursorsOn = cursors_->Active();
  state.zoomed = chart_->Zoomed();
  state.onPage = onPage_;
  return state;
}

void ChartMenu::ApplyState(const ChartMenuState& state) {
  for (QAction* action : menu_->actions()) {
    if (!action->isSeparator() && action != imageSizes_->menuAction()) action->setVisible(false);
  }
  for (const auto& [name, separator] : separators_) separator->setVisible(false);
  for (const ChartMenuEntry& entry : ChartMenuEntries(ChartShell::Desktop, state)) {
    const QString name = Text(entry.name);
    QAction* action =
        entry.imageSizes ? imageSizes_->menuAction() : menu_->findChild<QAction*>(name);
    if (!action) continue;
    action->setVisible(true);
    action->setEnabled(entry.enabled);
    if (entry.checked) action->setChecked(*entry.checked);
    if (const auto separator = separators_.find(entry.name); separator != separators_.end()) {
      separator->second->setVisible(true);
    }
  }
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
  // Qt flips a checkable action before it emits triggered, so isChecked already holds the state
  // the user asked for.
  cursors_->SetActive(menu_->findChild<QAction*>("cursors")->isChecked());
}

void ChartMenu::UndoZoom() {
  chart_->UndoZoom();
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
  // The leading :: is needed, because inside the class the plain name finds the member function,
  // which takes no arguments.
  ReportFailure(path, ::SavePage(*page, path));
}

void ChartMenu::ShowFormulas() {
  emit formulasRequested();
}
