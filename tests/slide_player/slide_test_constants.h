#pragma once
// What several slide tests share: the slide port, the colour they paint to
// see whether a page drew, and the row of a table of line limits.
#include <cstddef>
#include <cstdint>

#include "platform/graphics/types.h"

namespace hanaso_test {

constexpr uint16_t kSlidePort = 6733;
constexpr gfx::Color kGreen = gfx::RGB(0, 255, 0);

// A page with one line of lineBytes bytes, plain or enciphered, and whether
// it leaves.
struct LineLimitCase {
  bool cipher;
  size_t lineBytes;
  bool sent;
};

}  // namespace hanaso_test
