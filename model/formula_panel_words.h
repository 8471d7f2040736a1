#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "formula.h"

// What the formula panel says, in every shell: its title, buttons, notes and the names a
// screen reader reads.
struct FormulaPanelWords {
  std::string_view title = "Формулы";
  std::string_view close = "Закрыть";
  std::string_view copyLatex = "Копировать как LaTeX";
  std::string_view copyMathML = "Копировать как MathML";
  std::string_view latexCopied = "Формулы скопированы как LaTeX";
  std::string_view mathmlCopied = "Формулы скопированы как MathML";
  std::string_view notCopied = "Не удалось скопировать формулы";
  std::string_view savePage = "Сохранить страницу с формулами…";
  std::string_view print = "Печать…";
  std::string_view printName = "Печать страницы с формулами";
  // After the page's caption in the name of a file with the formulas beside the page.
  std::string_view fileSuffix = " — формулы";
  std::string_view noFormulas = "Для этой страницы формул нет.";
  std::string_view lines = "Строки формул";
  // How a line's quantities are walked, after the line's own name.
  std::string_view quantityHint = "стрелки влево и вправо — величины строки";
};

const FormulaPanelWords& PanelWords();

// A quantity of a line that comes from a field or a curve, named for a screen reader by its
// symbol and, once the routine ran, its value: "Uc1 = 10 мВ".
struct FormulaQuantityName {
  std::string source;
  std::string name;
};

std::vector<FormulaQuantityName> QuantityNames(const FormulaLine& line,
                                               std::string_view decimalPoint);
