#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "page_controls.h"
#include "page_description.h"

// Checks, while the program compiles, that the names a page's tab order, spinners and wiring give
// are controls of the page's own tables: a misspelt name stops the build where the page is written.

// Never defined: a check that reaches it is no constant expression, so the build stops here.
void NoControlOfThisKindAndNameOnThePage(const char* name);

template <class Description>
consteval bool InTable(std::span<const Description> table, const char* name) {
  for (const Description& entry : table) {
    if (std::string_view(entry.name) == name) return true;
  }
  return false;
}

// A control that takes events or the focus: a field, a spinner, a button or a chart.
consteval bool ActiveControl(const PageDescription& page, const char* name) {
  return InTable(page.fields, name) || InTable(page.spinners, name) ||
         InTable(page.buttons, name) || InTable(page.charts, name);
}

// The name itself, when the page has an active control so named.
consteval const char* Named(const PageDescription& page, const char* name) {
  if (!ActiveControl(page, name)) NoControlOfThisKindAndNameOnThePage(name);
  return name;
}

// Every name in the tab order is an active control and every spinner's associate a field.
consteval bool NamesKnown(const PageDescription& page) {
  for (const char* name : page.tabOrder) Named(page, name);
  for (const SpinnerDescription& spinner : page.spinners) {
    if (spinner.associate && !InTable(page.fields, spinner.associate))
      NoControlOfThisKindAndNameOnThePage(spinner.associate);
  }
  return true;
}

// Every control of the wiring is an active control of the page.
template <class Page, std::size_t N>
consteval bool Wired(const PageDescription& page, const EventWiring<Page> (&wiring)[N]) {
  for (const EventWiring<Page>& entry : wiring) Named(page, entry.control);
  return true;
}
