#include "typed_quantity.h"

#include <gtest/gtest.h>

#include "formula_number.h"

namespace {

using Problem = TypedQuantity::Problem;

struct Case {
  const char* text;
  const char* unit;  // the quantity's
  Problem problem;
  double value;
};

TEST(TypedQuantity, ReadsANumberInTheQuantitysUnitOrInAnotherOfItsFamily) {
  const Case cases[] = {
      {"5 мА", "А", Problem::none, 0.005},      {"5мА", "А", Problem::none, 0.005},
      {"0,005 А", "А", Problem::none, 0.005},   {"5000 мкА", "А", Problem::none, 0.005},
      {"  0.005  ", "А", Problem::none, 0.005}, {"5e-3", "А", Problem::none, 0.005},
      {"5 мА", "мА", Problem::none, 5},         {"0,5 А", "мА", Problem::none, 500},
      {"-2 мВ", "В", Problem::none, -0.002},    {"1,5 кОм", "Ом", Problem::none, 1500},
      {"2 МГц", "кГц", Problem::none, 2000},    {"30", "", Problem::none, 30},
      {"4 °", "°", Problem::none, 4},           {"5 В", "А", Problem::otherUnit, 0},
      {"5 мА", "", Problem::otherUnit, 0},      {"5 mA", "А", Problem::notNumber, 0},
      {"мА", "А", Problem::notNumber, 0},       {"", "А", Problem::notNumber, 0},
      {"5 м А", "А", Problem::notNumber, 0},    {"1,2,3 мА", "А", Problem::notNumber, 0},
      {"1e999 мА", "А", Problem::notNumber, 0},
  };
  for (const Case& c : cases) {
    const TypedQuantity read = ReadTypedQuantity(c.text, c.unit);
    EXPECT_EQ(read.problem, c.problem) << c.text << " in " << c.unit;
    if (c.problem == Problem::none) {
      EXPECT_EQ(read.value, c.value) << c.text << " in " << c.unit;
    }
  }
}

TEST(TypedQuantity, AnotherFamilysUnitIsRefusedWithTheUnitsExpected) {
  const std::pair<const char*, const char*> cases[] = {
      {"А", "«В» не единица этой величины: введите число в А или в нА, мкА, мА, например 12,5 А"},
      {"кОм", "«В» не единица этой величины: введите число в кОм или в Ом, МОм, например 12,5 кОм"},
      {"", "«В» не единица этой величины: у этой величины нет единицы: введите только число"},
  };
  for (const auto& [unit, refusal] : cases)
    EXPECT_EQ(ReadTypedQuantity("5 В", unit).refusal, refusal) << unit;
}

TEST(TypedQuantity, AChangeOfUnitIsExactAndOnlyWithinAFamily) {
  EXPECT_EQ(InUnit(5000, "мкА", "А"), 0.005);
  EXPECT_EQ(InUnit(0.005, "А", "мкА"), 5000);
  EXPECT_EQ(InUnit(3, "пФ", "мкФ"), 3e-6);
  EXPECT_EQ(InUnit(7, "кОм", "кОм"), 7);
  EXPECT_EQ(InUnit(1, "В", "А"), std::nullopt);
  EXPECT_EQ(InUnit(1, "кг", "А"), std::nullopt);
  EXPECT_EQ(UnitsLike("мА"), (std::vector<std::string>{"нА", "мкА", "мА", "А"}));
  EXPECT_EQ(UnitsLike("°"), (std::vector<std::string>{"°"}));
}

TEST(TypedQuantity, SplitsTheNumberFromOneWordOfUnit) {
  EXPECT_EQ(SplitTypedNumber("12,5мкс")->unit, "мкс");
  EXPECT_EQ(SplitTypedNumber("12,5мкс")->number, 12.5);
  EXPECT_EQ(SplitTypedNumber(" 7 ")->unit, "");
  EXPECT_FALSE(SplitTypedNumber("7 мА 3"));
  EXPECT_FALSE(SplitTypedNumber("x7"));
}

}  // namespace
