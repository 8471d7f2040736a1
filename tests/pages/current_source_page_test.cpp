/*
 * Types K into MaskEdit42 key by key and checks that Series1 keeps its old curve until the text is
 * a number above 1.
 */
#include "page_fixture.h"

namespace {

using CurrentSourcePageTest = PageTest;

TEST_F(CurrentSourcePageTest, TypingKDigitByDigitRedrawsOnlyOnNumbersAboveOne) {
  Play("click UpDown27 up\nclear MaskEdit42");
  ASSERT_EQ(SeriesNamed("Series1").Count(), 491u);
  const double at9k1WithK10 = SeriesNamed("Series1").Points()[81].y;
  // "1" is refused (K must exceed 1); "10" redraws; "100" redraws with a flatter curve.
  Play("type MaskEdit42 1");
  EXPECT_EQ(SeriesNamed("Series1").Points()[81].y, at9k1WithK10);
  Play("type MaskEdit42 00");
  EXPECT_NEAR(SeriesNamed("Series1").Points()[81].y, 1 / (1 + 10.1 / 100) * 1000, 1e-9);
  // Runs that refuse K are counted too.
  EXPECT_EQ(Calls("CalcCurrentSource"), 5);
}

}  // namespace
