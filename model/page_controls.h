#pragma once

#include <functional>
#include <span>

#include "control_set.h"
#include "page_description.h"

// Creates a page's controls from its description with their start texts and positions, adds them
// to `controls` and sets the members they are bound to in `bindings`. No handler is attached here:
// that comes after all start texts are set.
void AddPageControls(const PageDescription& description, ControlSet& controls,
                     BoundControls* bindings = nullptr);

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

void AttachHandler(const ControlSet& controls, const char* control,
                   std::function<void(Arrow)> handler);

template <class Page>
void AttachHandlers(Page* page, const ControlSet& controls,
                    std::span<const EventWiring<Page>> wiring) {
  for (const auto& entry : wiring) {
    AttachHandler(controls, entry.control, [page, entry](Arrow arrow) {
      if (entry.onArrow) {
        (page->*entry.onArrow)(arrow);
      } else {
        (page->*entry.onEvent)();
      }
    });
  }
}
