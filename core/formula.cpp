#include "formula.h"

#include <algorithm>

namespace {

Formula Make(FormulaNode node) {
  return Formula(std::make_shared<const FormulaNode>(std::move(node)));
}

Formula Operation(FormulaKind kind, std::vector<Formula> operands) {
  return Make({.kind = kind, .operands = std::move(operands)});
}

// a + b + c stays one sum, so renderers need no parentheses between its terms.
Formula Joined(FormulaKind kind, const Formula& a, const Formula& b) {
  std::vector<Formula> operands;
  if (a.Node().kind == kind && !a.Node().implicit)
    operands = a.Node().operands;
  else
    operands.push_back(a);
  operands.push_back(b);
  return Operation(kind, std::move(operands));
}

void CollectSources(const Formula& formula, std::vector<std::string>& sources) {
  if (!formula) return;
  const FormulaNode& node = formula.Node();
  if (!node.source.empty() &&
      std::find(sources.begin(), sources.end(), node.source) == sources.end())
    sources.push_back(node.source);
  for (const Formula& operand : node.operands) CollectSources(operand, sources);
}

}  // namespace

Formula Sym(std::string name, std::string subscript, std::string source) {
  return Make({.kind = FormulaKind::Symbol,
               .name = std::move(name),
               .subscript = std::move(subscript),
               .source = std::move(source)});
}

Formula Valued(const Formula& symbol, std::optional<double> value, std::string unit,
               bool unitShown) {
  FormulaNode node = symbol.Node();
  node.value = value;
  node.unit = std::move(unit);
  node.unitShown = unitShown;
  return Make(std::move(node));
}

Formula Num(double value, std::string unit) {
  return Make({.kind = FormulaKind::Number, .value = value, .unit = std::move(unit)});
}

Formula Worked(const Formula& symbol) {
  FormulaNode node = symbol.Node();
  node.worked = true;
  return Make(std::move(node));
}

Formula Concealed(const Formula& symbol) {
  FormulaNode node = symbol.Node();
  node.value.reset();
  node.unit.clear();
  node.unitShown = false;
  node.concealed = true;
  return Make(std::move(node));
}

Formula Product(std::vector<Formula> factors) {
  return Operation(FormulaKind::Product, std::move(factors));
}

Formula Implicit(std::vector<Formula> factors) {
  return Make({.kind = FormulaKind::Product, .implicit = true, .operands = std::move(factors)});
}

Formula Pow(const Formula& base, const Formula& exponent) {
  return Operation(FormulaKind::Power, {base, exponent});
}

Formula Sqrt(const Formula& radicand) {
  return Operation(FormulaKind::Root, {radicand});
}

Formula Abs(const Formula& argument) {
  return Operation(FormulaKind::Absolute, {argument});
}

Formula Fn(std::string name, const Formula& argument) {
  return Make({.kind = FormulaKind::Function, .name = std::move(name), .operands = {argument}});
}

Formula Call(const Formula& quantity, const Formula& variable) {
  return Operation(FormulaKind::Call, {quantity, variable});
}

Formula Relation(const Formula& left, std::string sign, const Formula& right) {
  return Make({.kind = FormulaKind::Relation, .name = std::move(sign), .operands = {left, right}});
}

Formula Rule(std::vector<Formula> valuesAndConditions, int holding) {
  return Make(
      {.kind = FormulaKind::Rule, .branch = holding, .operands = std::move(valuesAndConditions)});
}

Formula operator+(const Formula& a, const Formula& b) {
  return Joined(FormulaKind::Sum, a, b);
}

Formula operator-(const Formula& a, const Formula& b) {
  return Operation(FormulaKind::Difference, {a, b});
}

Formula operator*(const Formula& a, const Formula& b) {
  return Joined(FormulaKind::Product, a, b);
}

Formula operator/(const Formula& a, const Formula& b) {
  return Operation(FormulaKind::Fraction, {a, b});
}

Formula operator-(const Formula& a) {
  return Operation(FormulaKind::Negation, {a});
}

bool HasValues(const Formula& formula) {
  const FormulaNode& node = formula.Node();
  if (node.kind == FormulaKind::Symbol) return node.value.has_value() || node.concealed;
  for (const Formula& operand : node.operands)
    if (HasValues(operand)) return true;
  return false;
}

std::vector<std::string> FormulaSources(const FormulaLine& line) {
  std::vector<std::string> sources;
  CollectSources(line.quantity, sources);
  CollectSources(line.expression, sources);
  return sources;
}
