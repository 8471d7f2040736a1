#include "waveform_window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>

#include "chart.h"
#include "fonts.h"
#include "formula_line_view.h"
#include "window_builder.h"
#include "window_in_front.h"

namespace {

QFrame* RaisedPanel(QWidget* parent, const char* name) {
  auto* panel = new QFrame(parent);
  panel->setObjectName(name);
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel->setLineWidth(1);
  return panel;
}

}  // namespace

WaveformWindow::WaveformWindow(WaveformWindowContents& contents)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      contents_(contents),
      registry_(*this, contents.Controls()) {
  const WaveformWindowDescription& description = contents.Description();
  setObjectName(description.name);
  setWindowTitle(QString::fromUtf8(description.caption));
  setFont(DefaultFont());

  chartPanel_ = RaisedPanel(this, "Panel1");
  buttonStrip_ = RaisedPanel(this, "Panel2");
  const ChartDescription charts[] = {contents.Chart().Description()};
  BuildPage({.sheet = description.name, .charts = charts}, chartPanel_, contents.Controls());
  const ButtonDescription buttons[] = {contents.CloseButtonDescription()};
  BuildPage({.sheet = description.name, .buttons = buttons}, buttonStrip_, contents.Controls());
  chart_ = chartPanel_->findChild<Chart*>();
  closeButton_ = buttonStrip_->findChild<BitBtn*>();
  formula_ = new FormulaLineView(buttonStrip_);
  formula_->setObjectName("curveFormula");
  formula_->setFocusPolicy(Qt::NoFocus);
  formula_->SetRows(1);
  formula_->hide();
  contents.AddView([this] { ShowModel(); });
  setGeometry(description.left, description.top, kWaveformWindowWidth, kWaveformWindowHeight);
}

void WaveformWindow::ShowModel() {
  if (contents_.Visible()) {
    if (QWidget* active = QApplication::activeWindow(); active && active != this)
      openedFrom_ = active;
    setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    show();
    BringToFront(*this);
    return;
  }
  hide();
  if (openedFrom_) BringToFront(*openedFrom_);
}

void WaveformWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) NoteInFront(*this);
  QWidget::changeEvent(event);
}

void WaveformWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    // Goes through the model instead of hiding the widget directly, so that Visible() does not
    // stay true for a hidden window.
    contents_.Close();
    return;
  }
  QWidget::keyPressEvent(event);
}

// The chart panel fills the window above the strip; the button, anchored to the top only, keeps
// its centre at the same fraction of the strip's width as designed.
void WaveformWindow::resizeEvent(QResizeEvent*) {
  const WaveformWindowDescription& description = contents_.Description();
  const int stripTop = height() - description.stripHeight;
  chartPanel_->setGeometry(0, 0, width(), stripTop);
  buttonStrip_->setGeometry(0, stripTop, width(), description.stripHeight);
  chart_->setGeometry(chartPanel_->contentsRect());
  const int designedCentre = description.buttonLeft + kCloseButtonWidth / 2;
  const int centre = (designedCentre * width() + kWaveformWindowWidth / 2) / kWaveformWindowWidth;
  closeButton_->move(centre - kCloseButtonWidth / 2, description.buttonTop);
  PlaceFormula();
}

void WaveformWindow::ShowFormula(const FormulaPanel& panel, const std::string& decimalPoint) {
  formula_->setVisible(!panel.lines.empty());
  if (panel.lines.empty()) return;
  formula_->SetLine(panel.lines.front(), decimalPoint);
  PlaceFormula();
}

void WaveformWindow::PlaceFormula() {
  if (formula_->isHidden()) return;
  constexpr int kGap = 8;
  constexpr int kSmallestText = 11;
  const QRect strip = buttonStrip_->contentsRect();
  const int width = closeButton_->x() - kGap - strip.left();
  QFont font = LabelFont();
  while (font.pixelSize() > kSmallestText) {
    formula_->setFont(font);
    if (formula_->heightForWidth(width) <= strip.height() && formula_->sizeHint().width() <= width)
      break;
    font.setPixelSize(font.pixelSize() - 1);
  }
  formula_->setFont(font);
  formula_->setGeometry(strip.left(), strip.top(), width, strip.height());
}
