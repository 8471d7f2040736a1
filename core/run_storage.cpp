/*
 * Reserves a series' points before a run, treating blocks from kLargeStorageBytes up separately.
 */
#include "run_storage.h"

#include "large_pages.h"

void ReserveForRun(Series& series, std::size_t count) {
  if (count * sizeof(SeriesPoint) < kLargeStorageBytes) {
    series.Reserve(count);
    return;
  }
  if (series.Points().capacity() >= count) return;
  MapLargeBlocksOnTheirOwn();
  series.Reserve(FillingWholeLargePages(count, sizeof(SeriesPoint)));
  // The block's address and capacity are settled only after Reserve.
  AdviseLargePages(series.Points().data(), series.Points().capacity() * sizeof(SeriesPoint));
}
