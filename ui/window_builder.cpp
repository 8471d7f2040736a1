/*
 * Builds a page's widgets from its description and makes them reachable in two ways: by name
 * through the registry, and through members of a bindings object where the description names one.
 * BuildPage creates the widgets kind by kind, and Placement positions, names and registers each.
 * Series have no widget of their own, so they are registered along with their chart. Spinners and
 * the tab order look controls up in the registry, which fixes the order of the steps.
 * AttachHandler uses the same registry to connect a handler to a control, so it can run only once
 * that control has been added.
 */
#include "window_builder.h"

#include <limits>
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
  // The keyboard part works with the readout, which is therefore constructed first, as its
  // argument.
  new ChartKeyboard(chart, new ChartReadout(chart));
  new ChartMenu(chart);
}

namespace {

// Where a description's controls go: the sheet they are children of, the registry that finds
// them by name, and the page members bound to them (none for a window without a page).
struct Placement {
  QWidget* sheet;
  ControlRegistry& registry;
  BoundControls* bindings;

  // Member is a pointer to a member of BoundControls, and its type must accept the control's
  // pointer. Nothing is stored when the window has no bindings or the entry names no member.
  template <class Member, class Control>
  void Bind(Member member, Control* control) const {
    if (bindings && member) bindings->*member = control;
  }

  void Place(QWidget* control, const char* name, int left, int top, int width, int height) const {
    control->setObjectName(name);
    control->setGeometry(left, top, width, height);
    // From here on the control can be found by name; steps that look it up must come later.
    registry.Add(name, control);
  }
};

void PlaceCharts(const Placement& placement, std::span<const ChartDescription> charts) {
  for (const ChartDescription& entry : charts) {
    auto* chart = new Chart(placement.sheet, entry);
    placement.Place(chart, entry.name, entry.left, entry.top, entry.width, entry.height);
    AttachChartParts(chart);
    placement.Bind(entry.bind, chart);
    // The description's series and the chart's are matched by index, so the chart must hold them
    // in the description's order and have at least as many.
    for (std::size_t i = 0; i < entry.series.size(); ++i) {
      // A plain pointer goes to the registry and the bindings, while the chart's smart pointer
      // keeps its ownership.
      Series* series = chart->AllSeries()[i].get();
      placement.registry.AddSeries(QString::fromStdString(series->Name()), series, chart);
      placement.Bind(entry.series[i].bind, series);
    }
  }
}

void PlaceFields(const Placement& placement, std::span<const FieldDescription> fields) {
  for (const FieldDescription& entry : fields) {
    auto* field = new MaskEdit(placement.sheet);
    field->setText(QString::fromUtf8(entry.text));
    field->setReadOnly(!entry.editable);
    placement.Place(field, entry.name, entry.left, entry.top, entry.width, entry.height);
    placement.Bind(entry.bind, field);
  }
}

// After the fields, which a spinner shows its position in.
void PlaceSpinners(const Placement& placement, std::span<const SpinnerDescription> spinners) {
  for (const SpinnerDescription& entry : spinners) {
    // Looked up through the registry, so the field must already have been placed. An entry without
    // an associate passes null to the spinner.
    MaskEdit* associate =
        entry.associate ? placement.registry.Get<MaskEdit>(entry.associate) : nullptr;
    const SpinnerSettings settings{entry.min, entry.max, entry.increment, entry.position};
    placement.Place(new UpDown(placement.sheet, settings, associate), entry.name, entry.left,
                    entry.top, entry.width, entry.height);
  }
}

void PlaceButtons(const Placement& placement, std::span<const ButtonDescription> buttons) {
  for (const ButtonDescription& entry : buttons) {
    auto* button = new BitBtn(placement.sheet, QString::fromUtf8(entry.caption));
    // A size of zero or less means the button keeps the font it was created with.
    if (entry.fontPixels > 0) {
      QFont font = button->font();
      font.setPixelSize(entry.fontPixels);
      button->setFont(font);
    }
    placement.Place(button, entry.name, entry.left, entry.top, entry.width, entry.height);
    placement.Bind(entry.bind, button);
  }
}

void SetTabOrder(std::span<const char* const> names, const ControlRegistry& registry) {
  QWidget* previous = nullptr;
  for (const char* name : names) {
    QWidget* control = registry.Get<QWidget>(name);
    // The first name has no predecessor and only starts the chain; each later one is linked to the
    // name before it.
    if (previous) QWidget::setTabOrder(previous, control);
    previous = control;
  }
}

// A label's caption keeps one clear pixel from the fields, spinners and buttons on its line: it
// starts that far in where a control ends at (or a pixel over) its left edge, and is set closer
// where the first control to its right would otherwise touch it.
void KeepLabelsClear(QWidget* sheet) {
  const QList<QWidget*> beside = sheet->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  for (Label* label : sheet->findChildren<Label*>(Qt::FindDirectChildrenOnly)) {
    int right = std::numeric_limits<int>::max();
    for (QWidget* control : beside) {
      // The list also holds charts, images and the labels themselves; only these three kinds push
      // a caption aside.
      const bool input = dynamic_cast<MaskEdit*>(control) || dynamic_cast<UpDown*>(control) ||
                         dynamic_cast<BitBtn*>(control);
      const QRect box = control->geometry();
      const bool sameLine =
          box.top() <= label->geometry().bottom() && box.bottom() >= label->geometry().top();
      if (!input || !sameLine) continue;
      if (box.left() > label->x()) right = std::min(right, box.left());
      // A control that stops short of the label, say at column 98 for a label at x 100, already
      // leaves a gap and changes nothing. One ending at column 100 gives an indent of 100 + 2 -
      // 100 = 2, so the caption starts at 102 and 101 stays clear.
      if (box.left() < label->x() && box.right() + 1 >= label->x()) {
        label->setIndent(std::max(label->indent(), box.right() + 2 - label->x()));
        label->adjustSize();
      }
    }
    // With the label at x 30 and the nearest control at 90, 59 is passed: columns 30 to 88, with
    // 89 left clear.
    if (right != std::numeric_limits<int>::max()) label->KeepClearOf(right - label->x() - 1);
  }
}

}  // namespace

void BuildPage(const PageDescription& description, QWidget* sheet, ControlRegistry& registry,
               BoundControls* bindings) {
  const Placement placement{sheet, registry, bindings};
  // Siblings created later are stacked above earlier ones, so the charts lie beneath whatever
  // overlaps them.
  PlaceCharts(placement, description.charts);
  for (const ImageDescription& entry : description.images) {
    placement.Place(new Image(sheet, entry.resource), entry.name, entry.left, entry.top,
                    entry.width, entry.height);
  }
  for (const LabelDescription& entry : description.labels) {
    auto* label = new Label(sheet, QString::fromUtf8(entry.caption));
    placement.Place(label, entry.name, entry.left, entry.top, label->width(), label->height());
  }
  PlaceFields(placement, description.fields);
  PlaceSpinners(placement, description.spinners);
  PlaceButtons(placement, description.buttons);
  // Runs after the last input control is placed, since it compares their final rectangles with the
  // labels.
  KeepLabelsClear(sheet);
  SetTabOrder(description.tabOrder, registry);
  NameControls(description, registry);
}

// Connects the handler to the event that suits the control's kind: a spinner's click, a field's
// change, a button's click or a chart's double click. Only a spinner supplies a direction; the
// other kinds wrap the handler and pass Arrow::Up each time. The handler is moved only in the
// branch that matches.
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
    // Reached for an unknown name, as casting null gives null, and for kinds without an event
    // here, such as labels and images.
    throw std::logic_error(std::string("no control to wire: ") + control);
  }
}
