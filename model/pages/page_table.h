#pragma once

#include <memory>
#include <span>

#include "circuit_page.h"
#include "page_context.h"

struct PageEntry {
  const char* sheet;
  const char* caption;
  std::unique_ptr<CircuitPage> (*create)(PageContext& context);
};

// The ten pages in tab order; the page names differ from the tab positions.
std::span<const PageEntry> CircuitPages();
