#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "formula_face_table.h"
#include "formula_sheet_layout.h"
#include "lab.h"
#include "pages/page_table.h"

namespace {

// Every page's panel after a run from its start values, laid out as the report's sheet: each
// quantity's source is linked, no part runs off the sheet, and the rows stand one under another.
TEST(FormulaSheetPages, EveryPageLaysOutItsLinesWithinTheSheet) {
  const auto face = FormulaFaceTable::Read(
      "cap 0.66\nx 0.46\ndescent 0.22\nupright 30 0.55\n"
      "italic 30 0.5\n");
  ASSERT_TRUE(face);
  constexpr double kWidth = 460;
  constexpr double kSize = 18;
  for (const PageEntry& entry : CircuitPages()) {
    Lab lab;
    lab.ShowPage(entry.sheet);
    CircuitPage& page = *lab.PageOn(entry.sheet);
    page.Recompute();
    const FormulaPanel panel = page.Formulas();
    const FormulaSheetLayout sheet = LayOutFormulaSheetBoxes(panel, *face, ".", kWidth, kSize);
    ASSERT_GE(sheet.parts.size(), panel.lines.size()) << entry.sheet;
    std::vector<std::string> linked;
    for (const FormulaSheetPart& part : sheet.parts) {
      EXPECT_LE(part.origin.x + part.boxes.width, sheet.width) << entry.sheet;
      EXPECT_GE(part.origin.y - part.boxes.ascent, 0) << entry.sheet;
      EXPECT_LE(part.origin.y + part.boxes.descent, sheet.height + 1) << entry.sheet;
      for (const FormulaTextRun& run : part.boxes.runs) {
        EXPECT_FALSE(run.text.empty()) << entry.sheet;
        EXPECT_GE(run.size, 6) << entry.sheet;
      }
      for (const FormulaLinkArea& link : part.boxes.links) linked.push_back(link.source);
    }
    for (const FormulaLine& line : panel.lines) {
      for (const std::string& source : FormulaSources(line))
        EXPECT_NE(std::find(linked.begin(), linked.end(), source), linked.end())
            << entry.sheet << " " << source;
    }
    for (std::size_t i = 1; i < sheet.parts.size(); ++i) {
      const FormulaSheetPart& before = sheet.parts[i - 1];
      const FormulaSheetPart& after = sheet.parts[i];
      if (after.origin.y == before.origin.y) {
        EXPECT_GE(after.origin.x, before.origin.x + before.boxes.width - 1e-9) << entry.sheet;
      } else {
        EXPECT_GE(after.origin.y - after.boxes.ascent,
                  before.origin.y + before.boxes.descent - 1e-9)
            << entry.sheet << " part " << i;
      }
    }
  }
}

}  // namespace
