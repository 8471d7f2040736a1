#include "am_modulator_page.h"

#include "Model.h"
#include "window_builder.h"

AmModulatorPage::AmModulatorPage(TForm1& form, TabSheet* sheet) : form_(form) {
  static constexpr PageDescription kPage = {.sheet = "TabSheet10"};
  BuildPage(kPage, sheet, form.Registry());
}
