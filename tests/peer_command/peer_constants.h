#pragma once
// What several peer-command tests share: the first channel's inquiry ports
// and the display PC of the LAN.
#include <cstdint>

namespace hanaso_test {

constexpr uint16_t kInquiryPort = 6715;
constexpr uint16_t kBridgeInquiryPort = 6750;  // inquiries that came through the bridge
constexpr const char* kDisplayPc = "192.168.1.30";

}  // namespace hanaso_test
