#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

// A formula as a textbook sets it: a small immutable tree that every shell renders (MathML,
// LaTeX, plain text, the desktop's painting). A symbol may carry the value of the page's last
// run, so one tree gives both the formula in symbols and the same with the values substituted.

enum class FormulaKind {
  Symbol,  // letters with a subscript (Uc1, fср); with a value once the routine ran
  Number,  // a constant with its unit (15 МГц, 2)
  Sum,     // a + b + …
  Difference,
  Product,   // a·b·…; `implicit` sets it without a sign (2πFt)
  Fraction,  // numerator over denominator
  Power,     // base to an exponent
  Root,      // square root
  Function,  // sin, cos, lg, ln, exp, arcsin of one argument
  Negation,
  Absolute,  // |x|
  Call,      // a quantity as a function of a variable: Uвых(t)
  Relation,  // a > b, a ≥ b: the condition of a rule
  Rule,      // value, condition, value, condition, …; `branch` is the one that holds
};

struct FormulaNode;

// A tree in symbols, or with the values of the last run put in for its symbols.
enum class FormulaForm { Symbols, Values };

// A handle on a shared node, with the arithmetic a page's formulas are written in.
class Formula {
 public:
  Formula() = default;
  explicit Formula(std::shared_ptr<const FormulaNode> node) : node_(std::move(node)) {}

  const FormulaNode& Node() const { return *node_; }
  explicit operator bool() const { return node_ != nullptr; }

 private:
  std::shared_ptr<const FormulaNode> node_;
};

struct FormulaNode {
  FormulaKind kind = FormulaKind::Number;
  std::string name{};       // a symbol's letters, a function's name, a relation's sign
  std::string subscript{};  // a symbol's subscript
  std::string source{};     // the field or series a symbol's value comes from
  std::optional<double> value{};
  std::string unit{};      // a number's unit, or a symbol's value's
  bool unitShown = false;  // a symbol's value is substituted with its unit
  bool implicit = false;   // a product without a multiplication sign
  int branch = -1;         // the holding branch of a rule, -1 when not known
  bool concealed = false;  // a symbol's value, or a rule's branch, kept from the student: «?»
  bool worked = false;     // a symbol's value is worked out by the routine, not its field's own
  std::vector<Formula> operands{};
};

// A quantity named as the page's label names it: Sym("U", "c1", "MaskEdit20").
Formula Sym(std::string name, std::string subscript = {}, std::string source = {});
// The same symbol with the value of the last run; shown with its unit where `unitShown`.
Formula Valued(const Formula& symbol, std::optional<double> value, std::string unit = {},
               bool unitShown = false);
Formula Num(double value, std::string unit = {});
// A working value shown against the field it follows from: Uпосл, the last input the sweep up
// to Uс.до reached.
Formula Worked(const Formula& symbol);
// The symbol with its value kept back: with values it reads «?», without a unit, since a unit
// chosen for the value's size would tell its size.
Formula Concealed(const Formula& symbol);
Formula Product(std::vector<Formula> factors);
Formula Implicit(std::vector<Formula> factors);
Formula Pow(const Formula& base, const Formula& exponent);
Formula Sqrt(const Formula& radicand);
Formula Abs(const Formula& argument);
Formula Fn(std::string name, const Formula& argument);
Formula Call(const Formula& quantity, const Formula& variable);
Formula Relation(const Formula& left, std::string sign, const Formula& right);
// Branches as value, condition pairs; `holding` is the index of the pair that holds, or -1.
Formula Rule(std::vector<Formula> valuesAndConditions, int holding);

Formula operator+(const Formula& a, const Formula& b);
Formula operator-(const Formula& a, const Formula& b);
Formula operator*(const Formula& a, const Formula& b);
Formula operator/(const Formula& a, const Formula& b);
Formula operator-(const Formula& a);

// A result as it is written for people: the value in the page's unit.
struct FormulaResult {
  double value = 0;
  std::string unit{};
  bool concealed = false;  // kept from the student: written «?»
};

// One quantity of a page's panel: its symbol, its formula, and once the routine ran, its result.
struct FormulaLine {
  Formula quantity{};
  Formula expression{};
  std::optional<FormulaResult> result{};
  std::string curve{};  // the series a curve's formula draws; empty for a single quantity
  // The formula for any values, where `expression` takes its shape from them (a rule that shows
  // itself only where it holds); empty when `expression` has one shape.
  Formula general{};
};

// Whether any symbol of the tree carries a value, or a concealed one, so that its form with
// values differs.
bool HasValues(const Formula& formula);

// The fields and series a line's symbols come from, each once, in the order they appear.
std::vector<std::string> FormulaSources(const FormulaLine& line);

// A page's formulas: the lines, and when the last run gave no numbers, why (a refusing check's
// hint, a faulted operation); before the first run both the note and the values are empty.
struct FormulaPanel {
  std::vector<FormulaLine> lines{};
  std::string note{};
};
