#include "formula_boxes.h"

#include <gtest/gtest.h>

#include <string>

#include "formula_face_table.h"
#include "formula_sheet_layout.h"
#include "formula_text.h"

namespace {

// Every character half a pixel of size wide: widths then count characters.
std::optional<FormulaFaceTable> HalfEmFace() {
  return FormulaFaceTable::Read("cap 0.7\nx 0.5\ndescent 0.2\nupright 30 0.5\nitalic 30 0.5\n");
}

std::string RunTexts(const FormulaBoxes& boxes) {
  std::string texts;
  for (const FormulaTextRun& run : boxes.runs) texts += (texts.empty() ? "" : "|") + run.text;
  return texts;
}

FormulaLine Summator(bool withValues) {
  const Formula uc1 = Sym("U", "c1", "MaskEdit20");
  const Formula r1 = Sym("R", "1", "MaskEdit18");
  const Formula a = Sym("A");
  if (!withValues) return {a, uc1 / r1, std::nullopt, {}};
  return {a, Valued(uc1, 10) / Valued(r1, 1), FormulaResult{10, "мВ"}, {}};
}

TEST(FormulaBoxes, AFractionSetsItsPartsOverAndUnderABarOnTheAxis) {
  const auto face = HalfEmFace();
  ASSERT_TRUE(face);
  const std::vector<FormulaBoxes> parts = LayOutFormulaParts(Summator(false), *face, 20, ".");
  ASSERT_EQ(parts.size(), 1u);
  const FormulaBoxes& line = parts[0];
  EXPECT_EQ(RunTexts(line), "A|=|U|c1|R|1");
  ASSERT_EQ(line.rules.size(), 1u);
  const double bar = line.rules[0].from.y;
  EXPECT_DOUBLE_EQ(bar, -0.5 * 20 * 0.55);
  const auto runNamed = [&line](const std::string& text) {
    for (const FormulaTextRun& run : line.runs)
      if (run.text == text) return run;
    return FormulaTextRun{};
  };
  EXPECT_LT(runNamed("U").origin.y, bar);
  EXPECT_GT(runNamed("R").origin.y, bar);
  EXPECT_TRUE(runNamed("U").italic);
  EXPECT_FALSE(runNamed("c1").italic);
  EXPECT_LT(runNamed("c1").size, 20);
  EXPECT_GT(runNamed("c1").origin.y, runNamed("U").origin.y) << "a subscript sits lower";
  ASSERT_EQ(line.links.size(), 2u);
  EXPECT_EQ(line.links[0].source, "MaskEdit20");
  EXPECT_EQ(line.links[1].source, "MaskEdit18");
  EXPECT_LT(line.links[0].top + line.links[0].height, bar + 1);
  EXPECT_DOUBLE_EQ(line.lineWidth, FormulaLineWidth(20));
}

TEST(FormulaBoxes, ALineWithValuesHasTheSymbolsTheValuesAndTheResult) {
  const auto face = HalfEmFace();
  ASSERT_TRUE(face);
  const std::vector<FormulaBoxes> parts = LayOutFormulaParts(Summator(true), *face, 20, ",");
  ASSERT_EQ(parts.size(), 3u);
  EXPECT_EQ(RunTexts(parts[1]), "=|10|1");
  EXPECT_EQ(RunTexts(parts[2]), "=|10|мВ");
}

TEST(FormulaBoxes, ShapesTakeTheirStrokes) {
  const auto face = HalfEmFace();
  ASSERT_TRUE(face);
  const Formula f = Sym("f");
  const struct {
    FormulaLine line;
    std::size_t moves;
    std::size_t quads;
  } cases[] = {
      {{Sym("x"), Sqrt(f), std::nullopt, {}}, 1, 0},
      {{Sym("x"), Abs(f), std::nullopt, {}}, 2, 0},
      {{Sym("x"), Fn("sin", f / Sym("g")), std::nullopt, {}}, 2, 2},
      {{Sym("x"),
        Rule({Num(1), Relation(f, ">", Num(0)), Num(0), Relation(f, "≤", Num(0))}, -1),
        std::nullopt,
        {}},
       1,
       4},
  };
  for (const auto& c : cases) {
    const FormulaBoxes boxes = LayOutFormulaParts(c.line, *face, 16, ".").at(0);
    std::size_t moves = 0;
    std::size_t quads = 0;
    for (const FormulaPathStep& step : boxes.strokes) {
      moves += step.kind == FormulaPathStep::Kind::Move;
      quads += step.kind == FormulaPathStep::Kind::Quad;
    }
    EXPECT_EQ(moves, c.moves) << RunTexts(boxes);
    EXPECT_EQ(quads, c.quads) << RunTexts(boxes);
  }
}

// A rule is painted in the parts its plain text reads, and as it reads them: the branch that
// holds with its condition in parentheses, so the result after it stands apart; a rule whose
// branch is fixed before any value is known has no second part.
TEST(FormulaBoxes, ARuleIsPaintedAsItsPlainTextReadsIt) {
  const auto face = HalfEmFace();
  ASSERT_TRUE(face);
  const Formula f = Sym("f");
  const Formula known = Valued(Sym("K", "0"), 6);
  const Formula unknown = Sym("K", "0");
  const auto rule = [&f](const Formula& k) { return Rule({f, Relation(k, "≤", Num(3))}, 0); };
  const struct {
    FormulaLine line;
    std::vector<std::string> parts;
  } cases[] = {
      {{Sym("g"), rule(unknown), std::nullopt, {}}, {"g|=|f|при|K|0|≤|3"}},
      {{Sym("g"), rule(known), FormulaResult{2, ""}, {}},
       {"g|=|f|при|K|0|≤|3", "=|f|(|при|6|≤|3|)", "=|2"}},
      {{Sym("g"),
        Rule({Num(1), Relation(known, ">", Num(0)), Num(0), Relation(known, "≤", Num(0))}, 1),
        std::nullopt,
        {}},
       {"g|=|1|при|K|0|>|0|0|при|K|0|≤|0", "=|0|(|при|6|≤|0|)"}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> parts;
    for (const FormulaBoxes& part : LayOutFormulaParts(c.line, *face, 16, "."))
      parts.push_back(RunTexts(part));
    EXPECT_EQ(parts, c.parts) << FormulaLinePlainText(c.line);
    EXPECT_EQ(parts.size(), FormulaLineParts(c.line).size()) << FormulaLinePlainText(c.line);
  }
}

TEST(FormulaFaceTable, ReadsTheShellsMeasuresAndRefusesABrokenLine) {
  const auto face = FormulaFaceTable::Read(
      "cap 0.66\nx 0.45\ndescent 0.21\nupright 41 0.7\nitalic 41 0.6\nupright 43c 0.55\n");
  ASSERT_TRUE(face);
  EXPECT_DOUBLE_EQ(face->CapHeight(), 0.66);
  EXPECT_DOUBLE_EQ(face->Advance("AA", false), 1.4);
  EXPECT_DOUBLE_EQ(face->Advance("A", true), 0.6);
  EXPECT_DOUBLE_EQ(face->Advance("м", false), 0.55);
  EXPECT_DOUBLE_EQ(face->Advance("?", false), 0.5) << "an unknown character";
  for (const char* broken : {"cap", "upright 41", "upright zz 1", "weight 3"})
    EXPECT_FALSE(FormulaFaceTable::Read(broken)) << broken;
}

TEST(FormulaSheetLayout, PartsThatDoNotFitStartAnIndentedRow) {
  const auto face = HalfEmFace();
  ASSERT_TRUE(face);
  FormulaPanel panel{{Summator(true), Summator(true)}, {}};
  const FormulaSheetLayout wide = LayOutFormulaSheetBoxes(panel, *face, ".", 1000, 20);
  ASSERT_EQ(wide.parts.size(), 6u);
  EXPECT_DOUBLE_EQ(wide.parts[0].origin.y, wide.parts[2].origin.y);
  EXPECT_GT(wide.parts[3].origin.y, wide.parts[2].origin.y);
  const FormulaSheetLayout narrow = LayOutFormulaSheetBoxes(panel, *face, ".", 80, 20);
  EXPECT_GT(narrow.parts[1].origin.y, narrow.parts[0].origin.y);
  EXPECT_DOUBLE_EQ(narrow.parts[1].origin.x, 12 + 30);
  EXPECT_GT(narrow.height, wide.height);
  EXPECT_DOUBLE_EQ(wide.width, 1000);
  EXPECT_GE(narrow.width, narrow.parts[0].origin.x + narrow.parts[0].boxes.width + 12)
      << "a part wider than the sheet widens it";
  const FormulaSheetLayout noted = LayOutFormulaSheetBoxes({{}, "не число"}, *face, ".", 300, 20);
  EXPECT_EQ(noted.note, "не число");
  EXPECT_GT(noted.height, 20);
}

}  // namespace
