/*
 * Builds one tab page whose description holds a sheet name and no controls.
 */
#include "extremum_page.h"

#include "Model.h"
#include "window_builder.h"

ExtremumPage::ExtremumPage(TForm1& form, TabSheet* sheet) : form_(form) {
  static constexpr PageDescription kPage = {.sheet = "TabSheet8"};
  BuildPage(kPage, sheet, form.Registry());
}
