#include "large_pages.h"

#include <cstdint>

#if defined(__linux__) && defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#define OPAMP_LARGE_PAGES 1
#else
#define OPAMP_LARGE_PAGES 0
#endif

namespace {

constexpr std::size_t kLargePage = std::size_t{2} << 20;
#if OPAMP_LARGE_PAGES
constexpr std::size_t kSmallPage = 4096;
#endif
// The C library's allocator keeps a block's size in front of it and maps the block with that
// header rounded up to small pages: 32 bytes less than whole large pages make a mapping of whole
// large pages.
constexpr std::size_t kAllocatorHeader = 32;

}  // namespace

std::size_t FillingWholeLargePages(std::size_t count, std::size_t elementBytes) {
  const std::size_t pages = (count * elementBytes + kAllocatorHeader + kLargePage - 1) / kLargePage;
  return (pages * kLargePage - kAllocatorHeader) / elementBytes;
}

#if OPAMP_LARGE_PAGES

void MapLargeBlocksOnTheirOwn() {
  static const bool fixed = mallopt(M_MMAP_THRESHOLD, 1 << 20) == 1;
  static_cast<void>(fixed);
}

void AdviseLargePages(const void* block, std::size_t bytes) {
  // The mapping starts at the small page that holds the allocator's header.
  const auto start = reinterpret_cast<std::uintptr_t>(block) / kSmallPage * kSmallPage;
  if (start % kLargePage != 0) return;
  const auto end =
      (reinterpret_cast<std::uintptr_t>(block) + bytes + kSmallPage - 1) / kSmallPage * kSmallPage;
  madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
}

#else

void MapLargeBlocksOnTheirOwn() {}
void AdviseLargePages(const void*, std::size_t) {}

#endif
