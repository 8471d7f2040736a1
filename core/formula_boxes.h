#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "formula.h"
#include "formula_text.h"

// A formula set in two dimensions as a textbook sets it, with no toolkit: runs of text, rules
// (fraction bars) and strokes (tall parentheses, braces, a root's sign), all placed from the
// left end of the baseline with y growing downwards. A shell draws it with its own text calls.

// What the layout needs of the formula face at a text size in pixels: each shell measures with
// the font it draws in, at the sizes it draws.
class FormulaMetrics {
 public:
  virtual ~FormulaMetrics() = default;
  virtual double Advance(std::string_view text, bool italic, double size) const = 0;
  virtual double CapHeight(double size, bool italic) const = 0;
  virtual double XHeight(double size) const = 0;
  virtual double Descent(double size, bool italic) const = 0;
};

struct FormulaPoint {
  double x = 0;
  double y = 0;
};

struct FormulaTextRun {
  FormulaPoint origin;  // the run's baseline start
  std::string text;
  double size = 0;  // pixels
  bool italic = false;
};

struct FormulaRuleLine {
  FormulaPoint from;
  FormulaPoint to;
};

// One step of a stroked path: a move, a line, or a quadratic curve through `control`.
struct FormulaPathStep {
  enum class Kind { Move, Line, Quad } kind = Kind::Move;
  FormulaPoint control;
  FormulaPoint to;
};

// Where a quantity stands in the picture, and the field or series its value comes from.
struct FormulaLinkArea {
  double left = 0;
  double top = 0;
  double width = 0;
  double height = 0;
  std::string source;
};

struct FormulaBoxes {
  double width = 0;
  double ascent = 0;   // above the baseline
  double descent = 0;  // below it
  std::vector<FormulaTextRun> runs;
  std::vector<FormulaRuleLine> rules;
  std::vector<FormulaPathStep> strokes;
  std::vector<FormulaLinkArea> links;
  double lineWidth = 1;  // of rules and strokes

  // The box after this one on the same baseline, moved down by `rise` (negative: up).
  void Append(FormulaBoxes part, double rise = 0);
  // The box placed with its baseline origin at `offset`, without growing this one's extent.
  void Place(FormulaBoxes part, FormulaPoint offset);
};

// Bars and strokes as thick as the face's own strokes, so a projector's large text stays bold.
double FormulaLineWidth(double textSize);

// A formula in symbols or with the last run's values.
FormulaBoxes LayOutFormula(const Formula& formula, FormulaForm form, const FormulaMetrics& metrics,
                           double textSize, std::string_view decimalPoint);

// A panel line as the parts a reader takes in one look, the parts of its plain text:
// "A = (Uc1/R1 + Uc2/R2)·R", then "= (10/1 + 0/1)·10", then "= 100 мВ".
std::vector<FormulaBoxes> LayOutFormulaParts(const FormulaLine& line, const FormulaMetrics& metrics,
                                             double textSize, std::string_view decimalPoint);
// One of them: a view keeps the picture of a part whose text a run left as it was.
FormulaBoxes LayOutFormulaPart(const FormulaLine& line, FormulaPart part,
                               const FormulaMetrics& metrics, double textSize,
                               std::string_view decimalPoint);
