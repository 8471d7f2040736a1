#pragma once

#include <QFont>
#include <QLineF>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <string>
#include <string_view>
#include <vector>

#include "formula.h"
#include "formula_text.h"

// A formula set in two dimensions as a textbook sets it, ready to paint: runs of text, rules
// (fraction bars, a root's overline) and strokes (tall parentheses, braces, a root's sign), all
// placed from the left end of the baseline with y growing downwards.
struct FormulaRun {
  QPointF origin;  // the run's baseline start
  QString text;
  QFont font;
};

// Where a quantity stands in the picture, and the field or series its value comes from.
struct FormulaLink {
  QRectF area;
  std::string source;
};

struct FormulaBox {
  qreal width = 0;
  qreal ascent = 0;   // above the baseline
  qreal descent = 0;  // below it
  std::vector<FormulaRun> runs;
  std::vector<QLineF> rules;
  QPainterPath strokes;
  std::vector<FormulaLink> links;
  qreal lineWidth = 1;  // of rules and strokes

  QRectF Bounds() const { return {0, -ascent, width, ascent + descent}; }
  // The box after this one on the same baseline, moved down by `rise` (negative: up).
  void Append(FormulaBox part, qreal rise = 0);
  // The box placed with its baseline origin at `offset`, without growing this one's extent.
  void Place(FormulaBox part, QPointF offset);
};

// Bars and strokes as thick as the font's own strokes, so a projector's large text stays bold.
qreal LineWidthFor(const QFont& font);

// A formula in symbols or with the last run's values, in `font` (the page labels' face).
FormulaBox LayOutFormula(const Formula& formula, FormulaForm form, const QFont& font,
                         std::string_view decimalPoint);

// A panel line as the parts a reader takes in one look: "A = (Uc1/R1 + Uc2/R2)·R", then
// "= (10/1 + 0/1)·10" where the values differ from the symbols, then "= 100 мВ". A narrow view
// starts each later part on a row of its own.
std::vector<FormulaBox> LayOutFormulaLine(const FormulaLine& line, const QFont& font,
                                          std::string_view decimalPoint);

// The same parts one by one, each named by its plain text, which fixes its picture: a view keeps
// the picture of a part whose text a run left as it was.
enum class FormulaPart { Symbols, Values, Result };
struct FormulaPartText {
  FormulaPart part;
  std::string text;
};
std::vector<FormulaPartText> FormulaLineParts(const FormulaLine& line,
                                              std::string_view decimalPoint);
FormulaBox LayOutFormulaPart(const FormulaLine& line, FormulaPart part, const QFont& font,
                             std::string_view decimalPoint);
