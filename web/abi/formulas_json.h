#pragma once

#include <string>
#include <string_view>

#include "formula.h"

// A formula panel for the browser: {"note", "lines": [{"symbol", "plain", "mathml", "latex",
// "sources": [names], "curve", "quantities": [{"source", "name"}]}]}, every form written with the
// page's decimal point; a quantity's name is what a screen reader says of it: "Uc1 = 10 мВ".
std::string FormulaPanelJson(const FormulaPanel& panel, std::string_view decimalPoint);

// What the panel says: {"title", "close", "copyLatex", …}, the members of FormulaPanelWords.
std::string FormulaPanelWordsJson();
