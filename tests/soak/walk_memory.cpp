#include "walk_memory.h"

#include <malloc.h>

#include <QClipboard>
#include <QGuiApplication>

#include "chart.h"
#include "chart_look.h"

#if defined(__SANITIZE_ADDRESS__)
// From the AddressSanitizer runtime, whose own allocator mallinfo2 knows nothing of.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

std::size_t HeapInUse() {
#if defined(__SANITIZE_ADDRESS__)
  return __sanitizer_get_current_allocated_bytes();
#else
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
#endif
}

std::size_t StorageOf(const Series& series) {
  return series.Points().capacity() * sizeof(SeriesPoint);
}

std::size_t SeriesStorage(Application& windows) {
  std::size_t bytes = 0;
  for (const ControlRegistry* registry :
       {&windows.mainWindow->Registry(), &windows.WaveformWindowNamed("Form2")->Registry(),
        &windows.WaveformWindowNamed("Form3")->Registry()}) {
    for (const QString& name : registry->Names()) {
      if (const Series* series = registry->FindSeries(name)) bytes += StorageOf(*series);
    }
  }
  return bytes;
}

// The faded copies lie on their own layer of each chart.
std::size_t PinnedStorage(Application& windows) {
  std::size_t bytes = 0;
  for (Chart* chart : windows.mainWindow->findChildren<Chart*>()) {
    for (int i = 0; i < chart->plottableCount(); ++i) {
      const auto* copy = dynamic_cast<const SeriesPlottable*>(chart->plottable(i));
      if (copy && copy->layer()->name() == kPinnedLayer) bytes += StorageOf(*copy->Source());
    }
  }
  return bytes;
}

}  // namespace

std::size_t WalkMemory::Beside() const {
  const std::size_t kept = series + pinned + clipboard;
  return heap > kept ? heap - kept : 0;
}

WalkMemory MeasureWalkMemory(Application& windows) {
  WalkMemory memory;
  memory.heap = HeapInUse();
  memory.series = SeriesStorage(windows);
  memory.pinned = PinnedStorage(windows);
  const QString copied = QGuiApplication::clipboard()->text();
  memory.clipboard = static_cast<std::size_t>(copied.size()) * sizeof(QChar);
  return memory;
}
