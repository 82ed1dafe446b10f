// Code 15 of the remote commands: pairing with the member the operator names,
// the reminder when the two are partners already, and two partners undone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/peer_command/numeric_test_support.h"

namespace hanaso_test {
namespace {

// Drives remote command 15 from the operator's datagram to what comes out: answers at the inquiry
// port, datagrams at the partner port, log lines and the pairing state in talk2e. A test first
// brings about a pairing through PairedWith, which lets a member's acceptance arrive, then sends
// the command with PairWith and compares complete datagram texts. SetUp has to fill the eight
// member slots beforehand, because the command names its target by address and the slot is found
// from that.
class PeerCommandNumericPairingTest : public NumericCommandFixture {
protected:
  void SetUp() override {
    NumericCommandFixture::SetUp();
    EnableAllMembers();
  }
  // The pairing as member k's acceptance leaves it.
  void PairedWith(int k) {
    Deliver(kMemberAddresses[k - 1], kPartnerPort, std::string(kMemberAddresses[k - 1]) + "," + kOwnIP + ",name,Req-Partner,Ans");
    ASSERT_EQ(talk2e->PartnerSlot, k);
    lan.ClearSent();
  }
  void PairWith(int k) { Send(Command(15, std::string(kMemberAddresses[k - 1]) + ",")); }
  std::vector<std::string> PartnerDatagramsTo(int k) const { return SentTo(kMemberAddresses[k - 1], kPartnerPort); }
  static std::string PartnerDatagram(int k, const std::string& command) {
    return std::string(kOwnIP) + "," + kMemberAddresses[k - 1] + "," + kOwnName + "," + command;
  }
};

struct ReminderCase {
  int Slot;
  const char8_t* Ending;
  bool SendFails;
};

TEST_F(PeerCommandNumericPairingTest, APartnerAlreadyPairedIsReminded) {
  const std::vector<ReminderCase> cases = {
      {1, u8"とパートナになっています。念押しする。", false},
      {4, u8"とパートナになっています。", false},
      {1, u8"とパートナになっています。念押しする。", true},
  };
  for (const ReminderCase& c : cases) {
    SCOPED_TRACE(c.Slot);
    PairedWith(c.Slot);
    // The failure is tied to the partner port 6719, so the reminder is lost while the answer to
    // the operator on 6715 still goes out, with the same wording as after a good send.
    clocked.failingSendPort = c.SendFails ? kPartnerPort : 0;
    // The log keeps the lines of earlier rounds, so the error is judged by the increase and not by
    // the total.
    const int errorsBefore = LogCount(u8"【通信エラー】【ip100】");
    PairWith(c.Slot);
    clocked.failingSendPort = 0;
    EXPECT_EQ(AnswersToOperator(), std::vector<std::string>{AnswerLine(Sj(u8"○【応答】OWNはPC-") +
                                                                       std::to_string(c.Slot) + Sj(c.Ending))});
    EXPECT_TRUE(LogContains(u8"★パートナになっているが、念押し通信をする。"));
    const std::vector<std::string> reminders = PartnerDatagramsTo(c.Slot);
    if (c.SendFails) {
      EXPECT_TRUE(reminders.empty());
      EXPECT_EQ(LogCount(u8"【通信エラー】【ip100】"), errorsBefore + 1);
    } else {
      EXPECT_EQ(reminders, std::vector<std::string>{PartnerDatagram(c.Slot, "nen_oshi,Req")});
    }
    EXPECT_EQ(talk2e->PartnerSlot, c.Slot) << "the pairing stays";
  }
}

TEST_F(PeerCommandNumericPairingTest, AnotherMemberIsAskedTwiceAfterThePartnerIsReleased) {
  PairedWith(3);
  PairWith(5);
  // The order matters: the old partner is released before the new member is asked.
  EXPECT_EQ(AnswersToOperator(),
            (std::vector<std::string>{AnswerLine(u8"【応答】パートナーを解除し、元パートナーに解除通信を送信した。"),
                                      AnswerLine(u8"【応答】「なってよ」ボタンを2度押しした。")}));
  EXPECT_EQ(PartnerDatagramsTo(3), std::vector<std::string>{PartnerDatagram(3, "Can-Partner,Ans")});
  const std::string request = PartnerDatagram(5, "Req-Partner,Req");
  EXPECT_EQ(PartnerDatagramsTo(5), (std::vector<std::string>{request, request}));
  EXPECT_EQ(talk2e->PartnerSlot, 0) << "the member's acceptance makes the pair";
  EXPECT_TRUE(LogContains(u8"★パートナーの遠隔操作命令を受信した：192.168.1.25"));
}

TEST_F(PeerCommandNumericPairingTest, TwoPartnersAreUndoneBeforeThePairing) {
  PairedWith(2);
  // A second "パートナー" mark, as a lost release would leave it.
  talk2e->PartnerReleaseButtons[6]->SetVisible(true);
  talk2e->PartnerRequestButtons[6]->SetVisible(false);
  PairWith(4);
  const std::vector<std::string> answers = AnswersToOperator();
  ASSERT_EQ(answers.size(), 3u);
  EXPECT_EQ(answers[0], AnswerLine(u8"【応答】OWNのパートナの数が2個以上になっていたの強制的に戻した。"));
  EXPECT_TRUE(LogContains(u8"【エラー】■■パートナの数が2個以上■■になっていたの強制的に「全て」戻した。"));
  for (size_t k = 0; k < 8; ++k) {
    EXPECT_TRUE(talk2e->PartnerRequestButtons[k]->Visible()) << k;
    EXPECT_FALSE(talk2e->PartnerReleaseButtons[k]->Visible()) << k;
  }
  EXPECT_TRUE(PartnerDatagramsTo(2).empty()) << "nobody is told of the undoing";
  // The undoing does not end the command: slot 4 still gets its two requests.
  EXPECT_EQ(PartnerDatagramsTo(4).size(), 2u);
}

TEST_F(PeerCommandNumericPairingTest, AnAddressOfNoMemberOnlyLogs) {
  PairedWith(1);
  Send(Command(15, "192.168.1.99,"));
  EXPECT_TRUE(LogContains(u8"★パートナーの遠隔操作命令を受信した：192.168.1.99"));
  // The sender's address is what is tested, so a datagram from another host in the list does not
  // fail the check.
  for (const auto& d : lan.Sent()) EXPECT_NE(d.FromIP, kOwnIP) << "nothing answered or sent: " << d.Data;
  EXPECT_EQ(talk2e->PartnerSlot, 1);
}

}  // namespace
}  // namespace hanaso_test
