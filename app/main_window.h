#pragma once

#include <QWidget>
#include <map>
#include <string>

#include "control_registry.h"
#include "lab.h"
#include "page_control.h"

// The main window: the page control with the ten circuit pages, each drawn from its description
// and showing the lab's controls; faults the lab reports come up as message boxes over it.
class MainWindow : public QWidget {
  Q_OBJECT

 public:
  explicit MainWindow(Lab& lab);
  ~MainWindow() override;

  Lab& Model() const { return lab_; }
  PageControl* Tabs() const { return tabs_; }
  PageContext& Context() { return lab_.Context(); }
  ControlRegistry& Registry() { return registry_; }
  const std::map<std::string, int>& RoutineCalls() const { return lab_.Context().RoutineCalls(); }

 protected:
  // Closing the main window ends the program, also while a waveform window is shown.
  void closeEvent(QCloseEvent* event) override;
  // Activated, it is the window in front, over which a fault's box comes up.
  void changeEvent(QEvent* event) override;

 private:
  void ShowFault(const std::string& text);

  Lab& lab_;
  ControlRegistry registry_;
  PageControl* tabs_;
};
