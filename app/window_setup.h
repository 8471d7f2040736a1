#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "lab_setup.h"
#include "setup_format.h"

class MainWindow;

// The main window's setup files: the lab's state as a setup, written to and read from a file.
class WindowSetup {
 public:
  // The window's present state becomes the start state that a hand-written setup builds on.
  explicit WindowSetup(MainWindow& form);

  const SetupCatalogue& Catalogue() const { return setup_.Catalogue(); }
  SetupState Capture() const { return setup_.Capture(); }
  // The lab's setup applied, after every chart's zoom is undone.
  void Apply(const SetupState& setup);

  // Nothing when done; otherwise the message the user sees. A refused file changes nothing.
  std::optional<QString> Save(const QString& path) const;
  std::optional<QString> Open(const QString& path);
  // Asked before a file that holds a lesson is applied; when it gives false the file is left
  // unopened, with no message: the teacher chose to keep writing the lesson in hand.
  void GuardLessons(std::function<bool()> mayOpen) { mayOpenLesson_ = std::move(mayOpen); }

 private:
  MainWindow& window_;
  LabSetup setup_;
  std::function<bool()> mayOpenLesson_;
};
