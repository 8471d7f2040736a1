/*
 * Builds one tab page from a description carrying only the sheet name.
 */
#include "log_amp_page.h"

#include "Model.h"
#include "window_builder.h"

LogAmpPage::LogAmpPage(TForm1& form, TabSheet* sheet) : form_(form) {
  static constexpr PageDescription kPage = {.sheet = "TabSheet5"};
  BuildPage(kPage, sheet, form.Registry());
}
