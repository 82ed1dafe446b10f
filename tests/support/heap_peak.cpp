/*
 * Keeps a running total of the heap bytes held and the highest total reached. Allocations go
 * through Count, which raises the total and, where passed, the peak; frees lower the total through
 * Uncount. The calls come from the sanitizer's hooks or from the malloc family below. MarkHeapPeak
 * sets the baseline that HeapPeakSinceMark subtracts.
 */
#include "tests/support/heap_peak.h"

#include <atomic>
#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
#define HANASO_COUNT_BY_SANITIZER_HOOKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HANASO_COUNT_BY_SANITIZER_HOOKS 1
#endif
#endif

#ifdef HANASO_COUNT_BY_SANITIZER_HOOKS
#include <sanitizer/allocator_interface.h>
#else
#include <malloc.h>

#include <cerrno>
#include <cstdlib>
#endif

namespace {

// Constant-initialised, so allocations made before any constructor runs can already be counted.
std::atomic<int64_t> inUse{0};
std::atomic<int64_t> peak{0};
std::atomic<int64_t> atMark{0};

// Must not allocate: malloc itself calls it.
void Count(size_t bytes) {
  const int64_t now = inUse.fetch_add(static_cast<int64_t>(bytes), std::memory_order_relaxed) +
                      static_cast<int64_t>(bytes);
  int64_t seen = peak.load(std::memory_order_relaxed);
  // A failed exchange loads the newer peak into seen: with now 100 and seen 80, another thread's
  // 120 ends the loop and stays.
  while (now > seen && !peak.compare_exchange_weak(seen, now, std::memory_order_relaxed)) {
  }
}

void Uncount(size_t bytes) { inUse.fetch_sub(static_cast<int64_t>(bytes), std::memory_order_relaxed); }

#ifdef HANASO_COUNT_BY_SANITIZER_HOOKS

// Blocks made before the hooks were in place are freed uncounted: only
// differences are read.
void OnMalloc(const volatile void*, size_t bytes) { Count(bytes); }

void OnFree(const volatile void* block) {
  const void* const p = const_cast<const void*>(block);
  if (__sanitizer_get_ownership(p)) Uncount(__sanitizer_get_allocated_size(p));
}

// Wanted for its effect: initialising it installs the hooks.
[[maybe_unused]] const bool hooked = __sanitizer_install_malloc_and_free_hooks(OnMalloc, OnFree) != 0;

#endif

}  // namespace

namespace hanaso_test {

int64_t HeapInUse() { return inUse.load(); }

void MarkHeapPeak() {
  atMark = inUse.load();
  peak = atMark.load();
}

// 1000 bytes at the mark, a rise to 1500 and a fall to 900 give 500.
int64_t HeapPeakSinceMark() { return peak.load() - atMark.load(); }

}  // namespace hanaso_test

#ifndef HANASO_COUNT_BY_SANITIZER_HOOKS

// The C library's allocator under the names it keeps for programs that
// put their own malloc before it; every block is counted at its usable size.
extern "C" {
void* __libc_malloc(size_t size);
void __libc_free(void* block);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* block, size_t size);
void* __libc_memalign(size_t alignment, size_t size);
void* __libc_valloc(size_t size);
void* __libc_pvalloc(size_t size);
}

namespace {

void* Counted(void* block) {
  if (block) Count(malloc_usable_size(block));
  return block;
}

}  // namespace

extern "C" {

void* malloc(size_t size) noexcept { return Counted(__libc_malloc(size)); }

void free(void* block) noexcept {
  // The size must be read before the block is given back.
  if (block) Uncount(malloc_usable_size(block));
  __libc_free(block);
}

void* calloc(size_t count, size_t size) noexcept { return Counted(__libc_calloc(count, size)); }

void* realloc(void* block, size_t size) noexcept {
  // Read first, as the old block may be gone after the call. Growing from 24 to 104 usable bytes
  // uncounts 24 before counting 104, so the peak does not take in both.
  const size_t before = block ? malloc_usable_size(block) : 0;
  void* moved = __libc_realloc(block, size);
  // A failed realloc keeps the block; one to size 0 frees it.
  if (moved || size == 0) Uncount(before);
  return Counted(moved);
}

void* reallocarray(void* block, size_t count, size_t size) noexcept {
  size_t bytes = 0;
  if (__builtin_mul_overflow(count, size, &bytes)) {
    errno = ENOMEM;
    return nullptr;
  }
  // The realloc above does the counting; counting here too would double it.
  return realloc(block, bytes);
}

void* memalign(size_t alignment, size_t size) noexcept { return Counted(__libc_memalign(alignment, size)); }
void* aligned_alloc(size_t alignment, size_t size) noexcept { return Counted(__libc_memalign(alignment, size)); }
void* valloc(size_t size) noexcept { return Counted(__libc_valloc(size)); }
void* pvalloc(size_t size) noexcept { return Counted(__libc_pvalloc(size)); }

int posix_memalign(void** out, size_t alignment, size_t size) noexcept {
  // With 8-byte pointers, 24 passes the first test but 24 & 23 is 16, so it is refused.
  if (alignment % sizeof(void*) != 0 || (alignment & (alignment - 1)) != 0) return EINVAL;
  void* block = Counted(__libc_memalign(alignment, size));
  if (!block) return ENOMEM;
  *out = block;
  return 0;
}

}  // extern "C"

#endif
