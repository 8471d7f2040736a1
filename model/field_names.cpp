#include "field_names.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "chart_narration.h"

namespace {

// Labels stand a pixel lower than the field they name; rows are at least 16 pixels apart.
constexpr int kRowTolerance = 4;
constexpr std::string_view kRangeStart = " от";
constexpr std::string_view kRangeEnd = "до";

bool SameRow(int top, int otherTop) {
  return std::abs(top - otherTop) <= kRowTolerance;
}

struct FieldWords {
  std::string quantity;
  std::string unit;
};

// The fields of one row with their quantity and unit labels, from left to right.
std::vector<const FieldDescription*> RowFields(const PageDescription& page, int top) {
  std::vector<const FieldDescription*> row;
  for (const FieldDescription& field : page.fields) {
    if (SameRow(field.top, top)) row.push_back(&field);
  }
  // RowWords takes the entries before and after a field as the limits of its label search, so the
  // order matters.
  std::sort(row.begin(), row.end(), [](const auto* a, const auto* b) { return a->left < b->left; });
  return row;
}

// The rightmost label between the previous field of the row and this one.
const LabelDescription* QuantityLabel(const PageDescription& page, int previousLeft,
                                      const FieldDescription& field) {
  const LabelDescription* found = nullptr;
  for (const LabelDescription& label : page.labels) {
    if (!SameRow(label.top, field.top)) continue;
    if (label.left <= previousLeft || label.left >= field.left) continue;
    if (!found || label.left > found->left) found = &label;
  }
  return found;
}

// The leftmost label between this field's right edge and the next field of the row.
const LabelDescription* FollowingLabel(const PageDescription& page, const FieldDescription& field,
                                       int nextLeft) {
  const LabelDescription* found = nullptr;
  for (const LabelDescription& label : page.labels) {
    if (!SameRow(label.top, field.top)) continue;
    if (label.left <= field.left || label.left >= nextLeft) continue;
    if (!found || label.left < found->left) found = &label;
  }
  return found;
}

bool EndsWith(std::string_view text, std::string_view ending) {
  return text.size() >= ending.size() && text.substr(text.size() - ending.size()) == ending;
}

std::vector<FieldWords> RowWords(const PageDescription& page,
                                 const std::vector<const FieldDescription*>& row) {
  // Stands in for the missing neighbour at either end of the row, leaving that side open.
  const int farRight = 1 << 20;
  std::vector<const LabelDescription*> quantities(row.size());
  // All quantities come first, because the unit test below looks at the next field's quantity.
  for (std::size_t i = 0; i < row.size(); ++i) {
    const int previousLeft = i == 0 ? -farRight : row[i - 1]->left;
    quantities[i] = QuantityLabel(page, previousLeft, *row[i]);
  }
  std::vector<FieldWords> words(row.size());
  for (std::size_t i = 0; i < row.size(); ++i) {
    if (quantities[i]) words[i].quantity = quantities[i]->caption;
    const bool last = i + 1 == row.size();
    // One label between two fields is the second's quantity; with two, the left one is the first's
    // unit and the right one the second's quantity.
    const LabelDescription* next =
        FollowingLabel(page, *row[i], last ? farRight : row[i + 1]->left);
    // The label after a field is its unit unless it already names the next field.
    if (next && (last || next != quantities[i + 1])) words[i].unit = next->caption;
  }
  for (std::size_t i = 0; i + 1 < row.size(); ++i) {
    FieldWords& start = words[i];
    FieldWords& end = words[i + 1];
    if (end.quantity != kRangeEnd || !EndsWith(start.quantity, kRangeStart)) continue;
    // A range may show its unit once, after the second field, so the first borrows it.
    if (start.unit.empty()) start.unit = end.unit;
    // "Uс от" loses its ending and gains "до", giving "Uс до".
    end.quantity = start.quantity.substr(0, start.quantity.size() - kRangeStart.size()) + ' ' +
                   std::string(kRangeEnd);
  }
  return words;
}

}  // namespace

std::string FieldAccessibleName(const PageDescription& page, std::string_view field) {
  const auto found =
      std::find_if(page.fields.begin(), page.fields.end(),
                   [&](const FieldDescription& entry) { return entry.name == field; });
  if (found == page.fields.end()) return {};
  const auto row = RowFields(page, found->top);
  const auto words = RowWords(page, row);
  // The row was gathered around this field's own top, so the field is in it and the search
  // succeeds.
  const auto index =
      static_cast<std::size_t>(std::find(row.begin(), row.end(), &*found) - row.begin());
  const FieldWords& own = words[index];
  if (own.unit.empty()) return own.quantity;
  if (own.quantity.empty()) return own.unit;
  return own.quantity + ", " + own.unit;
}

const FieldDescription* SteppedField(const PageDescription& page,
                                     const SpinnerDescription& spinner) {
  for (const FieldDescription& field : page.fields) {
    if (spinner.associate) {
      // A given associate is matched by name alone; if the page has no such field the result is
      // null, with no try by position.
      if (std::string_view(field.name) == spinner.associate) return &field;
    } else if (SameRow(field.top, spinner.top) && field.left + field.width == spinner.left) {
      // The edges must meet exactly: a field at 100 that is 41 wide takes a free spinner at 141.
      return &field;
    }
  }
  return nullptr;
}

SpinnerNames SpinnerAccessibleNames(const PageDescription& page,
                                    const SpinnerDescription& spinner) {
  const FieldDescription* field = SteppedField(page, spinner);
  const std::string name = field ? FieldAccessibleName(page, field->name) : std::string();
  if (name.empty()) return {};
  return {name, "больше " + name, "меньше " + name};
}

namespace {

std::vector<PlacedChart> PlacedCharts(const PageDescription& page) {
  std::vector<PlacedChart> charts;
  for (const ChartDescription& chart : page.charts)
    charts.push_back({chart.left, chart.top, chart.bottomTitle, chart.leftTitle});
  return charts;
}

}  // namespace

std::vector<std::string> ChartAccessibleNamesOn(const PageDescription& page) {
  return ChartAccessibleNames(PlacedCharts(page));
}
