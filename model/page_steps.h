#pragma once

#include <cstddef>

// How a person turns the pages from the keyboard: the tab row's arrows and the window's next- and
// previous-page keys step through the tabs in order, wrapping around; Home and End take the first
// and the last tab. Each shell maps its own keys to these.
enum class PageStep { Next, Previous, First, Last };

// The tab position a step leads to from `current` among `count` tabs (count above zero).
std::size_t TabAfterStep(std::size_t current, std::size_t count, PageStep step);
