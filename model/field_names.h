#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "page_description.h"

// What a screen reader calls a parameter field: the quantity label to its left and the unit label
// to its right on the same row of the page, "R, кОм" or "Uc1, мВ"; a field without a unit is
// named by its quantity alone ("Ко"). In a range "Uс от [ ] до [ ] мВ" both fields take the unit
// and the second one the quantity: "Uс от, мВ" and "Uс до, мВ". Empty when no label stands there.
std::string FieldAccessibleName(const PageDescription& page, std::string_view field);

// The field a spinner steps: its associate, or for a free spinner the field it stands against on
// the same row. Null when there is none.
const FieldDescription* SteppedField(const PageDescription& page,
                                     const SpinnerDescription& spinner);

// What a screen reader calls a spinner and its arrows: the stepped field's name, and "больше" or
// "меньше" before it ("больше Uc1, мВ"). Empty names where the spinner steps no named field.
struct SpinnerNames {
  std::string spinner;
  std::string up;
  std::string down;
};
SpinnerNames SpinnerAccessibleNames(const PageDescription& page, const SpinnerDescription& spinner);

// What a screen reader calls each of the page's charts, in the order of its charts: the quantity
// against what it is drawn, and for charts that would be named alike, where each stands.
std::vector<std::string> ChartAccessibleNamesOn(const PageDescription& page);
