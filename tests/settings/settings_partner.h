#pragma once
// The partner PC that the settings tests send settings to.

namespace hanaso_test {

constexpr const char* kPartnerIP = "192.168.1.21";

}  // namespace hanaso_test
