#include "main_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>

#include "error_box.h"
#include "fonts.h"
#include "pages/page_table.h"
#include "window_builder.h"
#include "window_in_front.h"

MainWindow::MainWindow(Lab& lab)
    : QWidget(nullptr, Qt::Window), lab_(lab), registry_(*this, lab.Controls()) {
  setObjectName(kMainWindowName);
  setWindowTitle(QString::fromUtf8(kMainCaption));
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                 Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint);
  setFixedSize(kClientWidth, kClientHeight);
  setFont(DefaultFont());
  lab.Context().SetFaultReporter([this](const std::string& text) { ShowFault(text); });
  lab.Context().SetDecimalPoint(LocaleDecimalPoint());

  tabs_ = new PageControl(this);
  tabs_->setObjectName("PageControl1");
  tabs_->setGeometry(-7, -2, 793, 547);
  // Every tab first, then the pages' controls, so the focus chain runs page by page.
  for (const PageEntry& page : CircuitPages())
    tabs_->AddPage(page.sheet, QString::fromUtf8(page.caption));
  for (const PageEntry& page : CircuitPages()) {
    BuildPage(lab.PageOn(page.sheet)->Description(), registry_.Get<TabSheet>(page.sheet),
              lab.Controls());
  }
  tabs_->SetActivePage(registry_.Get<TabSheet>(QString::fromUtf8(lab.CurrentPage())));
  connect(tabs_, &PageControl::pageChanged, this,
          [this](TabSheet* page) { lab_.ShowPage(page->objectName().toStdString()); });
  lab.AddPageView([this] {
    tabs_->SetActivePage(registry_.Get<TabSheet>(QString::fromStdString(lab_.CurrentPage())));
  });
}

MainWindow::~MainWindow() = default;

// Over the window the student is looking at: an enlarged waveform window that the faulting
// double-click has just opened, or this one, which is shown first when a setup opened at start
// faults.
void MainWindow::ShowFault(const std::string& text) {
  QWidget* inFront = WindowInFront();
  ShowFaultBox(inFront ? *inFront : *this, text);
}

void MainWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) NoteInFront(*this);
  QWidget::changeEvent(event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  QCoreApplication::quit();
}
