#pragma once
// The operator's PC on the simulated LAN with a global address, its bridge
// list and the commands that leave it for the inquiry port.
#include <algorithm>
#include <string>
#include <vector>

#include "internet/ip_list.h"
#include "main_window/talk2e.h"
#include "peer_command/peer_command_datagram.h"
#include "tests/lan/lan_test_support.h"

namespace hanaso_test {

class RemoteOpFixture : public LanFixture {
protected:
  static constexpr const char* kGlobalIP = "198.51.100.4";
  // The address the tests put in the chosen bridge-list row.
  static constexpr const char* kRowAddress = "203.0.113.7";

  void SetUp() override {
    LanFixture::SetUp();
    Fip_list->Edit1->SetText(kGlobalIP);
    // The remote-operation groups, as "IPアドレス操作" shows them.
    Fip_list->Button5Click(Fip_list->Button5);
    lan.ClearSent();
    clocked.SendTimes.clear();
  }

  // Bridge-list row (0-7) holding address, chosen by its radio button and
  // ticked or not. A ticked row must pass the internet address check.
  void ChooseBridgeRow(size_t row, const std::string& address, bool ticked) {
    lan.AddHost(address);
    Fip_list->BridgeRowAddresses[row]->SetText(address);
    Fip_list->BridgeRowChoices[row]->SetChecked(true);
    Fip_list->BridgeRowEnables[row]->SetChecked(ticked);
    ASSERT_EQ(Fip_list->BridgeRowEnables[row]->Checked(), ticked);
  }

  // The datagrams sent to the inquiry port of the first channel, in order.
  std::vector<net::SimLan::Datagram> Commands() const {
    std::vector<net::SimLan::Datagram> commands;
    for (const auto& d : lan.Sent())
      if (d.ToPort == kPeerCommandPort) commands.push_back(d);
    return commands;
  }
  std::vector<std::string> CommandsTo(const std::string& address) const { return SentTo(address, kPeerCommandPort); }

  static bool HasLine(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }

  // The own addresses a command carries.
  static std::string Lan() { return talk2e->Edit35->Text(); }
  static std::string Global() { return Fip_list->Edit1->Text(); }
};

}  // namespace hanaso_test
