#pragma once

#include <QString>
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

 private:
  MainWindow& window_;
  LabSetup setup_;
};
