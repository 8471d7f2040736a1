#pragma once

// A page of the main window. It builds its controls from its description, wires its handlers and
// runs its routine through the page context; the window only keeps it alive.
class CircuitPage {
 public:
  virtual ~CircuitPage() = default;
};
