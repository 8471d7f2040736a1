#include "source_marks.h"

#include <QPaintEvent>
#include <QPainter>

namespace {

constexpr int kFrameWidth = 3;

// A coloured frame around a widget, which passes every click to what lies under it.
class SourceFrame : public QWidget {
 public:
  SourceFrame(QWidget& target) : QWidget(target.parentWidget()), target_(&target) {
    setObjectName(kSourceMarkName);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    const int out = kFrameWidth;
    setGeometry(target.geometry().adjusted(-out, -out, out, out));
    show();
    raise();
  }

  QWidget* Target() const { return target_; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    QPen pen(QColor(0xE0, 0x70, 0x00), kFrameWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    const qreal half = kFrameWidth / 2.0;
    painter.drawRect(QRectF(rect()).adjusted(half, half, -half, -half));
  }

 private:
  QPointer<QWidget> target_;
};

}  // namespace

SourceMarks::~SourceMarks() {
  for (const auto& frame : frames_) delete frame.data();
}

QWidget* SourceMarks::TargetOf(const std::string& source) const {
  std::string name = source;
  if (const Plot* chart = controls_.PlotOfSeries(source)) name = chart->Name();
  return window_.findChild<QWidget*>(QString::fromStdString(name));
}

void SourceMarks::Show(const std::set<std::string>& sources) {
  for (const auto& frame : frames_) delete frame.data();
  frames_.clear();
  std::set<QWidget*> targets;
  for (const std::string& source : sources) {
    QWidget* target = TargetOf(source);
    if (target && target->parentWidget() && targets.insert(target).second)
      frames_.emplace_back(new SourceFrame(*target));
  }
}

std::vector<QWidget*> SourceMarks::Marked() const {
  std::vector<QWidget*> marked;
  for (const auto& frame : frames_) {
    if (frame) marked.push_back(static_cast<SourceFrame*>(frame.data())->Target());
  }
  return marked;
}
