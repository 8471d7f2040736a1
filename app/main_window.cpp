#include "main_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMessageBox>

#include "fonts.h"
#include "pages/page_table.h"

MainWindow::MainWindow() : QWidget(nullptr, Qt::Window) {
  setObjectName("Form1");
  setWindowTitle(QString::fromUtf8(kMainCaption));
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                 Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint);
  setFixedSize(kClientWidth, kClientHeight);
  setFont(DefaultFont());
  context_.SetFaultReporter([this](const QString& text) {
    QMessageBox::critical(this, QString::fromUtf8("Ошибка"), text);
  });

  ControlRegistry& controls = context_.Controls();
  tabs_ = new PageControl(this);
  tabs_->setObjectName("PageControl1");
  tabs_->setGeometry(-7, -2, 793, 547);
  controls.Add("PageControl1", tabs_);
  // Every tab first, then the pages' controls, so the focus chain runs page by page.
  for (const PageEntry& page : CircuitPages()) {
    controls.Add(page.sheet, tabs_->AddPage(page.sheet, QString::fromUtf8(page.caption)));
  }
  for (const PageEntry& page : CircuitPages()) {
    pages_.push_back(page.create(context_, controls.Get<TabSheet>(page.sheet)));
  }
  tabs_->SetActivePage(controls.Get<TabSheet>("TabSheet2"));
}

MainWindow::~MainWindow() = default;

void MainWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  QCoreApplication::quit();
}
