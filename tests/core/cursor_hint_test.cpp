#include "cursor_hint.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct HintCase {
  PointerKind pointer;
  const char* names;   // how the hint says to place A
  const char* second;  // and how B
};

class CursorsHint_ : public testing::TestWithParam<HintCase> {};

// Each hint names both cursors and how a person places and moves them with that pointer.
TEST_P(CursorsHint_, SaysHowToPlaceBothCursors) {
  const HintCase& entry = GetParam();
  const std::string hint(CursorsHint(entry.pointer, true, false));
  EXPECT_NE(hint.find(entry.names), std::string::npos) << hint;
  EXPECT_NE(hint.find(entry.second), std::string::npos) << hint;
  EXPECT_NE(hint.find("курсор A"), std::string::npos) << hint;
  EXPECT_NE(hint.find("тянут"), std::string::npos) << hint;
}

INSTANTIATE_TEST_SUITE_P(Pointers, CursorsHint_,
                         testing::Values(HintCase{PointerKind::Mouse, "Щелчок", "Shift+щелчок — B"},
                                         HintCase{PointerKind::Touch, "касание", "второе — B"}));

TEST(CursorsHint, TouchNeverAsksForAKey) {
  EXPECT_EQ(std::string(CursorsHint(PointerKind::Touch, true, false)).find("Shift"),
            std::string::npos);
}

// Said only between ticking "Курсоры" and the first cursor placed.
TEST(CursorsHint, SaidOnlyWhileTheCursorsAreOnAndNoneStands) {
  for (const PointerKind pointer : {PointerKind::Mouse, PointerKind::Touch}) {
    EXPECT_FALSE(CursorsHint(pointer, true, false).empty());
    EXPECT_TRUE(CursorsHint(pointer, true, true).empty());
    EXPECT_TRUE(CursorsHint(pointer, false, false).empty());
    EXPECT_TRUE(CursorsHint(pointer, false, true).empty());
  }
}

}  // namespace
