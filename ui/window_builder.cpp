#include "window_builder.h"

#include <stdexcept>

#include "chart.h"
#include "chart_cursors.h"
#include "chart_keyboard.h"
#include "chart_menu.h"
#include "chart_readout.h"
#include "control_names.h"

void AttachChartParts(Chart* chart) {
  // Before the readout, whose mouse handling then runs first.
  new ChartCursors(chart);
  new ChartKeyboard(chart, new ChartReadout(chart));
  new ChartMenu(chart);
}

void BuildPage(const PageDescription& description, QWidget* sheet, ControlRegistry& registry,
               BoundControls* bindings) {
  auto bind = [bindings](auto member, auto* control) {
    if (bindings && member) bindings->*member = control;
  };
  auto place = [&](QWidget* control, const char* name, int left, int top, int width, int height) {
    control->setObjectName(name);
    control->setGeometry(left, top, width, height);
    registry.Add(name, control);
  };
  for (const ChartDescription& entry : description.charts) {
    auto* chart = new Chart(sheet, entry);
    place(chart, entry.name, entry.left, entry.top, entry.width, entry.height);
    AttachChartParts(chart);
    bind(entry.bind, chart);
    for (std::size_t i = 0; i < entry.series.size(); ++i) {
      Series* series = chart->AllSeries()[i].get();
      registry.AddSeries(QString::fromStdString(series->Name()), series, chart);
      bind(entry.series[i].bind, series);
    }
  }
  for (const ImageDescription& entry : description.images) {
    place(new Image(sheet, entry.resource), entry.name, entry.left, entry.top, entry.width,
          entry.height);
  }
  for (const LabelDescription& entry : description.labels) {
    auto* label = new Label(sheet, QString::fromUtf8(entry.caption));
    place(label, entry.name, entry.left, entry.top, label->width(), label->height());
  }
  for (const FieldDescription& entry : description.fields) {
    auto* field = new MaskEdit(sheet);
    field->setText(QString::fromUtf8(entry.text));
    field->setReadOnly(!entry.editable);
    place(field, entry.name, entry.left, entry.top, entry.width, entry.height);
    bind(entry.bind, field);
  }
  for (const SpinnerDescription& entry : description.spinners) {
    MaskEdit* associate = entry.associate ? registry.Get<MaskEdit>(entry.associate) : nullptr;
    const SpinnerSettings settings{entry.min, entry.max, entry.increment, entry.position};
    place(new UpDown(sheet, settings, associate), entry.name, entry.left, entry.top, entry.width,
          entry.height);
  }
  for (const ButtonDescription& entry : description.buttons) {
    auto* button = new BitBtn(sheet, QString::fromUtf8(entry.caption));
    if (entry.fontPixels > 0) {
      QFont font = button->font();
      font.setPixelSize(entry.fontPixels);
      button->setFont(font);
    }
    place(button, entry.name, entry.left, entry.top, entry.width, entry.height);
    bind(entry.bind, button);
  }
  QWidget* previous = nullptr;
  for (const char* name : description.tabOrder) {
    QWidget* control = registry.Get<QWidget>(name);
    if (previous) QWidget::setTabOrder(previous, control);
    previous = control;
  }
  NameControls(description, registry);
}

void AttachHandler(const ControlRegistry& registry, const char* control,
                   std::function<void(Arrow)> handler) {
  QWidget* widget = registry.Find(control);
  if (auto* spinner = dynamic_cast<UpDown*>(widget)) {
    spinner->SetOnClick(std::move(handler));
  } else if (auto* field = dynamic_cast<MaskEdit*>(widget)) {
    field->SetOnChange([handler = std::move(handler)] { handler(Arrow::Up); });
  } else if (auto* button = dynamic_cast<BitBtn*>(widget)) {
    button->SetOnClick([handler = std::move(handler)] { handler(Arrow::Up); });
  } else if (auto* chart = dynamic_cast<Chart*>(widget)) {
    chart->SetOnDblClick([handler = std::move(handler)] { handler(Arrow::Up); });
  } else {
    throw std::logic_error(std::string("no control to wire: ") + control);
  }
}
