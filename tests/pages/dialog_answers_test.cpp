#include "dialog_answers.h"

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QFileDialog>
#include <QMessageBox>
#include <QTimer>

// The shared answers to Qt's real dialogs: a standing answer takes every dialog of its class, one
// after another, and leaves a dialog of another class to the answer made for it; an answer gone
// takes none.
namespace {

TEST(DialogAnswers, AStandingAnswerTakesEveryDialogOfItsClassAndNoOther) {
  QStringList seen;
  const DialogAnswer everyBox = AnswerEvery<QMessageBox>([&seen](QMessageBox& box) {
    seen << box.text();
    box.reject();
  });
  EXPECT_FALSE(everyBox.Answered());
  const char* const opened[] = {"box", "file", "box", "box"};
  QStringList expected;
  int shown = 0;
  for (const char* kind : opened) {
    const QString text = QString("%1 %2").arg(kind).arg(++shown);
    if (QString(kind) == "box") {
      QMessageBox box(QMessageBox::Warning, "opamp-lab", text);
      expected << text;
      box.exec();
    } else {
      QString titled;
      const DialogAnswer once = AnswerNext<QFileDialog>([&titled](QFileDialog& dialog) {
        titled = dialog.windowTitle();
        PressEscape(dialog);
      });
      QFileDialog dialog(nullptr, text);
      dialog.setOption(QFileDialog::DontUseNativeDialog);
      EXPECT_EQ(dialog.exec(), QDialog::Rejected);
      EXPECT_TRUE(once.Answered());
      EXPECT_EQ(titled, text);
    }
  }
  EXPECT_TRUE(everyBox.Answered());
  EXPECT_EQ(seen, expected);
}

// Within a running event loop, as when a handler opens the dialog: the loop of the dialog does not
// run what was left to be deleted outside it.
TEST(DialogAnswers, AnAnswerGoneBeforeItsDialogCameTakesNoLaterOne) {
  bool staleTook = false;
  QString taken;
  QEventLoop running;
  QTimer::singleShot(0, &running, [&] {
    {
      const DialogAnswer stale = AnswerNext<QMessageBox>([&staleTook](QMessageBox& box) {
        staleTook = true;
        box.reject();
      });
    }
    const DialogAnswer fresh = AnswerNext<QMessageBox>([&taken](QMessageBox& box) {
      taken = box.text();
      box.reject();
    });
    QMessageBox box(QMessageBox::Warning, "opamp-lab", "later");
    box.exec();
    running.quit();
  });
  running.exec();
  EXPECT_FALSE(staleTook);
  EXPECT_EQ(taken, "later");
}

}  // namespace
