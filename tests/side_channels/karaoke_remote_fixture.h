#pragma once
// The karaoke remote of this PC on the simulated LAN with a partner: what
// the partner got on the two karaoke ports, datagrams from it, the display
// at rest holding a few lines, and the beeps.
#include <string>
#include <vector>

#include "platform/forms/as_user.h"
#include "platform/system/system.h"
#include "side_channels/karaoke.h"
#include "tests/lan/lan_test_support.h"

namespace hanaso_test {

class KaraokeRemoteFixture : public LanFixture {
protected:
  static constexpr uint16_t kPicturePort = 6728;
  static constexpr uint16_t kCharPort = 6716;
  static constexpr const char* kPartner = kMember1;

  void SetUp() override {
    LanFixture::SetUp();
    EnableMember(1, kPartner);
    lan.ClearSent();
  }

  static void ChoosePartner() {
    talk2e->PartnerSlot = 1;
    talk2e->PartnerAddress = kPartner;
    talk2e->PartnerLinkFlag = true;
  }

  static void CipherOn() {
    talk2e->Edit1->SetText("key");
    talk2e->CheckBox42->SetChecked(true);
  }

  // What the partner got on a karaoke port, deciphered while the cipher is on.
  std::vector<std::string> PartnerGot(uint16_t port) const {
    std::vector<std::string> texts = SentTo(kPartner, port);
    if (talk2e->CheckBox42->Checked())
      for (std::string& text : texts) text = talk2e->DecipherText(text);
    return texts;
  }
  // The settings lines the partner got on its monitor port.
  std::vector<std::string> SettingsToPartner() const {
    std::vector<std::string> lines = SentTo(kPartner, static_cast<uint16_t>(talk2e->MonitorPort));
    if (talk2e->CheckBox42->Checked())
      for (std::string& line : lines) line = talk2e->DecipherText(line);
    return lines;
  }

  // A datagram from the partner, enciphered while the cipher is on.
  void FromPartner(uint16_t port, const std::string& text) {
    Deliver(kPartner, port, talk2e->EncipherIfEnabled(text));
  }

  // The display at rest on `count` lines, the newest in the last row.
  static void DisplayLines(int count, const std::string& line = "abc") {
    talk2e->RestartDisplayWith(std::vector<std::string>(static_cast<size_t>(count), line));
  }
  static int Newest() { return talk2e->Scroll.BottomLine; }
  static int Visible() { return talk2e->Scroll.VisibleLines; }

  static void PressOn(forms::TrackBar* slider, uint16_t key, forms::ShiftState shift = 0) {
    forms::AsUser(*slider).KeyDown(key, shift);
  }

  static int Beeps() { return sys::RecordedBeeps(); }

  static constexpr uint16_t kLeft = 37, kUp = 38, kRight = 39, kDown = 40;
};

}  // namespace hanaso_test
