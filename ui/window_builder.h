#pragma once

#include <span>

#include "control_registry.h"
#include "controls.h"
#include "window_description.h"

// Creates a page's controls from its description, with their start texts and positions,
// registers them by name and sets the members they are bound to in `bindings`. Every chart gets
// its readout and its menu. No handler is attached here: that comes after all start texts are set.
void BuildPage(const PageDescription& description, QWidget* sheet, ControlRegistry& registry,
               BoundControls* bindings = nullptr);

// The hover readout, its keyboard steering and the context menu every chart of the program
// carries.
void AttachChartParts(Chart* chart);

// One line of a page's event wiring: the control and the handler it runs. A spinner's handler may
// take the arrow pressed; a field's change, a button's click and a chart's double-click have none.
template <class Page>
struct EventWiring {
  constexpr EventWiring(const char* control, void (Page::*handler)(Arrow))
      : control(control), onArrow(handler) {}
  constexpr EventWiring(const char* control, void (Page::*handler)())
      : control(control), onEvent(handler) {}

  const char* control;
  void (Page::*onArrow)(Arrow) = nullptr;
  void (Page::*onEvent)() = nullptr;
};

void AttachHandler(const ControlRegistry& registry, const char* control,
                   std::function<void(Arrow)> handler);

template <class Page>
void AttachHandlers(Page* page, const ControlRegistry& registry,
                    std::span<const EventWiring<Page>> wiring) {
  for (const auto& entry : wiring) {
    AttachHandler(registry, entry.control, [page, entry](Arrow arrow) {
      if (entry.onArrow) {
        (page->*entry.onArrow)(arrow);
      } else {
        (page->*entry.onEvent)();
      }
    });
  }
}
