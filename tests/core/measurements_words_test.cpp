#include "measurements_words.h"

#include <gtest/gtest.h>

namespace {

TEST(MeasurementsWords, TheAxesAreNamedByTheirTitles) {
  const MeasurementsWords words = MeasurementsWordsFor("t, мкс", "Uвых, В");
  EXPECT_EQ(words.title, "Измерения");
  EXPECT_EQ(words.axes, "По горизонтали: t, мкс; по вертикали: Uвых, В");
  EXPECT_EQ(words.copy, "Копировать");
  EXPECT_EQ(words.close, "Закрыть");
  EXPECT_EQ(words.emptyCell, "—");
}

}  // namespace
