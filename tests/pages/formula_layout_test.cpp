#include "formula_layout.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <algorithm>

#include "fonts.h"
#include "formula_flow.h"

namespace {

QFont PanelFont() {
  QFont font = LabelFont();
  font.setPixelSize(24);
  return font;
}

FormulaBox Lay(const Formula& formula, FormulaForm form = FormulaForm::Symbols) {
  return LayOutFormula(formula, form, PanelFont(), ",");
}

const FormulaRun& RunOf(const FormulaBox& box, const QString& text) {
  const auto found = std::find_if(box.runs.begin(), box.runs.end(),
                                  [&text](const FormulaRun& run) { return run.text == text; });
  EXPECT_NE(found, box.runs.end()) << text.toStdString();
  return *found;
}

// Every run and stroke lies inside the box's extent, whatever the formula.
TEST(FormulaLayout, EverythingStaysInsideItsBox) {
  const Formula x = Sym("x");
  const Formula cases[] = {
      Sym("U", "c1"),
      x / Sym("R", "1"),
      Sqrt(Pow(x / Num(15, "МГц"), Num(2)) + Num(1)),
      (x / Sym("a") + Sym("b") / Sym("c")) * Sym("R"),
      Rule({x, Relation(x, ">", Sym("E")), -x, Relation(x, "≤", Sym("E"))}, -1),
      Fn("sin", Implicit({Num(2), Sym("π"), Sym("F"), Sym("t")})),
      Num(1.5e-9, "А"),
      Abs(Sym("U", "c") / Sym("R")),
  };
  for (const Formula& formula : cases) {
    const FormulaBox box = Lay(formula);
    const QRectF bounds = box.Bounds().adjusted(-1, -1, 1, 1);
    for (const FormulaRun& run : box.runs) {
      const QFontMetricsF metrics(run.font);
      EXPECT_GE(run.origin.x(), bounds.left()) << run.text.toStdString();
      EXPECT_LE(run.origin.x() + metrics.horizontalAdvance(run.text), bounds.right() + 1)
          << run.text.toStdString();
      EXPECT_GE(run.origin.y() - metrics.capHeight(), bounds.top()) << run.text.toStdString();
      EXPECT_LE(run.origin.y(), bounds.bottom()) << run.text.toStdString();
    }
    EXPECT_TRUE(bounds.contains(box.strokes.boundingRect()) || box.strokes.isEmpty());
    for (const QLineF& rule : box.rules) {
      EXPECT_TRUE(bounds.contains(rule.p1()) && bounds.contains(rule.p2()));
    }
  }
}

TEST(FormulaLayout, AFractionSetsItsNumeratorOverABarAndItsDenominatorUnder) {
  const FormulaBox box = Lay(Sym("A") / (Sym("U", "c1") + Sym("U", "c2")));
  ASSERT_EQ(box.rules.size(), 1u);
  const QLineF bar = box.rules[0];
  EXPECT_EQ(bar.y1(), bar.y2());
  EXPECT_LT(bar.y1(), 0) << "the bar stands on the math axis, above the baseline";
  const FormulaRun& over = RunOf(box, "A");
  const FormulaRun& under = RunOf(box, "U");
  EXPECT_LT(over.origin.y(), bar.y1());
  EXPECT_GT(under.origin.y() - QFontMetricsF(under.font).capHeight(), bar.y1());
  // The bar spans the wider denominator; the narrow numerator is centred over it.
  const qreal numeratorCentre =
      over.origin.x() + QFontMetricsF(over.font).horizontalAdvance("A") / 2;
  EXPECT_NEAR(numeratorCentre, (bar.x1() + bar.x2()) / 2, 2);
  EXPECT_GT(bar.length(), QFontMetricsF(under.font).horizontalAdvance("U") * 2);
}

TEST(FormulaLayout, ScriptsAreSmallerAndOffTheBaseline) {
  struct Case {
    Formula formula;
    QString base;
    QString script;
    bool raised;
  };
  const Case cases[] = {
      {Sym("U", "вых"), "U", QString::fromUtf8("вых"), false},
      {Pow(Sym("f"), Num(2)), "f", "2", true},
      {Num(1.5e-9), QString::fromUtf8("1,5"), QString::fromUtf8("\u22129"), true},
  };
  for (const Case& c : cases) {
    const FormulaBox box = Lay(c.formula);
    const FormulaRun& base = RunOf(box, c.base);
    const FormulaRun& script = RunOf(box, c.script);
    EXPECT_LT(script.font.pixelSize(), base.font.pixelSize()) << c.script.toStdString();
    EXPECT_GT(script.origin.x(), base.origin.x());
    if (c.raised) {
      EXPECT_LT(script.origin.y(), base.origin.y()) << c.script.toStdString();
    } else {
      EXPECT_GT(script.origin.y(), base.origin.y()) << c.script.toStdString();
    }
  }
}

TEST(FormulaLayout, QuantitiesAreItalicAndNumbersUnitsAndFunctionsUpright) {
  const FormulaBox box =
      Lay(Fn("sin", Implicit({Num(2), Sym("π"), Sym("F"), Num(1, "кГц")})), FormulaForm::Symbols);
  EXPECT_TRUE(RunOf(box, "F").font.italic());
  EXPECT_FALSE(RunOf(box, "sin").font.italic());
  EXPECT_FALSE(RunOf(box, "2").font.italic());
  EXPECT_FALSE(RunOf(box, QString::fromUtf8("π")).font.italic());
  EXPECT_FALSE(RunOf(box, QString::fromUtf8("кГц")).font.italic());
}

TEST(FormulaLayout, ARootCoversItsRadicandAndGrowsWithIt) {
  const FormulaBox low = Lay(Sqrt(Sym("x")));
  const FormulaBox tall = Lay(Sqrt(Sym("x") / Sym("y")));
  for (const FormulaBox* box : {&low, &tall}) {
    const QRectF sign = box->strokes.boundingRect();
    const FormulaRun& x = RunOf(*box, "x");
    const qreal xRight = x.origin.x() + QFontMetricsF(x.font).horizontalAdvance("x");
    EXPECT_LT(sign.top(), x.origin.y() - QFontMetricsF(x.font).capHeight());
    EXPECT_GE(sign.right(), xRight);
    EXPECT_LT(sign.left(), x.origin.x());
  }
  EXPECT_GT(tall.strokes.boundingRect().height(), low.strokes.boundingRect().height() * 1.5);
}

TEST(FormulaLayout, ValuesTakeTheSymbolsPlacesAndKeepTheirLinks) {
  const Formula Uc1 = Valued(Sym("U", "c1", "MaskEdit20"), 10, "мВ");
  const Formula R1 = Valued(Sym("R", "1", "MaskEdit18"), 1, "кОм");
  const FormulaBox symbols = Lay(Uc1 / R1);
  const FormulaBox values = Lay(Uc1 / R1, FormulaForm::Values);
  RunOf(values, "10");
  ASSERT_EQ(symbols.links.size(), 2u);
  ASSERT_EQ(values.links.size(), 2u);
  EXPECT_EQ(symbols.links[0].source, "MaskEdit20");
  EXPECT_EQ(values.links[1].source, "MaskEdit18");
  EXPECT_LT(values.links[0].area.bottom(), values.links[1].area.top());
}

TEST(FormulaLayout, ALineSplitsBeforeEachEqualsSign) {
  const Formula A = Valued(Sym("A"), 100, "мВ");
  FormulaLine line{Sym("G"), A / Valued(Sym("U", "c1"), 10, "мВ"), FormulaResult{10, ""}};
  EXPECT_EQ(LayOutFormulaLine(line, PanelFont(), ",").size(), 3u);
  line.result.reset();
  EXPECT_EQ(LayOutFormulaLine(line, PanelFont(), ",").size(), 2u);
  const FormulaLine symbolsOnly{Sym("G"), Sym("A") / Sym("U", "c1"), std::nullopt};
  EXPECT_EQ(LayOutFormulaLine(symbolsOnly, PanelFont(), ",").size(), 1u);
}

// A view keeps a part's picture by its kind and text, so each text is the part as shown, in the
// session's decimal point.
TEST(FormulaLayout, EachPartOfALineIsNamedByItsTextInTheSessionsPoint) {
  const Formula A = Valued(Sym("A"), 2.5, "мВ");
  const FormulaLine line{Sym("G"), A / Valued(Sym("U", "c1"), 10, "мВ"), FormulaResult{0.25, ""}};
  const struct {
    const char* point;
    std::vector<std::string> texts;
  } cases[] = {
      {".", {"G = A/Uc1", "= 2.5/10", "= 0.25"}},
      {",", {"G = A/Uc1", "= 2,5/10", "= 0,25"}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> texts;
    std::vector<FormulaPart> kinds;
    for (const FormulaPartText& part : FormulaLineParts(line, c.point)) {
      texts.push_back(part.text);
      kinds.push_back(part.part);
    }
    EXPECT_EQ(texts, c.texts) << c.point;
    EXPECT_EQ(kinds, (std::vector<FormulaPart>{FormulaPart::Symbols, FormulaPart::Values,
                                               FormulaPart::Result}));
  }
}

FormulaBox Wide(qreal width, qreal ascent, qreal descent) {
  FormulaBox box;
  box.width = width;
  box.ascent = ascent;
  box.descent = descent;
  return box;
}

TEST(FormulaFlow, PartsWrapOntoIndentedRowsOnlyWhereTheyDoNotFit) {
  struct Case {
    qreal width;
    std::vector<QPointF> origins;
    QSizeF size;
  };
  const std::vector<FormulaBox> parts = {Wide(100, 10, 5), Wide(60, 20, 4), Wide(50, 8, 2)};
  const Case cases[] = {
      {1000, {{0, 20}, {100, 20}, {160, 20}}, {210, 25}},
      {180, {{0, 20}, {100, 20}, {30, 35}}, {160, 37}},
      {150, {{0, 10}, {30, 37}, {90, 37}}, {140, 41}},
      {120, {{0, 10}, {30, 37}, {30, 51}}, {100, 53}},
      {10, {{0, 10}, {30, 37}, {30, 51}}, {100, 53}},
  };
  for (const Case& c : cases) {
    const FormulaFlow flow = FlowFormulaParts(parts, c.width, 30, 2);
    EXPECT_EQ(flow.origins, c.origins) << c.width;
    EXPECT_EQ(flow.size, c.size) << c.width;
  }
  // One row: what does not fit beside the first part is left out.
  const FormulaFlow strip = FlowFormulaParts(parts, 180, 30, 2, 1);
  EXPECT_EQ(strip.origins, (std::vector<QPointF>{{0, 20}, {100, 20}}));
  EXPECT_EQ(strip.size, QSizeF(160, 25));
  EXPECT_EQ(FlowFormulaParts(parts, 10, 30, 2, 1).origins, (std::vector<QPointF>{{0, 10}}));
}

}  // namespace
