#include "run_storage.h"

#include <gtest/gtest.h>

#include <cstddef>

#include "large_pages.h"

namespace {

constexpr std::size_t kPointsPerLargePage = kLargeStorageBytes / sizeof(SeriesPoint);

void Fill(Series& series, std::size_t count) {
  series.Clear();
  ReserveForRun(series, count);
  for (std::size_t i = 0; i < count; ++i) series.AddXYUntested(static_cast<double>(i), 0);
}

TEST(RunStorage, ALargeRunFillsItsRoomWithoutMovingIt) {
  Series series("s", {});
  series.Clear();
  ReserveForRun(series, 2'000'000);
  const SeriesPoint* room = series.Points().data();
  for (int i = 0; i < 2'000'000; ++i) series.AddXYUntested(i, i);
  EXPECT_EQ(series.Points().data(), room);
  EXPECT_EQ(series.Count(), 2'000'000u);
}

// What a series keeps after a run of `first` points, then one of `second`, when the third run
// clears it: the storage of a large run stays for runs of about its size and is handed back after a
// run that filled less than a quarter of it; small storage always stays.
struct KeptCase {
  const char* name;
  std::size_t first, second;
  bool firstStorageKept;
};

class RunStorageKept : public testing::TestWithParam<KeptCase> {};

TEST_P(RunStorageKept, AfterTheNextRun) {
  const KeptCase& c = GetParam();
  Series series("s", {});
  Fill(series, c.first);
  const std::size_t firstCapacity = series.Points().capacity();
  Fill(series, c.second);
  series.Clear();
  if (c.firstStorageKept) {
    EXPECT_GE(series.Points().capacity(), firstCapacity);
  } else {
    EXPECT_EQ(series.Points().capacity(), 0u);
  }
}

const KeptCase kKeptCases[] = {
    {"SameLargeRunAgain", 2'000'000, 2'000'000, true},
    {"LargeThenThreeQuarters", 2'000'000, 1'500'000, true},
    {"LargeThenAThird", 2'000'000, 700'000, true},
    {"LargeThenSpinnerRun", 2'000'000, 2001, false},
    {"LargeThenEmpty", 1'000'000, 0, false},
    {"SmallThenSmaller", kPointsPerLargePage / 2, 10, true},
};

INSTANTIATE_TEST_SUITE_P(Runs, RunStorageKept, testing::ValuesIn(kKeptCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RunStorage, ALargeRunMapsWholeLargePages) {
  const std::size_t counts[] = {kPointsPerLargePage - 2, kPointsPerLargePage, 645'164, 2'000'000};
  for (const std::size_t count : counts) {
    const std::size_t room = FillingWholeLargePages(count, sizeof(SeriesPoint));
    EXPECT_GE(room, count);
    EXPECT_LT(room - count, kPointsPerLargePage) << count;
    // With the allocator's 32-byte header the block is whole large pages.
    EXPECT_EQ((room * sizeof(SeriesPoint) + 32) % kLargeStorageBytes, 0u) << count;
  }
}

}  // namespace
