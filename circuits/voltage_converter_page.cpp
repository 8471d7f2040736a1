/*
 * Builds one tab page, with no controls described, in the form's registry.
 */
#include "voltage_converter_page.h"

#include "Model.h"
#include "window_builder.h"

VoltageConverterPage::VoltageConverterPage(TForm1& form, TabSheet* sheet) : form_(form) {
  static constexpr PageDescription kPage = {.sheet = "TabSheet7"};
  BuildPage(kPage, sheet, form.Registry());
}
