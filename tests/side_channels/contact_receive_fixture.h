#pragma once
// The contact window as a receiving PC of a team on the simulated LAN: two
// members, the contact port's datagrams, the history and the message log.
#include <string>
#include <vector>

#include "internet/ip_list.h"
#include "main_window/talk2e.h"
#include "side_channels/renraku_9i.h"
#include "tests/lan/lan_test_support.h"

namespace hanaso_test {

class ContactReceiveFixture : public LanFixture {
protected:
  static constexpr uint16_t kContactPort = 6727;
  static constexpr const char* kMemberName = "PC-A";

  void SetUp() override {
    LanFixture::SetUp();
    EnableMember(1, kMember1);
    EnableMember(2, kMember2);
    talk2e->Members[0].Name->SetText(kMemberName);
    // Outside bridge mode unless a test turns it on.
    Fip_list->GroupBox21->SetVisible(false);
    lan.ClearSent();
  }

  void Contact(const std::string& from, const std::string& text) { Deliver(from, kContactPort, text); }
  void Contact(const std::string& from, const std::u8string& text) { Contact(from, Sj(text)); }

  static const std::vector<std::string>& History() { return Frenraku_9i->RichEdit2->Lines().Lines(); }
  static std::vector<std::string> SjLines(const std::vector<std::u8string>& lines) {
    std::vector<std::string> out;
    for (const auto& line : lines) out.push_back(Sj(line));
    return out;
  }
  // What left for the peer at ip on the contact port, in order.
  std::vector<std::string> ContactsTo(const std::string& ip) const { return SentTo(ip, kContactPort); }

  void CipherOn() {
    talk2e->Edit1->SetText("key");
    talk2e->CheckBox42->SetChecked(true);
  }
};

}  // namespace hanaso_test
