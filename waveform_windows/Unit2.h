#pragma once

#include <QWidget>

#include "control_registry.h"

// The enlarged output waveform of the modulator, hidden until its page's chart is double-clicked.
class TForm2 : public QWidget {
 public:
  TForm2();

  ControlRegistry& Registry() { return registry_; }

 private:
  ControlRegistry registry_;
};
