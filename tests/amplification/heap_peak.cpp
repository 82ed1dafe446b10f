/*
 * Replaces the global operator new and delete so that a block's usable size is added to a shared
 * atomic total when it is allocated and subtracted when it is released. Allocation can also raise
 * the peak; release leaves it alone, so it stands until the next mark. A measurement marks first,
 * runs the work, then reads the peak relative to that mark.
 */
#include "tests/amplification/heap_peak.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<int64_t> inUse{0};
std::atomic<int64_t> peak{0};
std::atomic<int64_t> atMark{0};

void* Counted(void* block) {
  if (!block) return nullptr;
  // fetch_add returns the total before the addition, so the size is added again.
  const int64_t now = inUse.fetch_add(static_cast<int64_t>(malloc_usable_size(block))) +
                      static_cast<int64_t>(malloc_usable_size(block));
  int64_t seen = peak.load(std::memory_order_relaxed);
  // A failed exchange reloads seen: with now 900 and another thread storing 950, the loop ends and
  // 950 stays.
  while (now > seen && !peak.compare_exchange_weak(seen, now, std::memory_order_relaxed)) {
  }
  return block;
}

void Release(void* block) noexcept {
  if (!block) return;
  // The size must be read before free, while the block is still valid.
  inUse.fetch_sub(static_cast<int64_t>(malloc_usable_size(block)));
  std::free(block);
}

void* Allocate(std::size_t size) {
  // malloc(0) may return null, which would be taken for exhaustion, so zero asks for one byte.
  if (void* block = Counted(std::malloc(size ? size : 1))) return block;
  throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t align) {
  const auto alignment = static_cast<std::size_t>(align);
  // Rounds up to a multiple of the alignment: 100 at 64 gives 128.
  const std::size_t rounded = (size + alignment - 1) / alignment * alignment;
  if (void* block = Counted(std::aligned_alloc(alignment, rounded ? rounded : alignment))) return block;
  throw std::bad_alloc();
}

}  // namespace

namespace amplification {

int64_t HeapInUse() { return inUse.load(); }

void MarkHeapPeak() {
  atMark = inUse.load();
  peak = atMark.load();
}

int64_t HeapPeakSinceMark() { return peak.load() - atMark.load(); }

}  // namespace amplification

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Counted(std::malloc(size ? size : 1)); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Counted(std::malloc(size ? size : 1)); }
void* operator new(std::size_t size, std::align_val_t align) { return AllocateAligned(size, align); }
void* operator new[](std::size_t size, std::align_val_t align) { return AllocateAligned(size, align); }
void operator delete(void* block) noexcept { Release(block); }
void operator delete[](void* block) noexcept { Release(block); }
void operator delete(void* block, std::size_t) noexcept { Release(block); }
void operator delete[](void* block, std::size_t) noexcept { Release(block); }
void operator delete(void* block, std::align_val_t) noexcept { Release(block); }
void operator delete[](void* block, std::align_val_t) noexcept { Release(block); }
void operator delete(void* block, std::size_t, std::align_val_t) noexcept { Release(block); }
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept { Release(block); }
