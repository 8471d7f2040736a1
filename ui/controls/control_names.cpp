#include "control_names.h"

#include "controls.h"
#include "field_names.h"

namespace {

template <class Control>
Control* Named(const QWidget& sheet, const char* name) {
  return qobject_cast<Control*>(sheet.findChild<QWidget*>(name, Qt::FindDirectChildrenOnly));
}

}  // namespace

void NameControls(const PageDescription& description, const QWidget& sheet) {
  for (const FieldDescription& entry : description.fields) {
    auto* field = Named<MaskEdit>(sheet, entry.name);
    field->setAccessibleName(QString::fromStdString(FieldAccessibleName(description, entry.name)));
    // The platform's accessibility bridge does not pass the read-only state on to screen readers.
    if (!entry.editable) field->setAccessibleDescription(QString::fromUtf8("только для чтения"));
  }
  for (const SpinnerDescription& entry : description.spinners) {
    auto* spinner = Named<UpDown>(sheet, entry.name);
    const FieldDescription* field = SteppedField(description, entry);
    if (!field) continue;
    auto* stepped = Named<MaskEdit>(sheet, field->name);
    if (!entry.associate) spinner->SetSteppedField(stepped);
    const SpinnerNames names = SpinnerAccessibleNames(description, entry);
    spinner->setAccessibleName(QString::fromStdString(names.spinner));
    spinner->ArrowButton(Arrow::Up)->setAccessibleName(QString::fromStdString(names.up));
    spinner->ArrowButton(Arrow::Down)->setAccessibleName(QString::fromStdString(names.down));
  }
  for (const ImageDescription& entry : description.images) {
    Named<QWidget>(sheet, entry.name)->setAccessibleName(QString::fromUtf8(entry.accessibleName));
  }
}
