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
  const std::string hint(CursorsHint(entry.pointer));
  EXPECT_NE(hint.find(entry.names), std::string::npos) << hint;
  EXPECT_NE(hint.find(entry.second), std::string::npos) << hint;
  EXPECT_NE(hint.find("курсор A"), std::string::npos) << hint;
  EXPECT_NE(hint.find("тянут"), std::string::npos) << hint;
}

INSTANTIATE_TEST_SUITE_P(Pointers, CursorsHint_,
                         testing::Values(HintCase{PointerKind::Mouse, "Щелчок", "Shift+щелчок — B"},
                                         HintCase{PointerKind::Touch, "касание", "второе — B"}));

TEST(CursorsHint, TouchNeverAsksForAKey) {
  EXPECT_EQ(std::string(CursorsHint(PointerKind::Touch)).find("Shift"), std::string::npos);
}

}  // namespace
