#include "formula_layout.h"

#include <QFontMetricsF>
#include <QHash>
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <tuple>

#include "formula_number.h"
#include "formula_precedence.h"

void FormulaBox::Append(FormulaBox part, qreal rise) {
  const qreal partAscent = part.ascent;
  const qreal partDescent = part.descent;
  const qreal partWidth = part.width;
  Place(std::move(part), {width, rise});
  width += partWidth;
  ascent = std::max(ascent, partAscent - rise);
  descent = std::max(descent, partDescent + rise);
}

void FormulaBox::Place(FormulaBox part, QPointF offset) {
  for (FormulaRun& run : part.runs) {
    run.origin += offset;
    runs.push_back(std::move(run));
  }
  for (const QLineF& rule : part.rules) rules.push_back(rule.translated(offset));
  if (!part.strokes.isEmpty()) {
    part.strokes.translate(offset);
    strokes.addPath(part.strokes);
  }
  for (FormulaLink& link : part.links) {
    link.area.translate(offset);
    links.push_back(std::move(link));
  }
}

namespace {

constexpr const char* kMinus = "\u2212";
// Sub- and superscripts shrink by this much a level, down to the smallest readable size.
constexpr qreal kScriptScale = 0.72;
constexpr qreal kSmallestScale = 0.52;

bool HasLatinLetter(const std::string& text) {
  return std::any_of(text.begin(), text.end(),
                     [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); });
}

QString Utf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A face at one size, measured once: a click lays the same few texts out again, and measuring
// a text shapes it anew each time.
struct Face {
  QFont font;
  qreal capHeight = 0;
  qreal descent = 0;
  qreal xHeight = 0;
  QHash<QString, qreal> advances{};

  qreal Advance(const QString& text) {
    // Numbers change with every run; the cache forgets them now and then.
    constexpr qsizetype kMostTexts = 4096;
    if (const auto found = advances.constFind(text); found != advances.constEnd()) return *found;
    if (advances.size() > kMostTexts) advances.clear();
    return advances[text] = QFontMetricsF(font).horizontalAdvance(text);
  }
};

Face& FaceOf(const QFont& font) {
  using Key = std::tuple<QString, int, bool, bool>;
  static std::map<Key, std::unique_ptr<Face>> faces;
  auto& face = faces[Key(font.family(), font.pixelSize(), font.italic(), font.bold())];
  if (!face) {
    const QFontMetricsF metrics(font);
    face = std::make_unique<Face>(
        Face{font, metrics.capHeight(), metrics.descent(), metrics.xHeight()});
  }
  return *face;
}

class Layouter {
 public:
  Layouter(FormulaForm form, const QFont& font, std::string_view decimalPoint)
      : form_(form), base_(font), decimalPoint_(decimalPoint) {}

  FormulaBox Lay(const Formula& formula, int level) const {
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
        FormulaBox box = Wrapped(node.operands[0], Binding::Sum, level);
        box.Append(Operator(kMinus, level));
        box.Append(Wrapped(node.operands[1], Binding::Product, level));
        return box;
      }
      case FormulaKind::Product:
        return node.implicit ? ImplicitProduct(node, level)
                             : Joined(node, "\u00B7", Binding::Product, level);
      case FormulaKind::Fraction:
        return FractionBox(node, level);
      case FormulaKind::Power:
        return PowerBox(node, level);
      case FormulaKind::Root:
        return RootBox(Lay(node.operands[0], level), level);
      case FormulaKind::Absolute:
        return Bars(Lay(node.operands[0], level), level);
      case FormulaKind::Function: {
        FormulaBox box = Text(Utf8(node.name), level, false);
        box.Append(Space(level, 0.08));
        box.Append(Parenthesised(Lay(node.operands[0], level), level));
        return box;
      }
      case FormulaKind::Call: {
        FormulaBox box = Lay(node.operands[0], level);
        box.Append(Parenthesised(Lay(node.operands[1], level), level));
        return box;
      }
      case FormulaKind::Negation: {
        FormulaBox box = Text(kMinus, level, false);
        box.Append(Wrapped(node.operands[0], Binding::Product, level));
        return box;
      }
      case FormulaKind::Relation: {
        FormulaBox box = Lay(node.operands[0], level);
        box.Append(Operator(Utf8(node.name), level));
        box.Append(Lay(node.operands[1], level));
        return box;
      }
      case FormulaKind::Rule:
        return RuleBox(node, level);
    }
    return {};
  }

  FormulaBox Equals(int level) const { return Operator("=", level); }

 private:
  QFont FontAt(int level, bool italic) const {
    QFont font = base_;
    const qreal scale = std::max(kSmallestScale, std::pow(kScriptScale, level));
    font.setPixelSize(std::max(6, static_cast<int>(std::lround(base_.pixelSize() * scale))));
    font.setItalic(italic);
    return font;
  }

  // A part asks for the same few faces hundreds of times: each is looked up once per layout.
  Face& FaceAt(int level, bool italic) const {
    if (level >= kRememberedLevels) return FaceOf(FontAt(level, italic));
    Face*& face = faces_[static_cast<std::size_t>(level)][italic ? 1 : 0];
    if (!face) face = &FaceOf(FontAt(level, italic));
    return *face;
  }

  qreal Em(int level) const { return FaceAt(level, false).font.pixelSize(); }

  // The height of the fraction bar and the minus sign above the baseline.
  qreal Axis(int level) const { return FaceAt(level, false).xHeight * 0.55; }

  qreal Thickness(int level) const { return LineWidthFor(FaceAt(level, false).font); }

  // Boxes of text are as tall as capitals and as deep as descenders, whatever the letters, so
  // that bars and scripts line up along a line.
  FormulaBox Text(const QString& text, int level, bool italic) const {
    Face& face = FaceAt(level, italic);
    FormulaBox box;
    // Slanted letters lean over their advance on both sides: room keeps them off parentheses.
    const qreal lean = italic ? Em(level) * 0.05 : 0;
    box.width = face.Advance(text) + 2 * lean;
    box.ascent = face.capHeight + Em(level) * 0.08;
    box.descent = face.descent * 0.85;
    box.runs.push_back({QPointF(lean, 0), text, face.font});
    box.lineWidth = Thickness(level);
    return box;
  }

  FormulaBox Space(int level, qreal ems) const {
    FormulaBox box;
    box.width = Em(level) * ems;
    return box;
  }

  FormulaBox Operator(const QString& sign, int level) const {
    const qreal gap = sign == QStringLiteral("\u00B7") ? 0.1 : 0.24;
    FormulaBox box = Space(level, gap);
    box.Append(Text(sign, level, false));
    box.Append(Space(level, gap));
    return box;
  }

  FormulaBox SymbolBox(const FormulaNode& node, int level) const {
    FormulaBox box;
    if (ShowsUnknown(node, form_)) {
      box = Text(QStringLiteral("?"), level, false);
    } else if (ShowsValue(node, form_)) {
      box = NumberBox(*node.value, node.unitShown ? node.unit : std::string(), level);
    } else {
      box = Text(Utf8(node.name), level, HasLatinLetter(node.name));
      if (!node.subscript.empty()) {
        const FormulaBox sub = Text(Utf8(node.subscript), level + 1, false);
        box.Append(sub, Em(level) * 0.24);
      }
    }
    if (!node.source.empty()) box.links.push_back({box.Bounds(), node.source});
    return box;
  }

  FormulaBox NumberBox(double value, const std::string& unit, int level) const {
    const FormulaNumberText number = WriteFormulaNumber(value);
    QString digits = Utf8(DigitsWithPoint(number, decimalPoint_));
    if (number.negative) digits.prepend(kMinus);
    FormulaBox box = Text(digits, level, false);
    if (number.exponent != 0) {
      box.Append(Text(QStringLiteral("\u00B710"), level, false));
      const FormulaBox power =
          Text(QString::number(number.exponent).replace('-', kMinus), level + 1, false);
      box.Append(power, -Em(level) * 0.42);
    }
    if (!unit.empty()) {
      box.Append(Space(level, 0.2));
      box.Append(Text(Utf8(unit), level, false));
    }
    return box;
  }

  bool BeginsWithMinus(const Formula& operand) const {
    const FormulaNode& node = operand.Node();
    if (node.kind == FormulaKind::Negation) return true;
    const bool showsNumber = node.kind == FormulaKind::Number || ShowsValue(node, form_);
    return showsNumber && node.value.value_or(0) < 0;
  }

  FormulaBox Wrapped(const Formula& operand, Binding place, int level) const {
    FormulaBox box = Lay(operand, level);
    return BindingOf(operand.Node(), form_) < place ? Parenthesised(box, level) : box;
  }

  FormulaBox Joined(const FormulaNode& node, const QString& sign, Binding place, int level) const {
    FormulaBox box;
    for (std::size_t i = 0; i < node.operands.size(); ++i) {
      if (i > 0) box.Append(Operator(sign, level));
      const Binding needed = i > 0 && BeginsWithMinus(node.operands[i]) ? Binding::Power : place;
      box.Append(Wrapped(node.operands[i], needed, level));
    }
    return box;
  }

  FormulaBox ImplicitProduct(const FormulaNode& node, int level) const {
    FormulaBox box;
    for (std::size_t i = 0; i < node.operands.size(); ++i) {
      const Formula& factor = node.operands[i];
      if (i > 0 && ImplicitNeedsSign(node.operands[i - 1].Node(), factor.Node(), form_))
        box.Append(Operator(QStringLiteral("\u00B7"), level));
      const Binding needed = i > 0 && BeginsWithMinus(factor) ? Binding::Power : Binding::Product;
      box.Append(Wrapped(factor, needed, level));
    }
    return box;
  }

  // Numerator and denominator centred over and under a bar on the math axis.
  FormulaBox FractionBox(const FormulaNode& node, int level) const {
    const FormulaBox over = Lay(node.operands[0], level);
    const FormulaBox under = Lay(node.operands[1], level);
    const qreal pad = Em(level) * 0.12;
    const qreal gap = Em(level) * 0.12;
    const qreal thickness = Thickness(level);
    const qreal axis = Axis(level);
    FormulaBox box;
    box.width = std::max(over.width, under.width) + 2 * pad;
    const qreal overBaseline = -(axis + thickness / 2 + gap + over.descent);
    const qreal underBaseline = -axis + thickness / 2 + gap + under.ascent;
    box.Place(over, {(box.width - over.width) / 2, overBaseline});
    box.Place(under, {(box.width - under.width) / 2, underBaseline});
    box.rules.push_back(QLineF(pad / 2, -axis, box.width - pad / 2, -axis));
    box.ascent = over.ascent - overBaseline;
    box.descent = underBaseline + under.descent;
    box.lineWidth = thickness;
    return Padded(box, level);
  }

  FormulaBox Padded(const FormulaBox& inner, int level) const {
    FormulaBox box = Space(level, 0.06);
    box.Append(inner);
    box.Append(Space(level, 0.06));
    box.lineWidth = inner.lineWidth;
    return box;
  }

  FormulaBox PowerBox(const FormulaNode& node, int level) const {
    FormulaBox box = Wrapped(node.operands[0], Binding::Atom, level);
    const FormulaBox exponent = Lay(node.operands[1], level + 1);
    const qreal rise = std::max(Em(level) * 0.42, box.ascent - exponent.ascent * 0.55);
    box.Append(Space(level, 0.04));
    box.Append(exponent, -rise);
    return box;
  }

  // The radical sign runs down from a short tick to the radicand's foot and up to the overline,
  // which covers the radicand with a little room.
  FormulaBox RootBox(const FormulaBox& radicand, int level) const {
    const qreal em = Em(level);
    const qreal thickness = Thickness(level);
    const qreal room = em * 0.14;
    const qreal top = -(radicand.ascent + room + thickness);
    const qreal foot = radicand.descent;
    const qreal signWidth = em * 0.55;
    FormulaBox box;
    QPainterPath sign;
    sign.moveTo(0, foot - (foot - top) * 0.42);
    sign.lineTo(signWidth * 0.28, foot - (foot - top) * 0.5);
    sign.lineTo(signWidth * 0.6, foot);
    sign.lineTo(signWidth, top);
    sign.lineTo(signWidth + radicand.width + em * 0.12, top);
    box.strokes.addPath(sign);
    box.Place(radicand, {signWidth + em * 0.06, 0});
    box.width = signWidth + radicand.width + em * 0.18;
    box.ascent = -top + thickness;
    box.descent = foot + thickness;
    box.lineWidth = thickness;
    return box;
  }

  // Upright bars as tall as what they hold.
  FormulaBox Bars(const FormulaBox& inner, int level) const {
    const qreal em = Em(level);
    const qreal top = -std::max(inner.ascent, Text(QStringLiteral("|"), level, false).ascent);
    const qreal bottom = inner.descent + em * 0.04;
    const qreal gap = em * 0.16;
    FormulaBox box;
    box.strokes.moveTo(gap, top);
    box.strokes.lineTo(gap, bottom);
    box.Place(inner, {2 * gap, 0});
    box.width = 2 * gap + inner.width + gap;
    box.strokes.moveTo(box.width, top);
    box.strokes.lineTo(box.width, bottom);
    box.width += gap;
    box.ascent = -top;
    box.descent = bottom;
    box.lineWidth = Thickness(level);
    return box;
  }

  // Glyphs where the contents are as tall as a line of text, drawn strokes where taller.
  FormulaBox Parenthesised(const FormulaBox& inner, int level) const {
    const FormulaBox plain = Text(QStringLiteral("("), level, false);
    // A subscript or a square still fits between the glyphs; a fraction does not.
    const qreal slack = Em(level) * 0.3;
    const bool tall = inner.ascent > plain.ascent + slack || inner.descent > plain.descent + slack;
    FormulaBox box;
    if (!tall) {
      box = plain;
      box.Append(inner);
      box.Append(Text(QStringLiteral(")"), level, false));
      box.lineWidth = inner.lineWidth;
      return box;
    }
    const qreal em = Em(level);
    const qreal top = -inner.ascent - em * 0.06;
    const qreal bottom = inner.descent + em * 0.06;
    const qreal width = em * 0.32;
    const qreal thickness = Thickness(level) * 1.2;
    box.strokes.moveTo(width * 0.8, top);
    box.strokes.quadTo(width * 0.05, (top + bottom) / 2, width * 0.8, bottom);
    box.width = width;
    box.ascent = -top;
    box.descent = bottom;
    box.Place(inner, {width, 0});
    box.width += inner.width;
    const qreal right = box.width;
    box.strokes.moveTo(right + width * 0.2, top);
    box.strokes.quadTo(right + width * 0.95, (top + bottom) / 2, right + width * 0.2, bottom);
    box.width += width;
    box.lineWidth = thickness;
    return box;
  }

  // In symbols, each branch on a row of its own behind a brace; with values, the one that holds.
  FormulaBox RuleBox(const FormulaNode& node, int level) const {
    std::vector<std::pair<FormulaBox, FormulaBox>> branches;
    qreal widestValue = 0;
    for (std::size_t i = 0; i + 1 < node.operands.size(); i += 2) {
      const int branch = static_cast<int>(i / 2);
      if (form_ == FormulaForm::Values && node.branch >= 0 && branch != node.branch) continue;
      FormulaBox condition = Text(QString::fromUtf8("при"), level, false);
      condition.Append(Space(level, 0.3));
      condition.Append(Lay(node.operands[i + 1], level));
      branches.emplace_back(Lay(node.operands[i], level), std::move(condition));
      widestValue = std::max(widestValue, branches.back().first.width);
    }
    // The conditions stand in one column behind the widest value.
    std::vector<FormulaBox> rows;
    for (auto& [value, condition] : branches) {
      const qreal conditionLeft = widestValue + Em(level) * 0.6;
      FormulaBox row;
      row.Place(value, {0, 0});
      row.Place(condition, {conditionLeft, 0});
      row.width = conditionLeft + condition.width;
      row.ascent = std::max(value.ascent, condition.ascent);
      row.descent = std::max(value.descent, condition.descent);
      rows.push_back(std::move(row));
    }
    if (rows.size() == 1) return rows.front();
    const qreal em = Em(level);
    const qreal spacing = em * 0.3;
    qreal height = 0;
    for (const FormulaBox& row : rows) height += row.ascent + row.descent;
    height += spacing * static_cast<qreal>(rows.size() - 1);
    const qreal axis = Axis(level);
    const qreal top = -axis - height / 2;
    const qreal braceWidth = em * 0.45;
    FormulaBox box;
    box.lineWidth = Thickness(level) * 1.2;
    const qreal middle = top + height / 2;
    const qreal bottom = top + height;
    const qreal x = braceWidth * 0.55;
    QPainterPath& brace = box.strokes;
    brace.moveTo(braceWidth * 0.95, top);
    brace.quadTo(x, top, x, top + height * 0.12);
    brace.lineTo(x, middle - height * 0.1);
    brace.quadTo(x, middle, braceWidth * 0.1, middle);
    brace.quadTo(x, middle, x, middle + height * 0.1);
    brace.lineTo(x, bottom - height * 0.12);
    brace.quadTo(x, bottom, braceWidth * 0.95, bottom);
    qreal y = top;
    qreal widest = 0;
    for (const FormulaBox& row : rows) {
      box.Place(row, {braceWidth + em * 0.15, y + row.ascent});
      y += row.ascent + row.descent + spacing;
      widest = std::max(widest, row.width);
    }
    box.width = braceWidth + em * 0.15 + widest;
    box.ascent = -top;
    box.descent = bottom;
    return box;
  }

  static constexpr int kRememberedLevels = 6;

  FormulaForm form_;
  QFont base_;
  std::string_view decimalPoint_;
  mutable std::array<std::array<Face*, 2>, kRememberedLevels> faces_{};
};

}  // namespace

qreal LineWidthFor(const QFont& font) {
  return std::max(1.0, font.pixelSize() / 16.0);
}

FormulaBox LayOutFormula(const Formula& formula, FormulaForm form, const QFont& font,
                         std::string_view decimalPoint) {
  FormulaBox box = Layouter(form, font, decimalPoint).Lay(formula, 0);
  box.lineWidth = LineWidthFor(font);
  return box;
}

std::vector<FormulaPartText> FormulaLineParts(const FormulaLine& line,
                                              std::string_view decimalPoint) {
  std::vector<FormulaPartText> parts;
  if (!line.quantity) return parts;
  // Which parts a line has is decided on the texts with "." (as the layout decides it); with
  // "." as the session's point they are the parts' texts too.
  const bool point = decimalPoint == ".";
  const std::string symbolText = FormulaPlainText(line.expression, FormulaForm::Symbols);
  const std::string valueText = FormulaPlainText(line.expression, FormulaForm::Values);
  const std::string expression =
      point ? symbolText : FormulaPlainText(line.expression, FormulaForm::Symbols, decimalPoint);
  parts.push_back(
      {FormulaPart::Symbols,
       FormulaPlainText(line.quantity, FormulaForm::Symbols, decimalPoint) + " = " + expression});
  if (valueText != symbolText) {
    parts.push_back(
        {FormulaPart::Values,
         "= " + (point ? valueText
                       : FormulaPlainText(line.expression, FormulaForm::Values, decimalPoint))});
  }
  if (line.result && ResultPlainText(*line.result) != valueText)
    parts.push_back({FormulaPart::Result, "= " + ResultPlainText(*line.result, decimalPoint)});
  return parts;
}

FormulaBox LayOutFormulaPart(const FormulaLine& line, FormulaPart part, const QFont& font,
                             std::string_view decimalPoint) {
  const Layouter symbols(FormulaForm::Symbols, font, decimalPoint);
  const Layouter values(FormulaForm::Values, font, decimalPoint);
  FormulaBox box;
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
  box.lineWidth = LineWidthFor(font);
  return box;
}

std::vector<FormulaBox> LayOutFormulaLine(const FormulaLine& line, const QFont& font,
                                          std::string_view decimalPoint) {
  std::vector<FormulaBox> parts;
  for (const FormulaPartText& part : FormulaLineParts(line, decimalPoint))
    parts.push_back(LayOutFormulaPart(line, part.part, font, decimalPoint));
  return parts;
}
