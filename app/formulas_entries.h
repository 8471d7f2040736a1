#pragma once

class FormulasWindow;
class QWidget;

// The ways to the «Формулы» window from a window of the program: F2 and the «Формулы» entry of
// every chart's menu; the page menu offers it too.
void OfferFormulas(QWidget& window, FormulasWindow& formulas);
