#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "formula.h"

class FormulaLineView;
class Lab;
class MainWindow;
class QLabel;
class QVBoxLayout;
class SourceMarks;

// «Формулы»: the current page's formulas with the values of its last run, in a window beside
// the main window that stays on top with it. It follows the page, marks on the page the field or
// chart a quantity comes from, and copies the panel as LaTeX or MathML. Laid out only when shown.
class FormulasWindow : public QWidget {
  Q_OBJECT

 public:
  FormulasWindow(Lab& lab, MainWindow& mainWindow);
  ~FormulasWindow() override;

  // Shows the window beside the main window the first time, where it was after that.
  void Open();
  // F2: opens the window, or closes it when it is open.
  void Toggle();

  std::vector<FormulaLineView*> Lines() const;
  QString Note() const;
  int TextSize() const { return textSize_; }
  // Ctrl+plus and Ctrl+minus, in steps a projector's audience sees; Ctrl+0 goes back.
  void ChangeTextSize(int steps);
  // The widgets on the page now marked as the source of a quantity.
  std::vector<QWidget*> MarkedSources() const;

  // The panel as a report takes it: LaTeX with one line per quantity, or MathML Core.
  QString PanelLatex() const;
  QString PanelMathML() const;
  void CopyLatex() const;
  void CopyMathML() const;
  // The current page with the panel beside it, for a report: to a PNG, SVG or PDF, or printed.
  void SavePageWithFormulas();
  void PrintPageWithFormulas();

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void BuildButtons(QVBoxLayout& layout);
  QString PageStem() const;
  void ScheduleRefresh();
  void Refresh();
  void PlaceBesideMainWindow();
  // Marks the sources on the page, or the symbols of a field focused on it.
  void MarkSources(const std::set<std::string>& sources);
  void MarkSymbolsOf(QWidget* focused);
  void AnnounceResults(const QString& heard);

  Lab& lab_;
  MainWindow& mainWindow_;
  FormulaPanel panel_;
  QLabel* title_;
  QLabel* note_;
  QWidget* linesBox_;
  QVBoxLayout* linesLayout_;
  std::vector<FormulaLineView*> lines_;
  std::unique_ptr<SourceMarks> marks_;
  int textSize_;
  bool placed_ = false;
  bool refreshPending_ = false;
  std::string refreshedPage_;
};
