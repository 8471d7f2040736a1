#include "field_names.h"

#include <gtest/gtest.h>

namespace {

// Rows laid out as the pages lay them out: quantity, field, spinner, unit; two fields to a row;
// a gain with no unit before a field with one; a range "от … до" sharing one unit.
constexpr LabelDescription kLabels[] = {
    {"Label30", 464, 361, "R"},  {"Label33", 520, 360, "кОм"},  {"Label36", 584, 361, "Uc1"},
    {"Label38", 656, 360, "мВ"}, {"Label19", 536, 288, "Ко"},   {"Label50", 648, 288, "Uc"},
    {"Label51", 712, 288, "мВ"}, {"Label5", 608, 312, "Uс от"}, {"Label6", 688, 312, "до"},
    {"Label7", 744, 312, "мВ"},  {"Label69", 136, 440, "К"},    {"Label58", 424, 417, "-Uзи"},
    {"Label57", 528, 417, "мВ"},
};

constexpr FieldDescription kFields[] = {
    {"MaskEdit17", 480, 360, 25, 21, "1", false},     {"MaskEdit20", 616, 360, 25, 21, "0", false},
    {"MaskEdit11", 560, 288, 49, 21, "100000", true}, {"MaskEdit27", 672, 288, 25, 21, "0", false},
    {"MaskEdit3", 648, 312, 25, 21, "1", false},      {"MaskEdit4", 704, 312, 25, 21, "0", false},
    {"MaskEdit42", 152, 440, 49, 21, "10", true},     {"MaskEdit28", 488, 416, 41, 21, "0", false},
};

constexpr SpinnerDescription kSpinners[] = {
    {"UpDown2", 505, 360, 15, 21, "MaskEdit17", 1, 100, 1, 1},
    {"UpDown15", 529, 416, 16, 21, nullptr, 0, 9999, 1, 0},
    {"UpDown99", 300, 416, 16, 21, nullptr, 0, 9999, 1, 0},
};

constexpr PageDescription kPage = {
    .sheet = "TabSheet0", .labels = kLabels, .fields = kFields, .spinners = kSpinners};

TEST(FieldNames, QuantityAndUnitFromTheRow) {
  const std::pair<const char*, const char*> cases[] = {
      {"MaskEdit17", "R, кОм"},   {"MaskEdit20", "Uc1, мВ"},   // two fields on one row
      {"MaskEdit11", "Ко"},       {"MaskEdit27", "Uc, мВ"},    // the next field's label is no unit
      {"MaskEdit3", "Uс от, мВ"}, {"MaskEdit4", "Uс до, мВ"},  // a range shares its unit
      {"MaskEdit42", "К"},        {"MaskEdit28", "-Uзи, мВ"}, {"MaskEdit99", ""},  // no such field
  };
  for (const auto& [field, name] : cases) {
    EXPECT_EQ(FieldAccessibleName(kPage, field), name) << field;
  }
}

TEST(FieldNames, SpinnerStepsItsAssociateOrTheFieldItStandsAgainst) {
  ASSERT_NE(SteppedField(kPage, kSpinners[0]), nullptr);
  EXPECT_STREQ(SteppedField(kPage, kSpinners[0])->name, "MaskEdit17");
  ASSERT_NE(SteppedField(kPage, kSpinners[1]), nullptr);
  EXPECT_STREQ(SteppedField(kPage, kSpinners[1])->name, "MaskEdit28");
  EXPECT_EQ(SteppedField(kPage, kSpinners[2]), nullptr);
}

}  // namespace
