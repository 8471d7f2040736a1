/*
 * Builds one tab page from a description that names its sheet and nothing else.
 */
#include "conductance_page.h"

#include "Model.h"
#include "window_builder.h"

ConductancePage::ConductancePage(TForm1& form, TabSheet* sheet) : form_(form) {
  static constexpr PageDescription kPage = {.sheet = "TabSheet9"};
  BuildPage(kPage, sheet, form.Registry());
}
