#include "main_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMessageBox>

#include "fault_explanation.h"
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
  context_.SetFaultReporter([this](const QString& text) { ShowFault(text); });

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

// The platform's standard text as it stands, and beneath it what went wrong in the student's words.
// Centred on this window, which is shown first when a setup opened at start faults.
void MainWindow::ShowFault(const QString& text) {
  QMessageBox box(QMessageBox::Critical, QString::fromUtf8("Ошибка"), text, QMessageBox::Ok, this);
  box.setObjectName("faultMessage");
  const std::string_view explanation = FaultExplanation(text.toStdString());
  box.setInformativeText(
      QString::fromUtf8(explanation.data(), static_cast<qsizetype>(explanation.size())));
  box.exec();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  QCoreApplication::quit();
}
