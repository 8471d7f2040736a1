#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <random>

#include "application.h"
#include "dialog_answers.h"

// What a person does beside the fields and spinners, for the random walk: Ctrl+O and Ctrl+S
// through Qt's real file dialogs (answered or cancelled), the chart menu's data export, pinning
// and copying, and floating-point flags left raised as a dialog, a printer or a library might
// leave them before the next action.
class PersonActions {
 public:
  explicit PersonActions(Application& windows);

  // Runs one such action chosen at random and says what it was.
  QString RunOne(std::mt19937& random);

  // Texts of message boxes that opened during the actions; each one fails the walk. Emptied.
  QStringList TakeUnexpectedMessages();

 private:
  QString LeaveFlagsRaised(std::mt19937& random);
  QString OpenSetup(bool answer);
  QString SaveSetup();
  QString ChartMenuEntry(std::mt19937& random);
  // Answers the next file dialog with the path, or cancels it when the path is empty.
  static DialogAnswer AcceptOrCancel(const QString& path);
  void ActivateMainWindow();
  QString NewFilePath(const char* suffix);
  void KeepFolderSmall();

  Application& windows_;
  QTemporaryDir folder_;
  int files_ = 0;
  QStringList written_;  // oldest first
  QString lastSetup_;
  QStringList unexpected_;
  DialogAnswer watch_;
};
