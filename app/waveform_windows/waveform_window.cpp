#include "waveform_window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>

#include "chart.h"
#include "fonts.h"
#include "window_builder.h"

// The 32-pixel strip of Form2 cuts off the button's top 8 pixels and its bottom one.
const WaveformWindowDescription kAmWaveformWindow = {
    "Form2", "Амплитудный модулятор", 235, 85, 32, 232, -8};
const WaveformWindowDescription kBalancedWaveformWindow = {
    "Form3", "Балансный модулятор", 192, 107, 41, 228, 0};

namespace {

constexpr int kDesignedWidth = 536;
constexpr int kDesignedHeight = 348;
constexpr int kButtonWidth = 81;
constexpr int kButtonHeight = 41;

using Controls = WaveformWindow::Controls;

constexpr SeriesDescription kSeries[] = {
    {"Series1",
     "Uвых(t)",
     {.kind = SeriesKind::FastLine, .color = 0xFF0000},
     Bind(&Controls::curve)},
    {"Series2", kHelperSeries, {.kind = SeriesKind::Point, .color = 0x00FF00}},
};

// The Latin "mkC" is the window's own; the page charts write "мкс".
constexpr ChartDescription kCharts[] = {
    {"Chart17",
     0,
     0,
     kDesignedWidth,
     kDesignedHeight,
     "t, mkC",
     "Uвых, В",
     kSeries,
     {.marginTopPercent = 5, .bevel = false},
     Bind(&Controls::chart)},
};

QFrame* RaisedPanel(QWidget* parent, const char* name) {
  auto* panel = new QFrame(parent);
  panel->setObjectName(name);
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel->setLineWidth(1);
  return panel;
}

}  // namespace

WaveformWindow::WaveformWindow(const WaveformWindowDescription& description)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      description_(description) {
  setObjectName(description.name);
  setWindowTitle(QString::fromUtf8(description.caption));
  setFont(DefaultFont());

  chartPanel_ = RaisedPanel(this, "Panel1");
  buttonStrip_ = RaisedPanel(this, "Panel2");
  registry_.Add("Panel1", chartPanel_);
  registry_.Add("Panel2", buttonStrip_);
  BuildPage({.sheet = description.name, .charts = kCharts}, chartPanel_, registry_, &controls_);
  const ButtonDescription buttons[] = {
      {"BitBtn1", description.buttonLeft, description.buttonTop, kButtonWidth, kButtonHeight,
       "Закрыть", 0, Bind(&Controls::closeButton)},
  };
  BuildPage({.sheet = description.name, .buttons = buttons}, buttonStrip_, registry_, &controls_);

  static constexpr EventWiring<WaveformWindow> kWiring[] = {
      {"BitBtn1", &WaveformWindow::OnCloseClicked},
  };
  AttachHandlers<WaveformWindow>(this, registry_, kWiring);
  setGeometry(description.left, description.top, kDesignedWidth, kDesignedHeight);
}

void WaveformWindow::ShowOverWorkArea() {
  if (QWidget* active = QApplication::activeWindow(); active && active != this)
    openedFrom_ = active;
  setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
  show();
  raise();
  activateWindow();
}

void WaveformWindow::OnCloseClicked() {
  hide();
  if (openedFrom_) {
    openedFrom_->raise();
    openedFrom_->activateWindow();
  }
}

void WaveformWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    OnCloseClicked();
    return;
  }
  QWidget::keyPressEvent(event);
}

// The chart panel fills the window above the strip; the button, anchored to the top only, keeps
// its centre at the same fraction of the strip's width as designed.
void WaveformWindow::resizeEvent(QResizeEvent*) {
  const int stripTop = height() - description_.stripHeight;
  chartPanel_->setGeometry(0, 0, width(), stripTop);
  buttonStrip_->setGeometry(0, stripTop, width(), description_.stripHeight);
  controls_.chart->setGeometry(chartPanel_->contentsRect());
  const int designedCentre = description_.buttonLeft + kButtonWidth / 2;
  const int centre = (designedCentre * width() + kDesignedWidth / 2) / kDesignedWidth;
  controls_.closeButton->move(centre - kButtonWidth / 2, description_.buttonTop);
}
