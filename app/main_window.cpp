#include "main_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMessageBox>

#include "fault_explanation.h"
#include "fonts.h"
#include "pages/page_table.h"
#include "window_builder.h"

MainWindow::MainWindow(Lab& lab)
    : QWidget(nullptr, Qt::Window), lab_(lab), registry_(*this, lab.Controls()) {
  setObjectName("Form1");
  setWindowTitle(QString::fromUtf8(kMainCaption));
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                 Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint);
  setFixedSize(kClientWidth, kClientHeight);
  setFont(DefaultFont());
  lab.Context().SetFaultReporter(
      [this](const std::string& text) { ShowFault(QString::fromStdString(text)); });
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
