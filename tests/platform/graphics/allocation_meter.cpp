/*
 * Replaces the program's global operator new so that, while metering is on, the size of each
 * request is compared with a shared running maximum. Constructing a meter zeroes that maximum and
 * switches metering on, destroying one switches it off, so only one may live at a time.
 */
#include "allocation_meter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<bool> metering{false};
std::atomic<size_t> largest{0};

void Note(size_t bytes) {
  if (!metering.load(std::memory_order_relaxed)) return;
  size_t seen = largest.load(std::memory_order_relaxed);
  // A failed exchange reloads seen, so the loop ends once another thread has stored a size at
  // least as large.
  while (bytes > seen && !largest.compare_exchange_weak(seen, bytes, std::memory_order_relaxed)) {
  }
}

}  // namespace

// The array, nothrow and sized forms of the library call these two.
void* operator new(size_t bytes) {
  Note(bytes);
  if (void* p = std::malloc(bytes == 0 ? 1 : bytes)) return p;
  throw std::bad_alloc();
}

void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }

namespace gfx::testing_support {

LargestAllocation::LargestAllocation() {
  largest = 0;
  metering = true;
}

LargestAllocation::~LargestAllocation() { metering = false; }

size_t LargestAllocation::Bytes() const { return largest; }

}  // namespace gfx::testing_support
