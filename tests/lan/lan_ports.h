#pragma once
// The first channel's ports that several of the LAN tests send to or read.
#include <cstdint>

namespace hanaso_test {

constexpr uint16_t kPartnerMonitorPort = 6712;  // the partner's monitor and settings
// The member search: its requests, the answers to them, and the notices of leaving.
constexpr uint16_t kSearchRequestPort = 6722;
constexpr uint16_t kSearchAnswerPort = 6718;
constexpr uint16_t kLeavePort = 6724;

}  // namespace hanaso_test
