#pragma once
// The first channel's ports of the datagrams the correction windows send.
#include <cstdint>

namespace hanaso_test {

constexpr uint16_t kRubyPort = 6736;        // readings put on the display
constexpr uint16_t kCorrectionPort = 6739;  // corrections of sent lines

}  // namespace hanaso_test
