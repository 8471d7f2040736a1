#include "formula_boxes.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "formula_number.h"
#include "formula_precedence.h"
#include "formula_text.h"

void FormulaBoxes::Append(FormulaBoxes part, double rise) {
  const double partAscent = part.ascent;
  const double partDescent = part.descent;
  const double partWidth = part.width;
  Place(std::move(part), {width, rise});
  width += partWidth;
  ascent = std::max(ascent, partAscent - rise);
  descent = std::max(descent, partDescent + rise);
}

void FormulaBoxes::Place(FormulaBoxes part, FormulaPoint offset) {
  const auto moved = [offset](FormulaPoint point) {
    return FormulaPoint{point.x + offset.x, point.y + offset.y};
  };
  for (FormulaTextRun& run : part.runs) run.origin = moved(run.origin);
  for (FormulaRuleLine& rule : part.rules) rule = {moved(rule.from), moved(rule.to)};
  for (FormulaPathStep& step : part.strokes)
    step = {step.kind, moved(step.control), moved(step.to)};
  for (FormulaLinkArea& link : part.links) {
    link.left += offset.x;
    link.top += offset.y;
  }
  // A part's first pieces take this box's storage whole: most boxes are placed into empty ones.
  const auto take = [](auto& into, auto& from) {
    if (into.empty()) {
      into.swap(from);
    } else {
      into.insert(into.end(), std::make_move_iterator(from.begin()),
                  std::make_move_iterator(from.end()));
    }
  };
  take(runs, part.runs);
  take(rules, part.rules);
  take(strokes, part.strokes);
  take(links, part.links);
}

double FormulaLineWidth(double textSize) {
  return std::max(1.0, textSize / 16.0);
}

namespace {

constexpr const char* kMinus = "\u2212";
constexpr const char* kDot = "\u00B7";
// Sub- and superscripts shrink by this much a level, down to the smallest readable size.
constexpr double kScriptScale = 0.72;
constexpr double kSmallestScale = 0.52;
constexpr double kSmallestSize = 6;

bool HasLatinLetter(const std::string& text) {
  return std::any_of(text.begin(), text.end(),
                     [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); });
}

std::string WithMinusSign(std::string text) {
  for (std::size_t at = text.find('-'); at != std::string::npos; at = text.find('-', at))
    text.replace(at, 1, kMinus);
  return text;
}

class Layouter {
 public:
  Layouter(FormulaForm form, const FormulaMetrics& metrics, double textSize,
           std::string_view decimalPoint)
      : form_(form), metrics_(metrics), size_(textSize), decimalPoint_(decimalPoint) {}

  FormulaBoxes Lay(const Formula& formula, int level) const {
    if (!formula) return {};
    const FormulaNode& node = formula.Node();
    switch (node.kind) {
      case FormulaKind::Symbol:
        return SymbolBox(node, level);
      case FormulaKind::Number:
        return NumberBox(node.value.value_or(0), node.unit, level);
      case FormulaKind::Sum:
        return Joined(node, "+", Binding::Sum, level);
      case FormulaKind::Difference: {
        FormulaBoxes box = Wrapped(node.operands[0], Binding::Sum, level);
        box.Append(Operator(kMinus, level));
        box.Append(Wrapped(node.operands[1], Binding::Product, level));
        return box;
      }
      case FormulaKind::Product:
        return node.implicit ? ImplicitProduct(node, level)
                             : Joined(node, kDot, Binding::Product, level);
      case FormulaKind::Fraction:
        return FractionBox(node, level);
      case FormulaKind::Power:
        return PowerBox(node, level);
      case FormulaKind::Root:
        return RootBox(Lay(node.operands[0], level), level);
      case FormulaKind::Absolute:
        return Bars(Lay(node.operands[0], level), level);
      case FormulaKind::Function: {
        FormulaBoxes box = Text(node.name, level, false);
        box.Append(Space(level, 0.08));
        box.Append(Parenthesised(Lay(node.operands[0], level), level));
        return box;
      }
      case FormulaKind::Call: {
        FormulaBoxes box = Lay(node.operands[0], level);
        box.Append(Parenthesised(Lay(node.operands[1], level), level));
        return box;
      }
      case FormulaKind::Negation: {
        FormulaBoxes box = Text(kMinus, level, false);
        box.Append(Wrapped(node.operands[0], Binding::Product, level));
        return box;
      }
      case FormulaKind::Relation: {
        FormulaBoxes box = Lay(node.operands[0], level);
        box.Append(Operator(node.name, level));
        box.Append(Lay(node.operands[1], level));
        return box;
      }
      case FormulaKind::Rule:
        return RuleBox(node, level);
    }
    return {};
  }

  FormulaBoxes Equals(int level) const { return Operator("=", level); }

 private:
  double SizeAt(int level) const {
    const double scale = std::max(kSmallestScale, std::pow(kScriptScale, level));
    return std::max(kSmallestSize, std::round(size_ * scale));
  }

  double Em(int level) const { return SizeAt(level); }

  // The height of the fraction bar and the minus sign above the baseline.
  double Axis(int level) const { return metrics_.XHeight(SizeAt(level)) * 0.55; }

  double Thickness(int level) const { return FormulaLineWidth(SizeAt(level)); }

  // Boxes of text are as tall as capitals and as deep as descenders, whatever the letters, so
  // that bars and scripts line up along a line.
  FormulaBoxes Text(const std::string& text, int level, bool italic) const {
    const double size = SizeAt(level);
    FormulaBoxes box;
    // Slanted letters lean over their advance on both sides: room keeps them off parentheses.
    const double lean = italic ? Em(level) * 0.05 : 0;
    box.width = metrics_.Advance(text, italic, size) + 2 * lean;
    box.ascent = metrics_.CapHeight(size, italic) + Em(level) * 0.08;
    box.descent = metrics_.Descent(size, italic) * 0.85;
    box.runs.push_back({{lean, 0}, text, size, italic});
    box.lineWidth = Thickness(level);
    return box;
  }

  FormulaBoxes Space(int level, double ems) const {
    FormulaBoxes box;
    box.width = Em(level) * ems;
    return box;
  }

  FormulaBoxes Operator(const std::string& sign, int level) const {
    const double gap = sign == kDot ? 0.1 : 0.24;
    FormulaBoxes box = Space(level, gap);
    box.Append(Text(sign, level, false));
    box.Append(Space(level, gap));
    return box;
  }

  FormulaBoxes SymbolBox(const FormulaNode& node, int level) const {
    FormulaBoxes box;
    if (ShowsUnknown(node, form_)) {
      box = Text("?", level, false);
    } else if (ShowsValue(node, form_)) {
      box = NumberBox(*node.value, node.unitShown ? node.unit : std::string(), level);
    } else {
      box = Text(node.name, level, HasLatinLetter(node.name));
      if (!node.subscript.empty())
        box.Append(Text(node.subscript, level + 1, false), Em(level) * 0.24);
    }
    if (!node.source.empty())
      box.links.push_back({0, -box.ascent, box.width, box.ascent + box.descent, node.source});
    return box;
  }

  FormulaBoxes NumberBox(double value, const std::string& unit, int level) const {
    const FormulaNumberText number = WriteFormulaNumber(value);
    std::string digits = DigitsWithPoint(number, decimalPoint_);
    if (number.negative) digits.insert(0, kMinus);
    FormulaBoxes box = Text(digits, level, false);
    if (number.exponent != 0) {
      box.Append(Text(std::string(kDot) + "10", level, false));
      box.Append(Text(WithMinusSign(std::to_string(number.exponent)), level + 1, false),
                 -Em(level) * 0.42);
    }
    if (!unit.empty()) {
      box.Append(Space(level, 0.2));
      box.Append(Text(unit, level, false));
    }
    return box;
  }

  bool BeginsWithMinus(const Formula& operand) const {
    const FormulaNode& node = operand.Node();
    if (node.kind == FormulaKind::Negation) return true;
    const bool showsNumber = node.kind == FormulaKind::Number || ShowsValue(node, form_);
    return showsNumber && node.value.value_or(0) < 0;
  }

  FormulaBoxes Wrapped(const Formula& operand, Binding place, int level) const {
    FormulaBoxes box = Lay(operand, level);
    return BindingOf(operand.Node(), form_) < place ? Parenthesised(box, level) : box;
  }

  FormulaBoxes Joined(const FormulaNode& node, const std::string& sign, Binding place,
                      int level) const {
    FormulaBoxes box;
    for (std::size_t i = 0; i < node.operands.size(); ++i) {
      if (i > 0) box.Append(Operator(sign, level));
      const Binding needed = i > 0 && BeginsWithMinus(node.operands[i]) ? Binding::Power : place;
      box.Append(Wrapped(node.operands[i], needed, level));
    }
    return box;
  }

  FormulaBoxes ImplicitProduct(const FormulaNode& node, int level) const {
    FormulaBoxes box;
    for (std::size_t i = 0; i < node.operands.size(); ++i) {
      const Formula& factor = node.operands[i];
      if (i > 0 && ImplicitNeedsSign(node.operands[i - 1].Node(), factor.Node(), form_))
        box.Append(Operator(kDot, level));
      const Binding needed = i > 0 && BeginsWithMinus(factor) ? Binding::Power : Binding::Product;
      box.Append(Wrapped(factor, needed, level));
    }
    return box;
  }

  // Numerator and denominator centred over and under a bar on the math axis.
  FormulaBoxes FractionBox(const FormulaNode& node, int level) const {
    const FormulaBoxes over = Lay(node.operands[0], level);
    const FormulaBoxes under = Lay(node.operands[1], level);
    const double pad = Em(level) * 0.12;
    const double gap = Em(level) * 0.12;
    const double thickness = Thickness(level);
    const double axis = Axis(level);
    FormulaBoxes box;
    box.width = std::max(over.width, under.width) + 2 * pad;
    const double overBaseline = -(axis + thickness / 2 + gap + over.descent);
    const double underBaseline = -axis + thickness / 2 + gap + under.ascent;
    const double overAscent = over.ascent;
    const double underDescent = under.descent;
    const double overLeft = (box.width - over.width) / 2;
    const double underLeft = (box.width - under.width) / 2;
    box.Place(over, {overLeft, overBaseline});
    box.Place(under, {underLeft, underBaseline});
    box.rules.push_back({{pad / 2, -axis}, {box.width - pad / 2, -axis}});
    box.ascent = overAscent - overBaseline;
    box.descent = underBaseline + underDescent;
    box.lineWidth = thickness;
    return Padded(std::move(box), level);
  }

  FormulaBoxes Padded(FormulaBoxes inner, int level) const {
    const double lineWidth = inner.lineWidth;
    FormulaBoxes box = Space(level, 0.06);
    box.Append(std::move(inner));
    box.Append(Space(level, 0.06));
    box.lineWidth = lineWidth;
    return box;
  }

  FormulaBoxes PowerBox(const FormulaNode& node, int level) const {
    FormulaBoxes box = Wrapped(node.operands[0], Binding::Atom, level);
    FormulaBoxes exponent = Lay(node.operands[1], level + 1);
    const double rise = std::max(Em(level) * 0.42, box.ascent - exponent.ascent * 0.55);
    box.Append(Space(level, 0.04));
    box.Append(std::move(exponent), -rise);
    return box;
  }

  // The radical sign runs down from a short tick to the radicand's foot and up to the overline,
  // which covers the radicand with a little room.
  FormulaBoxes RootBox(FormulaBoxes radicand, int level) const {
    const double em = Em(level);
    const double thickness = Thickness(level);
    const double room = em * 0.14;
    const double top = -(radicand.ascent + room + thickness);
    const double foot = radicand.descent;
    const double signWidth = em * 0.55;
    const double radicandWidth = radicand.width;
    const double span = foot - top;
    FormulaBoxes box;
    box.strokes = {{FormulaPathStep::Kind::Move, {}, {0, foot - span * 0.42}},
                   {FormulaPathStep::Kind::Line, {}, {signWidth * 0.28, foot - span * 0.5}},
                   {FormulaPathStep::Kind::Line, {}, {signWidth * 0.6, foot}},
                   {FormulaPathStep::Kind::Line, {}, {signWidth, top}},
                   {FormulaPathStep::Kind::Line, {}, {signWidth + radicandWidth + em * 0.12, top}}};
    box.Place(std::move(radicand), {signWidth + em * 0.06, 0});
    box.width = signWidth + radicandWidth + em * 0.18;
    box.ascent = -top + thickness;
    box.descent = foot + thickness;
    box.lineWidth = thickness;
    return box;
  }

  // Upright bars as tall as what they hold.
  FormulaBoxes Bars(FormulaBoxes inner, int level) const {
    const double em = Em(level);
    const double top = -std::max(inner.ascent, Text("|", level, false).ascent);
    const double bottom = inner.descent + em * 0.04;
    const double gap = em * 0.16;
    const double innerWidth = inner.width;
    FormulaBoxes box;
    box.strokes.push_back({FormulaPathStep::Kind::Move, {}, {gap, top}});
    box.strokes.push_back({FormulaPathStep::Kind::Line, {}, {gap, bottom}});
    box.Place(std::move(inner), {2 * gap, 0});
    box.width = 2 * gap + innerWidth + gap;
    box.strokes.push_back({FormulaPathStep::Kind::Move, {}, {box.width, top}});
    box.strokes.push_back({FormulaPathStep::Kind::Line, {}, {box.width, bottom}});
    box.width += gap;
    box.ascent = -top;
    box.descent = bottom;
    box.lineWidth = Thickness(level);
    return box;
  }

  // Glyphs where the contents are as tall as a line of text, drawn strokes where taller.
  FormulaBoxes Parenthesised(FormulaBoxes inner, int level) const {
    FormulaBoxes plain = Text("(", level, false);
    // A subscript or a square still fits between the glyphs; a fraction does not.
    const double slack = Em(level) * 0.3;
    const bool tall = inner.ascent > plain.ascent + slack || inner.descent > plain.descent + slack;
    if (!tall) {
      const double lineWidth = inner.lineWidth;
      plain.Append(std::move(inner));
      plain.Append(Text(")", level, false));
      plain.lineWidth = lineWidth;
      return plain;
    }
    const double em = Em(level);
    const double top = -inner.ascent - em * 0.06;
    const double bottom = inner.descent + em * 0.06;
    const double middle = (top + bottom) / 2;
    const double width = em * 0.32;
    const double innerWidth = inner.width;
    FormulaBoxes box;
    box.strokes.push_back({FormulaPathStep::Kind::Move, {}, {width * 0.8, top}});
    box.strokes.push_back(
        {FormulaPathStep::Kind::Quad, {width * 0.05, middle}, {width * 0.8, bottom}});
    box.ascent = -top;
    box.descent = bottom;
    box.Place(std::move(inner), {width, 0});
    const double right = width + innerWidth;
    box.strokes.push_back({FormulaPathStep::Kind::Move, {}, {right + width * 0.2, top}});
    box.strokes.push_back({FormulaPathStep::Kind::Quad,
                           {right + width * 0.95, middle},
                           {right + width * 0.2, bottom}});
    box.width = right + width;
    box.lineWidth = Thickness(level) * 1.2;
    return box;
  }

  // In symbols, each branch on a row of its own behind a brace; with values, the one that holds,
  // its condition in parentheses (as the plain text sets it) so that the result after it reads
  // apart, and so every branch where which one holds is kept from the student.
  FormulaBoxes RuleBox(const FormulaNode& node, int level) const {
    const bool holding = form_ == FormulaForm::Values && node.branch >= 0;
    const bool apart = holding || (form_ == FormulaForm::Values && node.concealed);
    std::vector<std::pair<FormulaBoxes, FormulaBoxes>> branches;
    double widestValue = 0;
    for (std::size_t i = 0; i + 1 < node.operands.size(); i += 2) {
      const int branch = static_cast<int>(i / 2);
      if (holding && branch != node.branch) continue;
      FormulaBoxes condition = Text("при", level, false);
      condition.Append(Space(level, 0.3));
      condition.Append(Lay(node.operands[i + 1], level));
      if (apart) condition = Parenthesised(std::move(condition), level);
      branches.emplace_back(Lay(node.operands[i], level), std::move(condition));
      widestValue = std::max(widestValue, branches.back().first.width);
    }
    // The conditions stand in one column behind the widest value.
    std::vector<FormulaBoxes> rows;
    for (auto& [value, condition] : branches) {
      const double conditionLeft = widestValue + Em(level) * 0.6;
      FormulaBoxes row;
      row.width = conditionLeft + condition.width;
      row.ascent = std::max(value.ascent, condition.ascent);
      row.descent = std::max(value.descent, condition.descent);
      row.Place(std::move(value), {0, 0});
      row.Place(std::move(condition), {conditionLeft, 0});
      rows.push_back(std::move(row));
    }
    if (rows.size() == 1) return rows.front();
    const double em = Em(level);
    const double spacing = em * 0.3;
    double height = 0;
    for (const FormulaBoxes& row : rows) height += row.ascent + row.descent;
    height += spacing * static_cast<double>(rows.size() - 1);
    const double top = -Axis(level) - height / 2;
    const double braceWidth = em * 0.45;
    const double middle = top + height / 2;
    const double bottom = top + height;
    const double x = braceWidth * 0.55;
    using Kind = FormulaPathStep::Kind;
    FormulaBoxes box;
    box.lineWidth = Thickness(level) * 1.2;
    box.strokes = {{Kind::Move, {}, {braceWidth * 0.95, top}},
                   {Kind::Quad, {x, top}, {x, top + height * 0.12}},
                   {Kind::Line, {}, {x, middle - height * 0.1}},
                   {Kind::Quad, {x, middle}, {braceWidth * 0.1, middle}},
                   {Kind::Quad, {x, middle}, {x, middle + height * 0.1}},
                   {Kind::Line, {}, {x, bottom - height * 0.12}},
                   {Kind::Quad, {x, bottom}, {braceWidth * 0.95, bottom}}};
    double y = top;
    double widest = 0;
    for (FormulaBoxes& row : rows) {
      const double rowHeight = row.ascent + row.descent;
      widest = std::max(widest, row.width);
      const double baseline = y + row.ascent;
      box.Place(std::move(row), {braceWidth + em * 0.15, baseline});
      y += rowHeight + spacing;
    }
    box.width = braceWidth + em * 0.15 + widest;
    box.ascent = -top;
    box.descent = bottom;
    return box;
  }

  FormulaForm form_;
  const FormulaMetrics& metrics_;
  double size_;
  std::string_view decimalPoint_;
};

}  // namespace

FormulaBoxes LayOutFormula(const Formula& formula, FormulaForm form, const FormulaMetrics& metrics,
                           double textSize, std::string_view decimalPoint) {
  FormulaBoxes box = Layouter(form, metrics, textSize, decimalPoint).Lay(formula, 0);
  box.lineWidth = FormulaLineWidth(textSize);
  return box;
}

FormulaBoxes LayOutFormulaPart(const FormulaLine& line, FormulaPart part,
                               const FormulaMetrics& metrics, double textSize,
                               std::string_view decimalPoint) {
  const Layouter symbols(FormulaForm::Symbols, metrics, textSize, decimalPoint);
  const Layouter values(FormulaForm::Values, metrics, textSize, decimalPoint);
  FormulaBoxes box;
  switch (part) {
    case FormulaPart::Symbols:
      box = symbols.Lay(line.quantity, 0);
      box.Append(symbols.Equals(0));
      box.Append(symbols.Lay(line.expression, 0));
      break;
    case FormulaPart::Values:
      box = values.Equals(0);
      box.Append(values.Lay(line.expression, 0));
      break;
    case FormulaPart::Result: {
      const FormulaResult shown = ForPeople(line.result.value_or(FormulaResult{}));
      box = values.Equals(0);
      box.Append(line.result && line.result->concealed
                     ? values.Lay(Concealed(Sym("?")), 0)
                     : values.Lay(Num(shown.value, shown.unit), 0));
      break;
    }
  }
  box.lineWidth = FormulaLineWidth(textSize);
  return box;
}

std::vector<FormulaBoxes> LayOutFormulaParts(const FormulaLine& line, const FormulaMetrics& metrics,
                                             double textSize, std::string_view decimalPoint) {
  std::vector<FormulaBoxes> parts;
  if (!line.quantity) return parts;
  for (const FormulaPartText& part : FormulaLineParts(line, decimalPoint))
    parts.push_back(LayOutFormulaPart(line, part.part, metrics, textSize, decimalPoint));
  return parts;
}
