#pragma once
// The running program as a PC that other PCs ask and command on its inquiry
// port: its own name and addresses, the rows of its three address lists as
// text, and the message log's lines as UTF-8.
#include <string>
#include <utility>
#include <vector>

#include "internet/ip_list.h"
#include "main_window/msg_box.h"
#include "main_window/talk2e.h"
#include "platform/text/cp932.h"
#include "tests/lan/lan_test_support.h"
#include "tests/peer_command/peer_constants.h"
#include "tests/support/bridge_on.h"

namespace hanaso_test {

// The internet window's modes that the senders choose by.
struct PeerModes {
  bool remote, internetOnly, lanTest, bridge;
};

class PeerCommandFixture : public LanFixture {
protected:
  static constexpr const char* kGlobal = "203.0.113.5";
  static constexpr const char* kAsker = "192.168.1.20";
  static constexpr const char* kHome = "203.0.113.40";

  // PC "受付PC", LAN 192.168.1.10, global 203.0.113.5, no member address yet.
  void SetUp() override {
    LanFixture::SetUp();
    lan.AddHost(kAsker);
    talk2e->Edit30->SetText(Sj(u8"受付PC"));
    Fip_list->Edit1->SetText(kGlobal);
    for (const MemberSlot& slot : talk2e->Members) slot.Address->SetText("");
    Restart();
  }

  // Forgets what was sent so far, with its send times.
  void Restart() {
    lan.ClearSent();
    clocked.SendTimes.clear();
  }

  // The mode boxes as the commands read them. Their own handlers stay out:
  // ending a mode leaves the team, which would empty the members asked here.
  static void SetModes(const PeerModes& modes) {
    // The bridge first: turning it on ends internet-only mode.
    if (modes.bridge)
      TurnBridgeOn();
    else
      SetQuietly(*Fip_list->CheckBox40, false);
    SetQuietly(*Fip_list->CheckBox48, modes.remote);
    SetQuietly(*Fip_list->CheckBox6, modes.internetOnly);
    SetQuietly(*Fip_list->CheckBox25, modes.lanTest);
  }
  static void SetQuietly(forms::CheckBox& box, bool checked) {
    auto click = std::move(box.OnClick);
    box.SetChecked(checked);
    box.OnClick = std::move(click);
  }

  // A row as "+name,address" (ticked) or "-name,address", with " bridged"
  // for a member slot whose bridge flag is ticked.
  static std::string RowText(const MemberSlot& row) {
    return (row.Enable->Checked() ? "+" : "-") + text::ToUtf8(row.Name->Text()) + "," + row.Address->Text() +
           (row.Bridge && row.Bridge->Checked() ? " bridged" : "");
  }
  static std::string Member(int k) { return RowText(talk2e->Members[static_cast<size_t>(k - 1)]); }
  static std::string BridgeRow(size_t row) {
    return RowText({Fip_list->BridgeRowEnables[row], Fip_list->BridgeRowNames[row], Fip_list->BridgeRowAddresses[row]});
  }
  static std::string SearchRow(size_t row) {
    return RowText({Fip_list->SearchRowEnables[row], Fip_list->SearchRowNames[row], Fip_list->SearchRowAddresses[row]});
  }

  // Writes and ticks a row, as the user would.
  static void TickMember(int k, const std::u8string& name, const std::string& address, bool bridged = false) {
    const MemberSlot& slot = talk2e->Members[static_cast<size_t>(k - 1)];
    slot.Name->SetText(Sj(name));
    slot.Address->SetText(address);
    slot.Enable->SetChecked(true);
    slot.Bridge->SetChecked(bridged);
  }
  static void TickSearchRow(size_t row, const std::u8string& name, const std::string& address) {
    Fip_list->SearchRowNames[row]->SetText(Sj(name));
    Fip_list->SearchRowAddresses[row]->SetText(address);
    Fip_list->SearchRowEnables[row]->SetChecked(true);
  }
  static void TickBridgeRow(size_t row, const std::u8string& name, const std::string& address) {
    Fip_list->BridgeRowNames[row]->SetText(Sj(name));
    Fip_list->BridgeRowAddresses[row]->SetText(address);
    Fip_list->BridgeRowEnables[row]->SetChecked(true);
  }

  std::vector<std::string> LogLinesUtf8From(int first) const {
    std::vector<std::string> lines;
    for (const std::string& line : LogLinesFrom(first)) lines.push_back(text::ToUtf8(line));
    return lines;
  }
};

}  // namespace hanaso_test
