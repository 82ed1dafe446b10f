#pragma once
// The telop window of this PC on the simulated LAN with members 1 and 2:
// blocks it sends, blocks delivered to it from a member as datagrams.
#include <optional>
#include <string>
#include <vector>

#include "side_channels/oshirase_9i.h"
#include "tests/lan/lan_test_support.h"
#include "tests/support/relay_tap.h"

namespace hanaso_test {

class TelopChannelFixture : public LanFixture {
protected:
  static constexpr uint16_t kTelopPort = 6731;

  void SetUp() override {
    LanFixture::SetUp();
    EnableMember(1, kMember1);
    EnableMember(2, kMember2);
    lan.ClearSent();
  }

  static std::string Header() { return Sj(u8"999:＜番号付き表示設定ファイル２＞"); }

  // This PC takes telops.
  static void TakeTelops() { Foshirase_9i->CheckBox12->SetChecked(false); }

  // Each line as one datagram from a member, enciphered while the cipher is on.
  void DeliverLines(const std::vector<std::string>& lines, const std::string& from = kMember1) {
    for (const std::string& line : lines) Deliver(from, kTelopPort, talk2e->EncipherIfEnabled(line));
  }
  // The header, the lines and the end marker.
  void DeliverBlock(const std::vector<std::string>& lines, const std::string& from = kMember1) {
    DeliverLines({Header()}, from);
    DeliverLines(lines, from);
    DeliverLines({"$end$"}, from);
  }

  // What member k's telop port received, deciphered while the cipher is on.
  std::vector<std::string> TelopLinesTo(const std::string& member) const {
    std::vector<std::string> lines = SentTo(member, kTelopPort);
    if (talk2e->CheckBox42->Checked())
      for (std::string& line : lines) line = talk2e->DecipherText(line);
    return lines;
  }

  static void CipherOn() {
    talk2e->Edit1->SetText("key");
    talk2e->CheckBox42->SetChecked(true);
  }

  static std::vector<std::string> RecordLines() { return talk2e->RichEdit3->Lines().Lines(); }
};

}  // namespace hanaso_test
