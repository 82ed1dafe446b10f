#pragma once
// The handwriting pad of this PC on the simulated LAN with member 1 as its
// partner: strokes and pen blocks it sends there, and what the partner's
// datagrams draw on its stage.
#include <string>
#include <vector>

#include "side_channels/pad_input.h"
#include "tests/lan/lan_test_support.h"

namespace hanaso_test {

class PadFixture : public LanFixture {
protected:
  static constexpr uint16_t kPadPort = 6737;

  void SetUp() override {
    LanFixture::SetUp();
    EnableMember(1, kMember1);
    EnableMember(2, kMember2);
    lan.ClearSent();
  }

  static void MakePartner(const std::string& address = kMember1) {
    talk2e->PartnerSlot = 1;
    talk2e->PartnerAddress = address;
    talk2e->PartnerLinkFlag = true;
  }
  // The writing PC: a partner and "パートナーに送信する。".
  static void Write() {
    MakePartner();
    Fpad_input->CheckBox3->SetChecked(true);
  }
  // The display PC, paired with member 1: "入力をＬＡＮに流す。" and "パートナーから受信する。".
  static void Receive() {
    MakePartner();
    talk2e->CheckBox22->SetChecked(true);
    Fpad_input->CheckBox1->SetChecked(true);
  }

  std::vector<std::string> StrokesTo(const std::string& ip) const { return SentTo(ip, kPadPort); }
  void DeliverStroke(const std::string& text, const std::string& from = kMember1) { Deliver(from, kPadPort, text); }

  // The settings lines that reached ip's monitor port, deciphered while the cipher is on.
  std::vector<std::string> SettingsLinesTo(const std::string& ip) const {
    std::vector<std::string> lines = SentTo(ip, static_cast<uint16_t>(talk2e->MonitorPort));
    if (talk2e->CheckBox42->Checked())
      for (std::string& line : lines) line = talk2e->DecipherText(line);
    return lines;
  }
  // The three lines of a pen block around its command line (UTF-8).
  static std::vector<std::string> Block(const std::u8string& command) {
    return {Sj(u8"$set$999:＜番号付き表示設定ファイル２＞"), Sj(command), "$end$"};
  }

  static gfx::Color StagePixel(int x, int y) { return Fpad_input->Image1->Picture().Pixel(x, y); }
  static gfx::Color SheetPixel(int x, int y) { return Fpad_input->Image2->Picture().Pixel(x, y); }
  static std::vector<uint32_t> StagePixels() { return Fpad_input->Image1->Picture().Pixels(); }

  static void CipherOn() {
    talk2e->Edit1->SetText("key");
    talk2e->CheckBox42->SetChecked(true);
  }
};

}  // namespace hanaso_test
