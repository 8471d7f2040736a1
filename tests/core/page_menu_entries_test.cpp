#include "page_menu_entries.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>
#include <vector>

namespace {

std::vector<std::string_view> Names(const std::vector<PageMenuRow>& rows) {
  std::vector<std::string_view> names;
  for (const PageMenuRow& row : rows) names.push_back(row.name);
  return names;
}

TEST(PageMenuTable, SaysWhyAShellDoesWithoutAnEntry) {
  std::vector<std::string_view> names;
  for (const PageMenuRow& row : PageMenuTable()) {
    EXPECT_EQ(row.whyOneShell.empty(), row.offeredIn == OfferedIn::Both) << row.name;
    names.push_back(row.name);
  }
  std::sort(names.begin(), names.end());
  EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
}

// The desktop prints the page as it stands from its menu (Ctrl+P), the browser by its own print.
TEST(PageMenuTable, EachShellShowsItsRowsInTheTablesOrder) {
  struct Case {
    ChartShell shell;
    std::vector<std::string_view> names;
  };
  const Case cases[] = {
      {ChartShell::Desktop,
       {"saveSetup", "openSetup", "savePage", "printPage", "savePageWithFormulas",
        "printPageWithFormulas", "formulas"}},
      {ChartShell::Browser,
       {"saveSetup", "openSetup", "savePage", "savePageWithFormulas", "printPageWithFormulas",
        "formulas"}},
  };
  for (const Case& one : cases)
    EXPECT_EQ(Names(PageMenuRows(one.shell)), one.names) << static_cast<int>(one.shell);
}

// A caption that asks for something before it acts ends in "…"; the formula window opens at once.
TEST(PageMenuTable, AskingCaptionsEndInAnEllipsis) {
  const std::string_view ellipsis = "…";
  for (const PageMenuRow& row : PageMenuTable()) {
    const bool asks = row.name != "formulas";
    EXPECT_EQ(row.caption.ends_with(ellipsis), asks) << row.name;
  }
}

}  // namespace
