#include "formulas_json.h"

#include "formula_latex.h"
#include "formula_mathml.h"
#include "formula_panel_words.h"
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
    json.Key("quantities").BeginArray();
    for (const FormulaQuantityName& quantity : QuantityNames(line, decimalPoint)) {
      json.BeginObject().Key("source").String(quantity.source);
      json.Key("name").String(quantity.name).EndObject();
    }
    json.EndArray();
    json.EndObject();
  }
  json.EndArray().EndObject();
  return json.Text();
}

std::string FormulaPanelWordsJson() {
  const FormulaPanelWords& words = PanelWords();
  JsonText json;
  json.BeginObject();
  for (const auto& [key, text] : {std::pair{"title", words.title},
                                  {"close", words.close},
                                  {"copyLatex", words.copyLatex},
                                  {"copyMathML", words.copyMathML},
                                  {"latexCopied", words.latexCopied},
                                  {"mathmlCopied", words.mathmlCopied},
                                  {"notCopied", words.notCopied},
                                  {"savePage", words.savePage},
                                  {"print", words.print},
                                  {"printName", words.printName},
                                  {"fileSuffix", words.fileSuffix},
                                  {"noFormulas", words.noFormulas},
                                  {"lines", words.lines},
                                  {"quantityHint", words.quantityHint}})
    json.Key(key).String(text);
  json.EndObject();
  return json.Text();
}
