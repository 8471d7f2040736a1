#pragma once

#include "lab.h"
#include "setup_format.h"

// The program's state as a setup: every page's field texts and spinner positions (the free
// spinners' hidden ones included), the modulators' scale toggles, the current page and which pages
// show curves.
class LabSetup {
 public:
  // The lab's present state becomes the start state that a hand-written setup builds on.
  explicit LabSetup(Lab& lab);

  const SetupCatalogue& Catalogue() const { return catalogue_; }
  const SetupState& Start() const { return start_; }
  SetupState Capture() const;
  // Sets the texts and positions directly, so no change event fires; empties every chart of the
  // pages and runs the routine of each page that showed curves once, drawing; then shows the
  // saved page.
  void Apply(const SetupState& setup);

 private:
  Lab& lab_;
  SetupCatalogue catalogue_;
  SetupState start_;
};
