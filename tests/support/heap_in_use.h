#pragma once
// Bytes the allocator has handed out and not had back, so that a test can
// tell memory that stays bounded from memory that grows with the input.
// Every malloc counts, the C libraries' as well as operator new's. Under
// AddressSanitizer glibc's statistics stay at zero (its allocator takes
// every request), so the sanitizer's own count is read there.
#include <cstdint>

#if defined(__SANITIZE_ADDRESS__)
#define HANASO_HEAP_IN_USE_FROM_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HANASO_HEAP_IN_USE_FROM_SANITIZER 1
#endif
#endif

#ifdef HANASO_HEAP_IN_USE_FROM_SANITIZER
#include <sanitizer/allocator_interface.h>
#else
#include <malloc.h>
#endif

namespace hanaso_test {

inline int64_t HeapBytesInUse() {
#ifdef HANASO_HEAP_IN_USE_FROM_SANITIZER
  return static_cast<int64_t>(__sanitizer_get_current_allocated_bytes());
#else
  const struct mallinfo2 info = mallinfo2();
  return static_cast<int64_t>(info.uordblks + info.hblkhd);
#endif
}

}  // namespace hanaso_test
