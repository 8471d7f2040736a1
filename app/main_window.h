#pragma once

#include <QWidget>
#include <memory>
#include <stdexcept>
#include <vector>

#include "page_context.h"
#include "page_control.h"
#include "pages/circuit_page.h"

// The main window: the page control with the ten circuit pages. Each page module owns its typed
// controls, handlers and recompute routine and reaches the rest through the page context; the
// window only holds them.
class MainWindow : public QWidget {
 public:
  MainWindow();
  ~MainWindow() override;

  PageControl* Tabs() const { return tabs_; }
  PageContext& Context() { return context_; }
  ControlRegistry& Registry() { return context_.Controls(); }
  const std::map<std::string, int>& RoutineCalls() const { return context_.RoutineCalls(); }

  // The page module of that type, for a benchmark that runs its routine directly.
  template <class Page>
  Page& PageOfType() const {
    for (const auto& page : pages_) {
      if (auto* found = dynamic_cast<Page*>(page.get())) return *found;
    }
    throw std::logic_error("no such page");
  }

 protected:
  // Closing the main window ends the program, also while a waveform window is shown.
  void closeEvent(QCloseEvent* event) override;

 private:
  void ShowFault(const QString& text);

  PageContext context_;
  PageControl* tabs_;
  std::vector<std::unique_ptr<CircuitPage>> pages_;
};

// The window's title; the page control and its pages overhang the client area slightly so the
// pages reach the window's edges.
inline constexpr const char* kMainCaption = "УСТРОЙСТВА НА ОСНОВЕ ОПЕРАЦИОННЫХ УСИЛИТЕЛЕЙ";
inline constexpr int kClientWidth = 782;
inline constexpr int kClientHeight = 542;
