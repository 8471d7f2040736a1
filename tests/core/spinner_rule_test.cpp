#include "spinner_rule.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

namespace {

struct SpinnerCase {
  SpinnerSettings spinner;
  Arrow arrow;
  std::optional<std::string_view> typed;
  std::optional<int> moved;
};

TEST(SpinnerRule, ClampsAndRefusesMovesAtTheLimits) {
  const SpinnerCase cases[] = {
      {{0, 999, 1, 0}, Arrow::Up, {}, 1},
      {{0, 999, 1, 0}, Arrow::Down, {}, std::nullopt},  // down at Min does nothing
      {{1, 100, 1, 100}, Arrow::Up, {}, std::nullopt},  // up at Max does nothing
      {{0, 999, 10, 990}, Arrow::Up, {}, 999},          // stops at Max
      {{0, 999, 10, 5}, Arrow::Down, {}, 0},            // stops at Min
      {{0, 10000, 100, 9950}, Arrow::Up, {}, 10000},
      // An editable associate's whole number is adopted first.
      {{1, 999, 1, 1}, Arrow::Up, "50", 51},
      {{1, 999, 1, 1}, Arrow::Up, "2.5", 2},   // not whole: moves from last position
      {{1, 999, 1, 1}, Arrow::Up, "5000", 2},  // out of range: last position
      {{1, 999, 1, 1}, Arrow::Up, "", 2},
      {{1, 999, 1, 1}, Arrow::Up, " 7", 2},
      {{1, 999, 1, 1}, Arrow::Up, "999", std::nullopt},  // adopted at Max: cannot move
      {{1, 10, 1, 3}, Arrow::Down, "1", std::nullopt},
      {{1, 999, 1, 1}, Arrow::Down, "50", 49},
  };
  for (const SpinnerCase& c : cases) {
    EXPECT_EQ(SpinnerClick(c.spinner, c.arrow, c.typed), c.moved)
        << c.spinner.position << ' ' << (c.typed ? *c.typed : "-");
  }
}

TEST(SpinnerRule, AdoptsAWholeNumberWithinItsLimitsAndKeepsItWhenItCannotMove) {
  struct Case {
    SpinnerSettings spinner;
    std::string_view typed;
    int adopted;
  };
  const Case cases[] = {
      {{1, 999, 1, 1}, "999", 999},     // adopted at Max: kept though the up click cannot move
      {{1, 999, 1, 999}, "1000", 999},  // beyond Max: the last position, not the start one
      {{1, 999, 1, 999}, "0", 999},     // below Min
      {{1, 999, 1, 40}, "2.5", 40},    {{1, 999, 1, 40}, "", 40},
      {{1, 999, 1, 40}, "12 ", 40},    {{0, 200, 10, 40}, "0", 0},
  };
  for (const Case& c : cases) {
    const int adopted = AdoptedPosition(c.spinner, c.typed);
    EXPECT_EQ(adopted, c.adopted) << c.typed;
    SpinnerSettings afterwards = c.spinner;
    afterwards.position = adopted;
    EXPECT_EQ(SpinnerClick(afterwards, Arrow::Up), SpinnerClick(c.spinner, Arrow::Up, c.typed))
        << c.typed;
  }
}

}  // namespace
