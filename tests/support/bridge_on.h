#pragma once
// The bridge switched on as a user does it: an internet-side address first
// (unless the test gave one), then the bridge box.
#include "internet/ip_list.h"

namespace hanaso_test {

inline constexpr const char* kBridgeInternetAddress = "203.0.113.1";

inline void TurnBridgeOn() {
  if (Fip_list->Edit1->Text().empty()) Fip_list->Edit1->SetText(kBridgeInternetAddress);
  Fip_list->CheckBox40->SetChecked(true);
}

}  // namespace hanaso_test
