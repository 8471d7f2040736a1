#include "antilog_amp_page.h"

#include "Model.h"
#include "window_builder.h"

AntilogAmpPage::AntilogAmpPage(TForm1& form, TabSheet* sheet) : form_(form) {
  static constexpr PageDescription kPage = {.sheet = "TabSheet6"};
  BuildPage(kPage, sheet, form.Registry());
}
