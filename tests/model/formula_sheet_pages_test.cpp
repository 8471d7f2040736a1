#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "formula_face_table.h"
#include "formula_sheet_layout.h"
#include "formula_text.h"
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

// What is painted is what is read: before the first run and after one, every line of every page
// is laid out in the parts its plain text (the verb's, the accessible name's) is made of, so a
// rule whose branch is known but whose values are not yet shows no second part.
TEST(FormulaSheetPages, EveryLineIsPaintedInThePartsItsPlainTextReads) {
  const auto face = FormulaFaceTable::Read("cap 0.66\nx 0.46\ndescent 0.22\n");
  ASSERT_TRUE(face);
  for (const PageEntry& entry : CircuitPages()) {
    Lab lab;
    lab.ShowPage(entry.sheet);
    CircuitPage& page = *lab.PageOn(entry.sheet);
    for (const bool ran : {false, true}) {
      if (ran) page.Recompute();
      for (const FormulaLine& line : page.Formulas().lines) {
        const std::vector<FormulaPartText> texts = FormulaLineParts(line);
        std::string joined;
        for (const FormulaPartText& part : texts) joined += (joined.empty() ? "" : " ") + part.text;
        const std::string plain = FormulaLinePlainText(line);
        EXPECT_EQ(joined, plain) << entry.sheet;
        EXPECT_EQ(LayOutFormulaParts(line, *face, 18, ".").size(), texts.size())
            << entry.sheet << (ran ? " after a run: " : " before a run: ") << plain;
        EXPECT_EQ(texts.size() > 1 && texts[1].part == FormulaPart::Values,
                  HasValues(line.expression))
            << entry.sheet << " " << plain;
      }
    }
  }
}

}  // namespace
