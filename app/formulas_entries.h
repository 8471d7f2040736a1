#pragma once

class FormulasWindow;
class QWidget;

// The ways to the «Формулы» window from a window of the program: F2, the «Формулы» entry of
// every chart's menu, and on the main window the pages' own context menu.
void OfferFormulas(QWidget& window, FormulasWindow& formulas);
