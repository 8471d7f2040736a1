#pragma once

#include <cstddef>

#include "series.h"

// Room in `series` for a run of about `count` points, taken before the run fills it, so nothing is
// copied while it grows. A large run's room is a block of its own in large pages: the first such
// run of a session faults in 2 MiB at a time instead of 4 KiB.
void ReserveForRun(Series& series, std::size_t count);
