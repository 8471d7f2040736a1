#pragma once

#include <cstddef>

// Storage of this size and more is a large run's: it is taken from the system on its own, in the
// system's large pages where it offers them. Fresh memory costs a fault and a zeroing per page: in
// small (4 KiB) pages the antilogarithmic amplifier's first two-million-point run took two to four
// times as long as the same run in storage already touched, in large pages about as long.
inline constexpr std::size_t kLargeStorageBytes = std::size_t{2} << 20;

// How many elements of `elementBytes` to ask room for, at least `count`, so that the allocator
// maps whole large pages, which the system places on a large page's boundary.
std::size_t FillingWholeLargePages(std::size_t count, std::size_t elementBytes);

// Before a large block is first asked for: the allocator maps every block of 1 MiB and more on its
// own and hands it back to the system when it is freed. Left to itself it raises that threshold to
// the largest block freed (up to 32 MiB), and later large blocks came from its heap and stayed
// there after they were freed.
void MapLargeBlocksOnTheirOwn();

// Asks the system to back a freshly mapped block with large pages. Only a hint: a block that is
// not on a large page's boundary, or a system without large pages, keeps small ones.
void AdviseLargePages(const void* block, std::size_t bytes);
