#pragma once

#include <QObject>
#include <QString>

#include "window_setup.h"

class MainWindow;

// The main window's files: Ctrl+S saves a setup, Ctrl+O opens one, a setup file dropped onto the
// window opens, and Ctrl+P prints the current page. Russian dialogs and messages; nothing is
// written unless the user asks.
class MainWindowFiles : public QObject {
  Q_OBJECT

 public:
  explicit MainWindowFiles(MainWindow& form);

  WindowSetup& Setup() { return setup_; }
  // Opens a setup, showing a refusal in a message box. Gives whether it opened.
  bool OpenShowingRefusal(const QString& path);
  // The same once the event loop runs, for a setup named on the command line: the window is up
  // first, so that a refusal or a fault shows its message centred over it.
  void OpenOnceShown(const QString& path);

  void AskAndSave();
  void AskAndOpen();
  void PrintCurrentPage();
  // The current page as a picture: PNG, SVG or PDF by the dialog's file type.
  void AskAndSavePage();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  MainWindow& window_;
  WindowSetup setup_;
};

// The files helper the main window was built with.
MainWindowFiles& FilesOf(MainWindow& form);
