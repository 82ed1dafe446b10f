#pragma once
// The contact window of the program under test with two members on the
// simulated LAN: what a user types into it and what left for the members.
#include <string>
#include <vector>

#include "platform/forms/as_user.h"
#include "side_channels/renraku_9i.h"
#include "tests/lan/lan_test_support.h"

namespace hanaso_test {

class ContactPostFixture : public LanFixture {
protected:
  static constexpr uint16_t kContactPort = 6727;

  void SetUp() override {
    LanFixture::SetUp();
    EnableMember(1, kMember1);
    EnableMember(2, kMember2);
    Frenraku_9i->Show();
    lan.ClearSent();
  }

  // Text typed into the input box, then Enter.
  static void Post(const std::string& text) {
    forms::AsUser box(*Frenraku_9i->RichEdit1);
    box.Paste(text);
    box.Press(forms::vk::Return);
  }
  static void Post(const std::u8string& text) { Post(Sj(text)); }
  static std::string ContactInput() { return Frenraku_9i->RichEdit1->Text(); }
  static const std::vector<std::string>& History() { return Frenraku_9i->RichEdit2->Lines().Lines(); }

  // What reached ip's contact port.
  std::vector<std::string> ContactsTo(const std::string& ip) const { return SentTo(ip, kContactPort); }
  // The same, of what left fromIP's port 6727.
  std::vector<std::string> ContactsFrom(const std::string& fromIP, const std::string& ip) const {
    std::vector<std::string> texts;
    for (const auto& d : lan.Sent())
      if (d.FromIP == fromIP && d.FromPort == kContactPort && d.ToIP == ip && d.ToPort == kContactPort)
        texts.push_back(d.Data);
    return texts;
  }
  // Every destination of a datagram to a contact port.
  std::vector<std::string> ContactDestinations() const {
    std::vector<std::string> destinations;
    for (const auto& d : lan.Sent())
      if (d.ToPort == kContactPort) destinations.push_back(d.ToIP);
    return destinations;
  }
};

}  // namespace hanaso_test
