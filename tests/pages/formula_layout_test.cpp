#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QLineF>
#include <algorithm>

#include "fonts.h"
#include "formula_boxes.h"
#include "formula_painting.h"
#include "formula_sheet_layout.h"
#include "qt_formula_face.h"

// The core's layout measured in the label face as the desktop paints it.
namespace {

constexpr int kPanelSize = 24;

QFont PanelFont() {
  QFont font = LabelFont();
  font.setPixelSize(kPanelSize);
  return font;
}

const QtFormulaFace& PanelFace() {
  static const QtFormulaFace face(PanelFont());
  return face;
}

FormulaBoxes Lay(const Formula& formula, FormulaForm form = FormulaForm::Symbols) {
  return LayOutFormula(formula, form, PanelFace(), kPanelSize, ",");
}

std::vector<FormulaBoxes> LayLine(const FormulaLine& line) {
  return LayOutFormulaParts(line, PanelFace(), kPanelSize, ",");
}

const FormulaTextRun& RunOf(const FormulaBoxes& box, const QString& text) {
  const std::string wanted = text.toStdString();
  const auto found =
      std::find_if(box.runs.begin(), box.runs.end(),
                   [&wanted](const FormulaTextRun& run) { return run.text == wanted; });
  EXPECT_NE(found, box.runs.end()) << wanted;
  return *found;
}

QFontMetricsF MetricsOf(const FormulaTextRun& run) {
  return QFontMetricsF(PanelFace().FontFor(run.size, run.italic));
}

QLineF LineOf(const FormulaRuleLine& rule) {
  return {rule.from.x, rule.from.y, rule.to.x, rule.to.y};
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
    const FormulaBoxes box = Lay(formula);
    const QRectF bounds = BoundsOf(box).adjusted(-1, -1, 1, 1);
    for (const FormulaTextRun& run : box.runs) {
      const QFontMetricsF metrics = MetricsOf(run);
      const QString text = QString::fromStdString(run.text);
      EXPECT_GE(run.origin.x, bounds.left()) << run.text;
      EXPECT_LE(run.origin.x + metrics.horizontalAdvance(text), bounds.right() + 1) << run.text;
      EXPECT_GE(run.origin.y - metrics.capHeight(), bounds.top()) << run.text;
      EXPECT_LE(run.origin.y, bounds.bottom()) << run.text;
    }
    const QPainterPath strokes = StrokePath(box);
    EXPECT_TRUE(bounds.contains(strokes.boundingRect()) || strokes.isEmpty());
    for (const FormulaRuleLine& rule : box.rules) {
      const QLineF line = LineOf(rule);
      EXPECT_TRUE(bounds.contains(line.p1()) && bounds.contains(line.p2()));
    }
  }
}

TEST(FormulaLayout, AFractionSetsItsNumeratorOverABarAndItsDenominatorUnder) {
  const FormulaBoxes box = Lay(Sym("A") / (Sym("U", "c1") + Sym("U", "c2")));
  ASSERT_EQ(box.rules.size(), 1u);
  const QLineF bar = LineOf(box.rules[0]);
  EXPECT_EQ(bar.y1(), bar.y2());
  EXPECT_LT(bar.y1(), 0) << "the bar stands on the math axis, above the baseline";
  const FormulaTextRun& over = RunOf(box, "A");
  const FormulaTextRun& under = RunOf(box, "U");
  EXPECT_LT(over.origin.y, bar.y1());
  EXPECT_GT(under.origin.y - MetricsOf(under).capHeight(), bar.y1());
  // The bar spans the wider denominator; the narrow numerator is centred over it.
  const qreal numeratorCentre = over.origin.x + MetricsOf(over).horizontalAdvance("A") / 2;
  EXPECT_NEAR(numeratorCentre, (bar.x1() + bar.x2()) / 2, 2);
  EXPECT_GT(bar.length(), MetricsOf(under).horizontalAdvance("U") * 2);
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
    const FormulaBoxes box = Lay(c.formula);
    const FormulaTextRun& base = RunOf(box, c.base);
    const FormulaTextRun& script = RunOf(box, c.script);
    EXPECT_LT(script.size, base.size) << c.script.toStdString();
    EXPECT_GT(script.origin.x, base.origin.x);
    if (c.raised) {
      EXPECT_LT(script.origin.y, base.origin.y) << c.script.toStdString();
    } else {
      EXPECT_GT(script.origin.y, base.origin.y) << c.script.toStdString();
    }
  }
}

TEST(FormulaLayout, QuantitiesAreItalicAndNumbersUnitsAndFunctionsUpright) {
  const FormulaBoxes box =
      Lay(Fn("sin", Implicit({Num(2), Sym("π"), Sym("F"), Num(1, "кГц")})), FormulaForm::Symbols);
  EXPECT_TRUE(RunOf(box, "F").italic);
  EXPECT_TRUE(PanelFace().FontFor(RunOf(box, "F").size, true).italic());
  EXPECT_FALSE(RunOf(box, "sin").italic);
  EXPECT_FALSE(RunOf(box, "2").italic);
  EXPECT_FALSE(RunOf(box, QString::fromUtf8("π")).italic);
  EXPECT_FALSE(RunOf(box, QString::fromUtf8("кГц")).italic);
}

TEST(FormulaLayout, ARootCoversItsRadicandAndGrowsWithIt) {
  const FormulaBoxes low = Lay(Sqrt(Sym("x")));
  const FormulaBoxes tall = Lay(Sqrt(Sym("x") / Sym("y")));
  for (const FormulaBoxes* box : {&low, &tall}) {
    const QRectF sign = StrokePath(*box).boundingRect();
    const FormulaTextRun& x = RunOf(*box, "x");
    const qreal xRight = x.origin.x + MetricsOf(x).horizontalAdvance("x");
    EXPECT_LT(sign.top(), x.origin.y - MetricsOf(x).capHeight());
    EXPECT_GE(sign.right(), xRight);
    EXPECT_LT(sign.left(), x.origin.x);
  }
  EXPECT_GT(StrokePath(tall).boundingRect().height(),
            StrokePath(low).boundingRect().height() * 1.5);
}

TEST(FormulaLayout, ValuesTakeTheSymbolsPlacesAndKeepTheirLinks) {
  const Formula Uc1 = Valued(Sym("U", "c1", "MaskEdit20"), 10, "мВ");
  const Formula R1 = Valued(Sym("R", "1", "MaskEdit18"), 1, "кОм");
  const FormulaBoxes symbols = Lay(Uc1 / R1);
  const FormulaBoxes values = Lay(Uc1 / R1, FormulaForm::Values);
  RunOf(values, "10");
  ASSERT_EQ(symbols.links.size(), 2u);
  ASSERT_EQ(values.links.size(), 2u);
  EXPECT_EQ(symbols.links[0].source, "MaskEdit20");
  EXPECT_EQ(values.links[1].source, "MaskEdit18");
  EXPECT_LT(AreaOf(values.links[0]).bottom(), AreaOf(values.links[1]).top());
}

TEST(FormulaLayout, ALineSplitsBeforeEachEqualsSign) {
  const Formula A = Valued(Sym("A"), 100, "мВ");
  FormulaLine line{Sym("G"), A / Valued(Sym("U", "c1"), 10, "мВ"), FormulaResult{10, ""}};
  EXPECT_EQ(LayLine(line).size(), 3u);
  line.result.reset();
  EXPECT_EQ(LayLine(line).size(), 2u);
  const FormulaLine symbolsOnly{Sym("G"), Sym("A") / Sym("U", "c1"), std::nullopt};
  EXPECT_EQ(LayLine(symbolsOnly).size(), 1u);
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

FormulaBoxes Wide(double width, double ascent, double descent) {
  FormulaBoxes box;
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
  const auto origins = [](const FormulaPartsFlow& flow) {
    std::vector<QPointF> points;
    for (const FormulaPoint& origin : flow.origins) points.emplace_back(origin.x, origin.y);
    return points;
  };
  const std::vector<FormulaBoxes> parts = {Wide(100, 10, 5), Wide(60, 20, 4), Wide(50, 8, 2)};
  const Case cases[] = {
      {1000, {{0, 20}, {100, 20}, {160, 20}}, {210, 25}},
      {180, {{0, 20}, {100, 20}, {30, 35}}, {160, 37}},
      {150, {{0, 10}, {30, 37}, {90, 37}}, {140, 41}},
      {120, {{0, 10}, {30, 37}, {30, 51}}, {100, 53}},
      {10, {{0, 10}, {30, 37}, {30, 51}}, {100, 53}},
  };
  for (const Case& c : cases) {
    const FormulaPartsFlow flow = FlowParts(parts, c.width, 30, 2);
    EXPECT_EQ(origins(flow), c.origins) << c.width;
    EXPECT_EQ(QSizeF(flow.width, flow.height), c.size) << c.width;
  }
  // One row: what does not fit beside the first part is left out.
  const FormulaPartsFlow strip = FlowParts(parts, 180, 30, 2, 1);
  EXPECT_EQ(origins(strip), (std::vector<QPointF>{{0, 20}, {100, 20}}));
  EXPECT_EQ(QSizeF(strip.width, strip.height), QSizeF(160, 25));
  EXPECT_EQ(origins(FlowParts(parts, 10, 30, 2, 1)), (std::vector<QPointF>{{0, 10}}));
}

}  // namespace
