#include "person_actions.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <cfenv>

#include "chart.h"
#include "chart_menu.h"
#include "controls.h"
#include "dialog_answers.h"

namespace {

struct Flag {
  int bit;
  const char* name;
};

constexpr Flag kFlags[] = {
    {FE_DIVBYZERO, "divbyzero"}, {FE_INVALID, "invalid"}, {FE_OVERFLOW, "overflow"},
    {FE_UNDERFLOW, "underflow"}, {FE_INEXACT, "inexact"},
};

constexpr const char* kMenuEntries[] = {"saveData", "copyData", "pinCurves", "unpinCurves"};

template <class List>
auto PickOne(std::mt19937& random, const List& list) {
  return list[std::uniform_int_distribution<std::size_t>(0, std::size(list) - 1)(random)];
}

}  // namespace

// No action of the walk should bring up a message box; one that does is noted and closed, so that
// the walk goes on to report it.
PersonActions::PersonActions(Application& windows)
    : windows_(windows), watch_(AnswerEvery<QMessageBox>([this](QMessageBox& box) {
        unexpected_ << box.text();
        box.reject();
      })) {}

QString PersonActions::RunOne(std::mt19937& random) {
  switch (std::uniform_int_distribution<int>(0, 9)(random)) {
    case 0:
    case 1:
    case 2:
    case 3:
      return LeaveFlagsRaised(random);
    case 4:
      return OpenSetup(false);
    case 5:
      return OpenSetup(true);
    case 6:
      return SaveSetup();
    default:
      return ChartMenuEntry(random);
  }
}

QStringList PersonActions::TakeUnexpectedMessages() {
  QStringList messages;
  messages.swap(unexpected_);
  return messages;
}

QString PersonActions::LeaveFlagsRaised(std::mt19937& random) {
  QString said = "leave raised";
  const int chosen = std::uniform_int_distribution<int>(1, (1 << std::size(kFlags)) - 1)(random);
  int bits = 0;
  for (std::size_t i = 0; i < std::size(kFlags); ++i) {
    if (!(chosen & (1 << i))) continue;
    bits |= kFlags[i].bit;
    said += QString(" ") + kFlags[i].name;
  }
  std::feraiseexcept(bits);
  return said;
}

QString PersonActions::OpenSetup(bool answer) {
  ActivateMainWindow();
  const QString path = answer ? lastSetup_ : QString();
  const DialogAnswer answering = AcceptOrCancel(path);
  QTest::keyClick(windows_.mainWindow.get(), Qt::Key_O, Qt::ControlModifier);
  return path.isEmpty() ? "Ctrl+O, Esc" : "Ctrl+O " + QFileInfo(path).fileName();
}

QString PersonActions::SaveSetup() {
  ActivateMainWindow();
  const QString path = NewFilePath("oal");
  const DialogAnswer answering = AcceptOrCancel(path);
  QTest::keyClick(windows_.mainWindow.get(), Qt::Key_S, Qt::ControlModifier);
  if (QFileInfo::exists(path)) lastSetup_ = path;
  return "Ctrl+S " + QFileInfo(path).fileName();
}

// A right click on a chart of the page shown, then one entry of its menu; a data export is
// answered or cancelled in the file dialog.
QString PersonActions::ChartMenuEntry(std::mt19937& random) {
  ActivateMainWindow();
  const auto charts = windows_.mainWindow->Tabs()->ActivePage()->findChildren<Chart*>();
  if (charts.isEmpty()) return "no chart";
  Chart* chart = charts[std::uniform_int_distribution<qsizetype>(0, charts.size() - 1)(random)];
  const char* entry = PickOne(random, kMenuEntries);
  const bool answer = std::uniform_int_distribution<int>(0, 1)(random) == 1;
  const QString path = answer ? NewFilePath("csv") : QString();
  const DialogAnswer answering = AcceptOrCancel(path);
  QTest::mouseClick(chart, Qt::RightButton, {}, chart->axisRect()->rect().center());
  QMenu* menu = AttachedTo<ChartMenu>(*chart)->Menu();
  QString said = QString("%1 menu %2").arg(chart->objectName(), entry);
  if (!ClickMenuEntry(*menu, entry)) {
    menu->hide();
    said += " (disabled)";
  }
  QCoreApplication::processEvents();
  if (answering.Answered()) said += path.isEmpty() ? ", Esc" : " " + QFileInfo(path).fileName();
  return said;
}

DialogAnswer PersonActions::AcceptOrCancel(const QString& path) {
  return AnswerNext<QFileDialog>([path](QFileDialog& dialog) {
    if (path.isEmpty()) {
      PressEscape(dialog);
    } else {
      AcceptWithPath(dialog, path);
    }
  });
}

// As a person's click on the window after a dialog or a menu closed: its shortcuts take keys only
// while it is the active window.
void PersonActions::ActivateMainWindow() {
  MainWindow* window = windows_.mainWindow.get();
  window->activateWindow();
  for (int wait = 0; wait < 200 && QApplication::activeWindow() != window; ++wait) {
    QTest::qWait(5);
  }
}

QString PersonActions::NewFilePath(const char* suffix) {
  const QString path = folder_.filePath(QString("walk%1.%2").arg(++files_).arg(suffix));
  written_ << path;
  KeepFolderSmall();
  return path;
}

// A lesson's folder holds a few dozen files, not the thousands a long walk would leave behind:
// each file dialog lists and sorts the whole folder as it opens. The setup Ctrl+O opens stays.
void PersonActions::KeepFolderSmall() {
  constexpr qsizetype kFilesKept = 30;
  while (written_.size() > kFilesKept) {
    const QString oldest = written_.takeFirst();
    if (oldest == lastSetup_) {
      written_ << oldest;
    } else {
      QFile::remove(oldest);
    }
  }
}
