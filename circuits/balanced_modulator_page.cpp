#include "balanced_modulator_page.h"

#include "Model.h"
#include "window_builder.h"

BalancedModulatorPage::BalancedModulatorPage(TForm1& form, TabSheet* sheet) : form_(form) {
  static constexpr PageDescription kPage = {.sheet = "TabSheet11"};
  BuildPage(kPage, sheet, form.Registry());
}
