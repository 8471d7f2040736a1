#pragma once

#include <QFrame>
#include <QPointer>
#include <QWidget>

#include "control_registry.h"
#include "formula.h"
#include "waveform_window_contents.h"

class BitBtn;
class Chart;
class FormulaLineView;

// A borderless, stay-on-top window showing one enlarged output waveform of a modulator: the chart
// over the whole window above a bottom strip with the "Закрыть" button. Shown while the model's
// window is open.
class WaveformWindow : public QWidget {
  Q_OBJECT

 public:
  explicit WaveformWindow(WaveformWindowContents& contents);

  WaveformWindowContents& Contents() const { return contents_; }
  ControlRegistry& Registry() { return registry_; }
  Series* Curve() const { return &contents_.Curve(); }
  // The formula of the enlarged curve, in the strip beside the button; none for an empty panel.
  void ShowFormula(const FormulaPanel& panel, const std::string& decimalPoint);
  FormulaLineView* Formula() const { return formula_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  // Escape closes the window as its button does.
  void keyPressEvent(QKeyEvent* event) override;
  // Activated, it is the window in front, over which a fault's box comes up.
  void changeEvent(QEvent* event) override;

 private:
  // Stretches the window over the desktop's work area (the screen less its panels), shows it and
  // brings it to the front with the focus, also when a fault follows; closing it gives the front
  // and the focus back to the window that had them.
  void ShowModel();
  // The formula in the strip left of the button, its text as large as the strip lets it be.
  void PlaceFormula();

  WaveformWindowContents& contents_;
  ControlRegistry registry_;
  QFrame* chartPanel_;
  QFrame* buttonStrip_;
  Chart* chart_;
  BitBtn* closeButton_;
  FormulaLineView* formula_;
  QPointer<QWidget> openedFrom_;
};
