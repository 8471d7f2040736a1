#include "axis_label_style.h"

namespace {

// A label longer than this many characters leaves the space an axis keeps for its labels.
constexpr std::size_t kLabelCharacters = 10;

}  // namespace

ChartAxisLabels AxisLabelsOf(const ChartOptions& options) {
  ChartAxisLabels labels;
  TickedAxis& bottom = labels.bottom;
  bottom.logarithmic = options.logarithmicBottom;
  bottom.maxDecimals = 3;
  bottom.groupDigits = true;
  bottom.minimumStep = options.logarithmicBottom ? 0 : options.labelIncrement;
  bottom.maxCharacters = kLabelCharacters;
  TickedAxis& left = labels.left;
  left.vertical = true;
  left.maxDecimals = 4;
  left.groupDigits = false;
  left.minimumStep = options.labelIncrement;
  left.maxCharacters = kLabelCharacters;
  left.fixedLabelWidth = options.leftLabelsSize;
  return labels;
}
