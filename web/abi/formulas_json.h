#pragma once

#include <string>
#include <string_view>

#include "formula.h"

// A formula panel for the browser: {"note", "lines": [{"symbol", "plain", "mathml", "latex",
// "sources": [names], "curve"}]}, every form written with the page's decimal point.
std::string FormulaPanelJson(const FormulaPanel& panel, std::string_view decimalPoint);
