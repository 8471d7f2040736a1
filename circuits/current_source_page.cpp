#include "current_source_page.h"

#include "Model.h"
#include "window_builder.h"

CurrentSourcePage::CurrentSourcePage(TForm1& form, TabSheet* sheet) : form_(form) {
  static constexpr PageDescription kPage = {.sheet = "TabSheet4"};
  BuildPage(kPage, sheet, form.Registry());
}
