#pragma once

// The shells that draw the program's menus.
enum class ChartShell { Desktop, Browser };

// Which shells offer a row of a menu table.
enum class OfferedIn { Both, DesktopOnly, BrowserOnly };

inline bool OfferedBy(ChartShell shell, OfferedIn offeredIn) {
  if (offeredIn == OfferedIn::Both) return true;
  return (shell == ChartShell::Desktop) == (offeredIn == OfferedIn::DesktopOnly);
}
