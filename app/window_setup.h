#pragma once

#include <QString>
#include <optional>

#include "setup_format.h"

class MainWindow;

// The main window's state as a setup: every page's field texts and spinner positions (the free
// spinners' hidden ones included), the modulators' scale toggles, the current page and which pages
// show curves.
class WindowSetup {
 public:
  // The window's present state becomes the start state that a hand-written setup builds on.
  explicit WindowSetup(MainWindow& form);

  const SetupCatalogue& Catalogue() const { return catalogue_; }
  SetupState Capture() const;
  // Sets the texts and positions directly, so no change event fires; empties every chart of the
  // window and runs the routine of each page that showed curves once, in Mode 0; then shows the
  // saved page.
  void Apply(const SetupState& setup);

  // Nothing when done; otherwise the message the user sees. A refused file changes nothing.
  std::optional<QString> Save(const QString& path) const;
  std::optional<QString> Open(const QString& path);

 private:
  MainWindow& form_;
  SetupCatalogue catalogue_;
  SetupState start_;
};
