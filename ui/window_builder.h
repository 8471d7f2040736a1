#pragma once

#include <span>

#include "control_registry.h"
#include "controls.h"
#include "window_description.h"

// Creates a page's controls from its description, with their start texts and positions, and
// registers them by name. No handler is attached here: that comes after all start texts are set.
void BuildPage(const PageDescription& description, QWidget* sheet, ControlRegistry& registry);

// One line of a page's event wiring: the control, the handler's name, and what it runs. Spinners
// pass the arrow; change, button and double-click events pass Arrow::Up.
template <class Page>
struct EventWiring {
  const char* control;
  const char* handler;
  void (Page::*run)(Arrow);
};

void AttachHandler(const ControlRegistry& registry, const char* control,
                   std::function<void(Arrow)> handler);

template <class Page>
void AttachHandlers(Page* page, const ControlRegistry& registry,
                    std::span<const EventWiring<Page>> wiring) {
  for (const auto& entry : wiring) {
    AttachHandler(registry, entry.control,
                  [page, run = entry.run](Arrow arrow) { (page->*run)(arrow); });
  }
}
