#include "window_builder.h"

#include <limits>

#include "chart.h"
#include "chart_column.h"
#include "chart_columns.h"
#include "chart_cursors.h"
#include "chart_keyboard.h"
#include "chart_menu.h"
#include "chart_narration.h"
#include "chart_readout.h"
#include "control_names.h"

void AttachChartParts(Chart* chart) {
  // Before the readout, whose mouse handling then runs first.
  new ChartCursors(chart);
  // The readout is built as an argument, so it exists before the keyboard part that receives it.
  new ChartKeyboard(chart, new ChartReadout(chart));
  new ChartMenu(chart);
}

namespace {

// Where a description's widgets go: the sheet they are children of and the model they show.
struct Placement {
  QWidget* sheet;
  const ControlSet& model;

  void Place(QWidget* control, const char* name, int left, int top, int width, int height) const {
    // Later steps search the sheet by this name, so it has to be the one the description uses.
    control->setObjectName(name);
    control->setGeometry(left, top, width, height);
  }
};

void PlaceCharts(const Placement& placement, std::span<const ChartDescription> charts) {
  std::vector<Chart*> placed;
  std::vector<ChartPlace> places;
  std::vector<PlacedChart> named;
  for (const ChartDescription& entry : charts) {
    auto* chart = new Chart(placement.sheet, placement.model.GetPlot(entry.name));
    placement.Place(chart, entry.name, entry.left, entry.top, entry.width, entry.height);
    AttachChartParts(chart);
    placed.push_back(chart);
    places.push_back({entry.left, entry.top, entry.width, entry.height, entry.bottomTitle,
                      entry.options.logarithmicBottom});
    named.push_back({entry.left, entry.top, entry.bottomTitle, entry.leftTitle});
  }
  const std::vector<std::string> placeWords = ChartPlaceWords(named);
  for (std::size_t i = 0; i < placed.size(); ++i) placed[i]->SetPlaceWords(placeWords[i]);
  for (const std::vector<std::size_t>& column : StackedColumns(places)) {
    std::vector<Chart*> members;
    for (const std::size_t index : column) members.push_back(placed[index]);
    new ChartColumn(placement.sheet, std::move(members));
  }
}

void PlaceFields(const Placement& placement, std::span<const FieldDescription> fields) {
  for (const FieldDescription& entry : fields) {
    auto* field = new MaskEdit(placement.sheet, placement.model.GetField(entry.name));
    placement.Place(field, entry.name, entry.left, entry.top, entry.width, entry.height);
  }
}

// After the fields, which a spinner shows its position in.
void PlaceSpinners(const Placement& placement, std::span<const SpinnerDescription> spinners) {
  for (const SpinnerDescription& entry : spinners) {
    // Only direct children of the sheet are searched. The result is null both for an entry without
    // an associate and for a name that no placed field carries.
    auto* associate = entry.associate ? placement.sheet->findChild<MaskEdit*>(
                                            entry.associate, Qt::FindDirectChildrenOnly)
                                      : nullptr;
    auto* spinner = new UpDown(placement.sheet, placement.model.GetSpinner(entry.name), associate);
    placement.Place(spinner, entry.name, entry.left, entry.top, entry.width, entry.height);
  }
}

void PlaceButtons(const Placement& placement, std::span<const ButtonDescription> buttons) {
  for (const ButtonDescription& entry : buttons) {
    auto* button = new BitBtn(placement.sheet, placement.model.GetButton(entry.name));
    // Zero or less keeps the button's default font; otherwise a copy is resized and set back,
    // which leaves family and weight alone.
    if (entry.fontPixels > 0) {
      QFont font = button->font();
      font.setPixelSize(entry.fontPixels);
      button->setFont(font);
    }
    placement.Place(button, entry.name, entry.left, entry.top, entry.width, entry.height);
  }
}

void SetTabOrder(std::span<const char* const> names, QWidget* sheet) {
  QWidget* previous = nullptr;
  for (const char* name : names) {
    QWidget* control = sheet->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
    // Links neighbours in list order: A, B, C gives the pairs A-B and B-C.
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
      const bool input = qobject_cast<MaskEdit*>(control) || qobject_cast<UpDown*>(control) ||
                         qobject_cast<BitBtn*>(control);
      const QRect box = control->geometry();
      const bool sameLine =
          box.top() <= label->geometry().bottom() && box.bottom() >= label->geometry().top();
      if (!input || !sameLine) continue;
      if (box.left() > label->x()) right = std::min(right, box.left());
      if (box.left() < label->x() && box.right() + 1 >= label->x()) {
        label->setIndent(std::max(label->indent(), box.right() + 2 - label->x()));
        label->adjustSize();
      }
    }
    if (right != std::numeric_limits<int>::max()) label->KeepClearOf(right - label->x() - 1);
  }
}

}  // namespace

void BuildPage(const PageDescription& description, QWidget* sheet, const ControlSet& model) {
  const Placement placement{sheet, model};
  PlaceCharts(placement, description.charts);
  for (const ImageDescription& entry : description.images) {
    placement.Place(new Image(sheet, entry.resource), entry.name, entry.left, entry.top,
                    entry.width, entry.height);
  }
  for (const LabelDescription& entry : description.labels) {
    auto* label = new Label(sheet, QString::fromUtf8(entry.caption));
    // The description gives only the corner; the size is the one the label has after construction.
    placement.Place(label, entry.name, entry.left, entry.top, label->width(), label->height());
  }
  PlaceFields(placement, description.fields);
  PlaceSpinners(placement, description.spinners);
  PlaceButtons(placement, description.buttons);
  // Reads the geometry of fields, spinners and buttons, so all three must be in place.
  KeepLabelsClear(sheet);
  SetTabOrder(description.tabOrder, sheet);
  NameControls(description, *sheet);
}
