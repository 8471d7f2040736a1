#include "formulas_json.h"

#include "formula_latex.h"
#include "formula_mathml.h"
#include "formula_text.h"
#include "json_text.h"

std::string FormulaPanelJson(const FormulaPanel& panel, std::string_view decimalPoint) {
  JsonText json;
  json.BeginObject().Key("note").String(panel.note).Key("lines").BeginArray();
  for (const FormulaLine& line : panel.lines) {
    json.BeginObject();
    json.Key("symbol").String(FormulaPlainText(line.quantity, FormulaForm::Symbols));
    json.Key("plain").String(FormulaLinePlainText(line, decimalPoint));
    json.Key("mathml").String(FormulaLineMathML(line, decimalPoint));
    json.Key("latex").String(FormulaLineLatex(line, decimalPoint));
    json.Key("sources").BeginArray();
    for (const std::string& source : FormulaSources(line)) json.String(source);
    json.EndArray();
    json.Key("curve").String(line.curve);
    json.EndObject();
  }
  json.EndArray().EndObject();
  return json.Text();
}
