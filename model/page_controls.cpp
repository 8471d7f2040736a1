#include "page_controls.h"

#include <stdexcept>
#include <string>

#include "field_names.h"

namespace {

template <class Member, class Control>
void Bind(BoundControls* bindings, Member member, Control* control) {
  // Null bindings or an entry without bind is skipped. Otherwise bindings must point into an
  // object of the struct the table's members were taken from, since the member pointer was cast to
  // BoundControls.
  if (bindings && member) bindings->*member = control;
}

}  // namespace

void AddPageControls(const PageDescription& description, ControlSet& controls,
                     BoundControls* bindings) {
  for (const ChartDescription& entry : description.charts) {
    Plot& plot = controls.AddPlot(entry);
    Bind(bindings, entry.bind, &plot);
    for (std::size_t i = 0; i < entry.series.size(); ++i)
      Bind(bindings, entry.series[i].bind, plot.AllSeries()[i].get());
  }
  for (const FieldDescription& entry : description.fields) {
    Field& field = controls.AddField(entry.name, entry.text, entry.editable);
    Bind(bindings, entry.bind, &field);
  }
  // After the fields, which a spinner shows its position in.
  for (const SpinnerDescription& entry : description.spinners) {
    Field* associate = entry.associate ? &controls.GetField(entry.associate) : nullptr;
    const SpinnerSettings settings{entry.min, entry.max, entry.increment, entry.position};
    Spinner& spinner = controls.AddSpinner(entry.name, settings, associate, entry.repeat);
    if (const FieldDescription* stepped = SteppedField(description, entry); stepped && !associate)
      spinner.SetSteppedField(&controls.GetField(stepped->name));
  }
  for (const ButtonDescription& entry : description.buttons) {
    Button& button = controls.AddButton(entry.name, entry.caption);
    Bind(bindings, entry.bind, &button);
  }
}

void AttachHandler(const ControlSet& controls, const char* control,
                   std::function<void(Arrow)> handler) {
  if (Spinner* spinner = controls.FindSpinner(control)) {
    spinner->SetOnClick(std::move(handler));
  } else if (Field* field = controls.FindField(control)) {
    field->SetOnChange([handler = std::move(handler)] { handler(Arrow::Up); });
  } else if (Button* button = controls.FindButton(control)) {
    button->SetOnClick([handler = std::move(handler)] { handler(Arrow::Up); });
  } else if (Plot* plot = controls.FindPlot(control)) {
    plot->SetOnDoubleClick([handler = std::move(handler)] { handler(Arrow::Up); });
  } else {
    // A misspelt name in a page's wiring table ends here, while the page is being constructed.
    throw std::logic_error(std::string("no control to wire: ") + control);
  }
}
