#include "comparator_page.h"

#include "Model.h"
#include "window_builder.h"

ComparatorPage::ComparatorPage(TForm1& form, TabSheet* sheet) : form_(form) {
  static constexpr PageDescription kPage = {.sheet = "TabSheet3"};
  BuildPage(kPage, sheet, form.Registry());
}
