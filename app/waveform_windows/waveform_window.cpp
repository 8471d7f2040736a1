#include "waveform_window.h"

#include <QGuiApplication>
#include <QScreen>

#include "fonts.h"
#include "window_builder.h"

namespace {

constexpr int kDesignedWidth = 536;
constexpr int kDesignedHeight = 348;
constexpr int kButtonWidth = 81;
constexpr int kButtonHeight = 41;

constexpr SeriesDescription kSeries[] = {
    {"Series1", {.kind = SeriesKind::FastLine, .color = 0xFF0000}},
    {"Series2", {.kind = SeriesKind::Point, .color = 0x00FF00}},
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
     {.marginTopPercent = 5, .bevel = false}},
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

  Panel1 = RaisedPanel(this, "Panel1");
  Panel2 = RaisedPanel(this, "Panel2");
  registry_.Add("Panel1", Panel1);
  registry_.Add("Panel2", Panel2);
  BuildPage({.sheet = description.name, .charts = kCharts}, Panel1, registry_);
  const ButtonDescription buttons[] = {
      {"BitBtn1", description.buttonLeft, description.buttonTop, kButtonWidth, kButtonHeight,
       "Закрыть"},
  };
  BuildPage({.sheet = description.name, .buttons = buttons}, Panel2, registry_);
  Chart17 = registry_.Get<QWidget>("Chart17");
  BitBtn1 = registry_.Get<QWidget>("BitBtn1");
  Series1 = registry_.GetSeries("Series1");

  static constexpr EventWiring<WaveformWindow> kWiring[] = {
      {"BitBtn1", "BitBtn1Click", &WaveformWindow::BitBtn1Click},
  };
  AttachHandlers<WaveformWindow>(this, registry_, kWiring);
  setGeometry(description.left, description.top, kDesignedWidth, kDesignedHeight);
}

void WaveformWindow::ShowOverWorkArea() {
  setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
  show();
  raise();
  activateWindow();
}

void WaveformWindow::BitBtn1Click(Arrow) {
  hide();
}

// The chart panel fills the window above the strip; the button, anchored to the top only, keeps
// its centre at the same fraction of the strip's width as designed.
void WaveformWindow::resizeEvent(QResizeEvent*) {
  const int stripTop = height() - description_.stripHeight;
  Panel1->setGeometry(0, 0, width(), stripTop);
  Panel2->setGeometry(0, stripTop, width(), description_.stripHeight);
  Chart17->setGeometry(Panel1->contentsRect());
  const int designedCentre = description_.buttonLeft + kButtonWidth / 2;
  const int centre = (designedCentre * width() + kDesignedWidth / 2) / kDesignedWidth;
  BitBtn1->move(centre - kButtonWidth / 2, description_.buttonTop);
}
