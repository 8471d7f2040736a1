#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QTemporaryDir>
#include <QTest>
#include <cfenv>
#include <functional>
#include <sstream>
#include <stdexcept>

#include "chart_menu.h"
#include "dialog_answers.h"
#include "guarded_application.h"
#include "main_window_files.h"
#include "page_fixture.h"
#include "script_session.h"

// What a person does with files and menus, through the program's own keys, Qt's real file dialogs
// and real clicks in the chart's menu, with the floating-point flags that dialogs, printing and
// libraries leave behind.
namespace {

// The README's hand-written example: the summator with Uc1 = 20 mV.
constexpr const char* kReadmeSetup =
    "opamp-lab setup 1\n"
    "page = TabSheet2\n"
    "curves = TabSheet2\n"
    "AmScale = 1\n"
    "MaskEdit20 = \"20\"\n"
    "UpDown5 = 20\n";

const int kEveryFlag[] = {FE_DIVBYZERO, FE_INVALID, FE_OVERFLOW, FE_UNDERFLOW, FE_INEXACT};

void Write(const QString& path, const QByteArray& text) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(text);
}

// Every flag raised, as foreign code might leave them, before the action that follows.
void LeaveEveryFlagRaised() {
  std::feraiseexcept(FE_ALL_EXCEPT);
}

// Brings the main window to the front so that its shortcuts take key presses, as a person's click
// on it would after a dialog or a menu closed.
void Activate(QWidget& window) {
  window.show();
  window.activateWindow();
  for (int wait = 0; wait < 200 && QApplication::activeWindow() != &window; ++wait) {
    QTest::qWait(5);
  }
  ASSERT_EQ(QApplication::activeWindow(), &window);
}

class PersonFilesTest : public PageTest {
 protected:
  void SetUp() override { Activate(Main()); }

  Chart& ChartNamed(const char* name) { return *Main().Registry().Get<Chart>(name); }

  // A right click on the chart's plotting area, then a click on the menu's entry.
  void ClickChartMenu(const char* chart, const char* entry) {
    Chart& target = ChartNamed(chart);
    QTest::mouseClick(&target, Qt::RightButton, {}, target.axisRect()->rect().center());
    QMenu* menu = AttachedTo<ChartMenu>(target)->Menu();
    ASSERT_TRUE(ClickMenuEntry(*menu, entry)) << entry;
    QCoreApplication::processEvents();
  }

  // The same for an entry of the image sizes' submenu, opened by a click on its own entry.
  void ClickImageSize(const char* entry) {
    Chart& target = ChartNamed("Chart11");
    QTest::mouseClick(&target, Qt::RightButton, {}, target.axisRect()->rect().center());
    QMenu* menu = AttachedTo<ChartMenu>(target)->Menu();
    QMenu* sizes = menu->findChild<QMenu*>("saveImage");
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(sizes->menuAction()).center());
    for (int wait = 0; wait < 100 && !sizes->isVisible(); ++wait) QTest::qWait(10);
    ASSERT_TRUE(ClickMenuEntry(*sizes, entry)) << entry;
    QCoreApplication::processEvents();
  }

  // As a person comes back to the window after a dialog: it must be active for its shortcuts.
  void PressCtrl(Qt::Key key) {
    Activate(Main());
    QTest::keyClick(&Main(), key, Qt::ControlModifier);
  }

  QTemporaryDir folder_;
};

TEST_F(PersonFilesTest, CtrlOOpensASetupChosenInTheRealFileDialog) {
  const QString path = folder_.filePath("example.oal");
  Write(path, kReadmeSetup);
  for (const bool flagsLeftRaised : {false, true}) {
    if (flagsLeftRaised) LeaveEveryFlagRaised();
    const DialogAnswer answer =
        AnswerNext<QFileDialog>([&](QFileDialog& dialog) { AcceptWithPath(dialog, path); });
    PressCtrl(Qt::Key_O);
    EXPECT_TRUE(answer.Answered());
    EXPECT_EQ(Main().Registry().Get<UpDown>("UpDown5")->Position(), 20);
    EXPECT_EQ(Text("MaskEdit20"), "20");
    EXPECT_EQ(SeriesNamed("Series12").Count(), 4000u);
    EXPECT_EQ(Calls("CalcSummator"), flagsLeftRaised ? 2 : 1);
  }
  Play("faults\n");
  EXPECT_EQ(TakeOutput(), "faults 0\n");
  EXPECT_TRUE(Main().isVisible());
}

TEST_F(PersonFilesTest, PinningAfterACancelledDialogKeepsTheCurves) {
  struct Case {
    const char* dialog;
    std::function<void()> open;
  };
  const Case cases[] = {
      {"Ctrl+O", [this] { PressCtrl(Qt::Key_O); }},
      {"Ctrl+S", [this] { PressCtrl(Qt::Key_S); }},
      {"CSV", [this] { ClickChartMenu("Chart11", "saveData"); }},
  };
  Play("click UpDown5 up\n");
  for (const Case& c : cases) {
    const DialogAnswer answer =
        AnswerNext<QFileDialog>([](QFileDialog& dialog) { PressEscape(dialog); });
    c.open();
    EXPECT_TRUE(answer.Answered()) << c.dialog;
    ClickChartMenu("Chart11", "pinCurves");
    EXPECT_TRUE(ChartNamed("Chart11").HasPinnedCurves()) << c.dialog;
    ClickChartMenu("Chart11", "unpinCurves");
    EXPECT_FALSE(ChartNamed("Chart11").HasPinnedCurves()) << c.dialog;
  }
  Play("faults\n");
  EXPECT_EQ(TakeOutput(), "faults 0\n");
  EXPECT_EQ(SeriesNamed("Series12").Count(), 4000u);
}

TEST_F(PersonFilesTest, EveryChartMenuEntryWorksWithEachFlagLeftRaised) {
  Play("click UpDown5 up 3\n");
  struct Entry {
    const char* name;
    const char* suffix;  // of the file its dialog is answered with, if it asks for one
  };
  const Entry entries[] = {
      {"saveImage1", "png"}, {"copyImage", nullptr},    {"saveData", "csv"},
      {"copyData", nullptr}, {"pinCurves", nullptr},    {"unpinCurves", nullptr},
      {"cursors", nullptr},  {"measurements", nullptr}, {"cursors", nullptr},
      {"savePage", "svg"},   {"savePage", "pdf"},
  };
  int files = 0;
  for (const int flag : kEveryFlag) {
    for (const Entry& entry : entries) {
      const QString path =
          entry.suffix ? folder_.filePath(QString("saved%1.%2").arg(++files).arg(entry.suffix))
                       : QString();
      const DialogAnswer answer =
          AnswerNext<QFileDialog>([path](QFileDialog& dialog) { AcceptWithPath(dialog, path); });
      std::feraiseexcept(flag);
      if (QLatin1String(entry.name) == QLatin1String("saveImage1")) {
        ClickImageSize(entry.name);
      } else {
        ClickChartMenu("Chart11", entry.name);
      }
      EXPECT_EQ(answer.Answered(), !path.isEmpty()) << entry.name << " after flag " << flag;
      if (!path.isEmpty()) {
        EXPECT_GT(QFile(path).size(), 100) << entry.name << " after flag " << flag;
      }
    }
  }
  {
    const DialogAnswer answer =
        AnswerNext<QPrintDialog>([](QPrintDialog& dialog) { PressEscape(dialog); });
    std::feraiseexcept(FE_INVALID);
    ClickChartMenu("Chart11", "print");
    EXPECT_TRUE(answer.Answered());
  }
  Play("faults\ncalls\n");
  EXPECT_EQ(TakeOutput(), "faults 0\ncalls CalcSummator 3\n");
  EXPECT_TRUE(Main().isVisible());
}

// The folder of a file saved or opened in any of the dialogs is where the next one of any kind
// starts: a CSV from a chart's menu, then Ctrl+S, Ctrl+O and a picture, each named as a person
// types it into Qt's real dialog.
TEST_F(PersonFilesTest, EachFileDialogStartsWhereTheLastFileOfAnyWent) {
  for (const char* sub : {"отчёт", "настройки"}) {
    ASSERT_TRUE(QDir(folder_.path()).mkpath(QString::fromUtf8(sub)));
  }
  const auto in = [this](const char* relative) {
    return folder_.filePath(QString::fromUtf8(relative));
  };
  const QString setupName = Main().Tabs()->ActivePage()->Caption().trimmed() + ".oal";
  struct Step {
    const char* dialog;
    std::function<void()> open;
    QString typed;     // empty: the dialog is cancelled
    QString startsIn;  // empty: wherever the earlier tests left it
    QString offered;   // the name the dialog offers, empty for an open dialog
  };
  const Step steps[] = {
      {"CSV", [this] { ClickChartMenu("Chart11", "saveData"); }, in("отчёт/Uвых.csv"), {}, {}},
      {"Ctrl+S", [this] { PressCtrl(Qt::Key_S); }, in("настройки/сумматор"), in("отчёт"),
       QDir(in("отчёт")).filePath(setupName)},
      {"Ctrl+O",
       [this] { PressCtrl(Qt::Key_O); },
       in("настройки/сумматор.oal"),
       in("настройки"),
       {}},
      {"PNG", [this] { ClickImageSize("saveImage1"); }, {}, in("настройки"), {}},
  };
  Play("click UpDown5 up\n");
  for (const Step& step : steps) {
    QString startedIn;
    QString offered;
    const DialogAnswer answer = AnswerNext<QFileDialog>([&](QFileDialog& dialog) {
      startedIn = dialog.directory().absolutePath();
      if (dialog.acceptMode() == QFileDialog::AcceptSave) offered = dialog.selectedFiles().value(0);
      if (step.typed.isEmpty()) {
        PressEscape(dialog);
      } else {
        AcceptWithPath(dialog, step.typed);
      }
    });
    step.open();
    EXPECT_TRUE(answer.Answered()) << step.dialog;
    if (!step.startsIn.isEmpty()) {
      EXPECT_EQ(startedIn.toStdString(), step.startsIn.toStdString()) << step.dialog;
    }
    if (!step.offered.isEmpty()) {
      EXPECT_EQ(offered.toStdString(), step.offered.toStdString()) << step.dialog;
    }
  }
  // The setup was named without its suffix and saved with it, and opened from there.
  EXPECT_TRUE(QFile::exists(in("отчёт/Uвых.csv")));
  EXPECT_TRUE(QFile::exists(in("настройки/сумматор.oal")));
  Play("faults\n");
  EXPECT_EQ(TakeOutput(), "faults 0\n");
}

// Printing into a file starts where the last file of any dialog went, under the page's or the
// chart's name, and a file printed there is where the next dialog of any kind starts.
TEST_F(PersonFilesTest, PrintDialogsStartWhereTheLastFileOfAnyWent) {
  for (const char* sub : {"отчёт", "печать"}) {
    ASSERT_TRUE(QDir(folder_.path()).mkpath(QString::fromUtf8(sub)));
  }
  const auto in = [this](const char* relative) {
    return folder_.filePath(QString::fromUtf8(relative));
  };
  Play("click UpDown5 up\n");
  const QString page = Main().Tabs()->ActivePage()->Caption().trimmed();
  const QString chart = DefaultExportName(ChartNamed("Chart11"));
  struct Step {
    const char* what;
    std::function<void()> open;
    bool prints;
    QString offered;
    QString typed;  // empty: the dialog is cancelled
  };
  const Step steps[] = {
      {"CSV", [this] { ClickChartMenu("Chart11", "saveData"); }, false, {}, in("отчёт/данные.csv")},
      {"Ctrl+P", [this] { PressCtrl(Qt::Key_P); }, true, QDir(in("отчёт")).filePath(page + ".pdf"),
       in("печать/страница.pdf")},
      {"chart print",
       [this] { ClickChartMenu("Chart11", "print"); },
       true,
       QDir(in("печать")).filePath(chart + ".pdf"),
       {}},
      {"CSV after printing",
       [this] { ClickChartMenu("Chart11", "saveData"); },
       false,
       QDir(in("печать")).filePath(chart + ".csv"),
       {}},
  };
  for (const Step& step : steps) {
    QString offered;
    const DialogAnswer answer = AnswerNextModal([&](QWidget& dialog) {
      if (auto* print = qobject_cast<QPrintDialog*>(&dialog); print && step.prints) {
        offered = OfferedPrintFile(*print);
        step.typed.isEmpty() ? PressEscape(*print) : PrintToFileAt(*print, step.typed);
        return true;
      }
      if (auto* files = qobject_cast<QFileDialog*>(&dialog); files && !step.prints) {
        offered = files->selectedFiles().value(0);
        step.typed.isEmpty() ? PressEscape(*files) : AcceptWithPath(*files, step.typed);
        return true;
      }
      return false;
    });
    step.open();
    EXPECT_TRUE(answer.Answered()) << step.what;
    if (!step.offered.isEmpty()) {
      EXPECT_EQ(offered.toStdString(), step.offered.toStdString()) << step.what;
    }
  }
  EXPECT_GT(QFile(in("печать/страница.pdf")).size(), 1000);
  Play("faults\n");
  EXPECT_EQ(TakeOutput(), "faults 0\n");
}

// A PDF keeps its title as UTF-16 with a byte-order mark, in parentheses.
QByteArray PdfTitle(const QString& title) {
  QByteArray text("\xFE\xFF", 2);
  for (const QChar character : title) {
    for (const char byte : {static_cast<char>(character.unicode() >> 8),
                            static_cast<char>(character.unicode() & 0xFF)}) {
      if (byte == '(' || byte == ')' || byte == '\\') text += '\\';
      text += byte;
    }
  }
  return "/Title (" + text + ")";
}

// A chart's picture carries its title in the student's words, as a page's does, and never the
// chart's object name.
TEST_F(PersonFilesTest, ChartPicturesAreTitledInWords) {
  Play("click UpDown5 up\n");
  const QString title = QString::fromUtf8("Инвертирующий сумматор — Uвых от t");
  const struct {
    const char* suffix;
    QByteArray carries;
  } cases[] = {
      {"svg", "<title>" + title.toUtf8() + "</title>"},
      {"pdf", PdfTitle(title)},
  };
  for (const auto& entry : cases) {
    const QString path = folder_.filePath(QString("chart.%1").arg(entry.suffix));
    const DialogAnswer answer =
        AnswerNext<QFileDialog>([path](QFileDialog& dialog) { AcceptWithPath(dialog, path); });
    ClickImageSize("saveImage1");
    ASSERT_TRUE(answer.Answered()) << entry.suffix;
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << entry.suffix;
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.contains(entry.carries)) << entry.suffix;
    EXPECT_FALSE(bytes.contains("Chart11")) << entry.suffix;
  }
}

// A thing of the window whose event handler throws, as an unforeseen error would.
class Throwing : public QObject {
 protected:
  bool event(QEvent* event) override {
    if (event->type() == QEvent::User) throw std::runtime_error("unforeseen");
    return QObject::event(event);
  }
};

TEST(UnforeseenError, ShowsARussianMessageBoxAndTheProgramGoesOn) {
  Application windows;
  windows.mainWindow->show();
  ASSERT_NE(GuardedApplication::Instance(), nullptr);
  QString shown;
  const DialogAnswer answer = AnswerNext<QMessageBox>([&](QMessageBox& box) {
    shown = box.text();
    PressEscape(box);
  });
  Throwing target;
  QEvent event(QEvent::User);
  QCoreApplication::sendEvent(&target, &event);
  EXPECT_TRUE(shown.startsWith(QString::fromUtf8("Непредвиденная ошибка"))) << shown.toStdString();
  EXPECT_TRUE(shown.contains("unforeseen"));
  // And the program goes on: the next click recomputes as ever.
  QTest::mouseClick(windows.mainWindow->Registry().Get<UpDown>("UpDown5")->ArrowButton(Arrow::Up),
                    Qt::LeftButton);
  EXPECT_EQ(windows.mainWindow->Registry().GetSeries("Series12")->Count(), 4000u);
}

// A scripted session records the error instead of the box, and once it ends the box is back.
TEST(UnforeseenError, IsRecordedBySessionAndShownAgainAfterIt) {
  Application windows;
  windows.mainWindow->show();
  int boxes = 0;
  const DialogAnswer answer = AnswerEvery<QMessageBox>([&](QMessageBox& box) {
    ++boxes;
    PressEscape(box);
  });
  Throwing target;
  QEvent event(QEvent::User);
  std::ostringstream output;
  {
    ScriptSession session(windows, output);
    QCoreApplication::sendEvent(&target, &event);
    std::vector<ScriptCommand> commands;
    ASSERT_FALSE(session.Parse("faults\n", commands).has_value());
    session.Run(commands);
  }
  EXPECT_EQ(boxes, 0);
  const std::string recorded = output.str();
  EXPECT_EQ(recorded.rfind("faults 1\nfault \"Непредвиденная ошибка", 0), 0u) << recorded;
  EXPECT_NE(recorded.find("(unforeseen)"), std::string::npos) << recorded;
  QCoreApplication::sendEvent(&target, &event);
  EXPECT_EQ(boxes, 1);
}

// The fault box over the window, with the student's line and the standard text beneath it.
struct ShownBox {
  QString line;
  QString text;
  bool windowShown = false;
  bool overTheWindowsMiddle = false;
};

DialogAnswer AnswerFaultBox(QWidget& parent, ShownBox& shown) {
  return AnswerNext<QMessageBox>([&](QMessageBox& box) {
    shown.line = box.text();
    shown.text = box.informativeText();
    shown.windowShown = parent.isVisible();
    // Centred as the platform places a box on its parent: within the window's middle half.
    const QRect window = parent.frameGeometry();
    const QRect middle = window.adjusted(window.width() / 4, window.height() / 4,
                                         -window.width() / 4, -window.height() / 4);
    shown.overTheWindowsMiddle = middle.contains(box.frameGeometry().center());
    PressEscape(box);
  });
}

TEST(FaultMessage, LeadsWithARussianLineAndKeepsTheStandardTextCentredOnTheWindow) {
  Application windows;
  MainWindow& window = *windows.mainWindow;
  Activate(window);
  ShownBox shown;
  const DialogAnswer answer = AnswerFaultBox(window, shown);
  // The comparator's frequency, typed on to 1e400, beyond the double range.
  window.Tabs()->SetActivePage(window.Registry().Get<TabSheet>("TabSheet3"));
  auto* frequency = window.Registry().Get<MaskEdit>("MaskEdit25");
  frequency->setFocus();
  frequency->end(false);
  QTest::keyClicks(frequency, "e400");
  EXPECT_EQ(frequency->Text(), "1e400");
  EXPECT_TRUE(answer.Answered());
  EXPECT_EQ(shown.text, "Floating point overflow");
  EXPECT_TRUE(shown.line.startsWith(QString::fromUtf8("Переполнение: число слишком велико")))
      << shown.line.toStdString();
  EXPECT_TRUE(shown.overTheWindowsMiddle);
}

TEST(FaultMessage, ASetupOpenedAtStartShowsTheWindowBeforeItsFault) {
  QTemporaryDir folder;
  const QString path = folder.filePath("overflow.oal");
  Write(path, "opamp-lab setup 1\npage = TabSheet2\ncurves = TabSheet2\nMaskEdit22 = \"1e400\"\n");
  Application windows;
  MainWindow& window = *windows.mainWindow;
  ShownBox shown;
  const DialogAnswer answer = AnswerFaultBox(window, shown);
  window.show();
  FilesOf(window).OpenOnceShown(path);
  for (int wait = 0; wait < 500 && shown.text.isEmpty(); ++wait) QTest::qWait(10);
  EXPECT_EQ(shown.text, "Floating point overflow");
  EXPECT_TRUE(shown.windowShown);
  EXPECT_TRUE(shown.overTheWindowsMiddle);
}

}  // namespace
