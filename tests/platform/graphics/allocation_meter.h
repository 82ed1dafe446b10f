#pragma once
// The largest single request to operator new while a meter lives: shows
// that a decoder refused a picture before allocating for it. The test
// program replaces the global operator new and delete for this.
#include <cstddef>

namespace gfx::testing_support {

class LargestAllocation {
public:
  LargestAllocation();
  ~LargestAllocation();
  LargestAllocation(const LargestAllocation&) = delete;
  LargestAllocation& operator=(const LargestAllocation&) = delete;

  size_t Bytes() const;
};

}  // namespace gfx::testing_support
