#pragma once
// Bytes the allocator has handed out and not had back, so that a test can
// tell memory that stays bounded from memory that grows with the input.
#include <malloc.h>

#include <cstdint>

namespace hanaso_test {

inline int64_t HeapBytesInUse() {
  const struct mallinfo2 info = mallinfo2();
  return static_cast<int64_t>(info.uordblks + info.hblkhd);
}

}  // namespace hanaso_test
