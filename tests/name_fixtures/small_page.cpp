// A page of one field, one spinner and one label, written as the pages are; each name may be
// replaced from the compiler's command line to see the build refuse it.
#include "page_names.h"

#ifndef TAB_ORDER_NAME
#define TAB_ORDER_NAME "UpDown1"
#endif
#ifndef ASSOCIATE_NAME
#define ASSOCIATE_NAME "MaskEdit1"
#endif
#ifndef WIRED_NAME
#define WIRED_NAME "UpDown1"
#endif
#ifndef SHARED_NAME
#define SHARED_NAME "MaskEdit1"
#endif

namespace {

struct SmallPage {
  void Recompute() {}
};

constexpr LabelDescription kLabels[] = {{.name = "Label1", .left = 0, .top = 0, .caption = "R"}};

constexpr FieldDescription kFields[] = {{.name = "MaskEdit1",
                                         .left = 10,
                                         .top = 0,
                                         .width = 25,
                                         .height = 21,
                                         .text = "1",
                                         .editable = false}};

constexpr SpinnerDescription kSpinners[] = {{.name = "UpDown1",
                                             .left = 35,
                                             .top = 0,
                                             .width = 15,
                                             .height = 21,
                                             .associate = ASSOCIATE_NAME,
                                             .min = 1,
                                             .max = 100,
                                             .increment = 1,
                                             .position = 1}};

constexpr const char* kTabOrder[] = {"MaskEdit1", TAB_ORDER_NAME};

constexpr PageDescription kPage = {.sheet = "TabSheet1",
                                   .labels = kLabels,
                                   .fields = kFields,
                                   .spinners = kSpinners,
                                   .tabOrder = kTabOrder};
static_assert(NamesKnown(kPage));

constexpr EventWiring<SmallPage> kWiring[] = {{WIRED_NAME, &SmallPage::Recompute}};
static_assert(Wired(kPage, kWiring));

}  // namespace

const char* SharedControl() {
  return Named(kPage, SHARED_NAME);
}
