// Alerts of the eight-person monitor between PCs: the four senders, a call
// received from a member with what it sends on, and the marks of the panes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "main_window/msg_box.h"
#include "side_channels/moni8_9i.h"
#include "tests/peer_command/numeric_test_support.h"

namespace hanaso_test {
namespace {

// Plays both ends of the alert traffic with all eight members ticked. Deliver hands this PC a
// datagram as if a member had sent it, the Send methods of Fip_list start an alert from here, and
// the tests then compare what each member received, the marks, colour and caption of the monitor,
// and the log. An alert has the fields code, name, mark and address; the mark is empty except in
// code 53.
class PeerCommandAlertsTest : public NumericCommandFixture {
protected:
  // The members are ticked after the base set-up, because a mark change goes to ticked members
  // only.
  void SetUp() override {
    NumericCommandFixture::SetUp();
    EnableAllMembers();
  }
  // The texts each member received on the inquiry port, member 1 first.
  std::vector<std::vector<std::string>> ReceivedByMembers() const {
    std::vector<std::vector<std::string>> received;
    for (const char* address : kMemberAddresses) received.push_back(SentTo(address, kInquiryPort));
    return received;
  }
  // k counts members from 1 while the button array counts from 0, so MarkOf(3) reads element 2.
  std::string MarkOf(int k) const { return text::ToUtf8(Fmoni8_9i->AlertMarkButtons[static_cast<size_t>(k - 1)]->Caption()); }
};

TEST_F(PeerCommandAlertsTest, ACallFromMemberThreeColoursMarksTellsTheMembersAndAcknowledges) {
  Deliver(kMemberAddresses[2], kInquiryPort, std::string("52,CALLER,,") + kMemberAddresses[2]);
  EXPECT_EQ(Fmoni8_9i->Color(), 0x0000FF);
  EXPECT_EQ(text::ToUtf8(Fmoni8_9i->Caption()), "★見て！★【CALLER】");
  EXPECT_EQ(MarkOf(3), "●");
  EXPECT_EQ(MarkOf(2), "○");
  const std::string markChange = "53,OWN," + Sj(u8"！") + "," + kOwnIP;
  // Every member, the caller included, is told by code 53 that this PC's mark is now ！.
  std::vector<std::vector<std::string>> expected(8, std::vector<std::string>{markChange});
  // The caller gets three texts in this order: the answer to its call, the mark change sent to
  // all, and last the ＃ that goes to it alone.
  expected[2] = {AnswerLine(u8"□【「8人モニターの注意喚起「注●」送信」の応答】"), markChange,
                 "53,OWN," + Sj(u8"＃") + "," + kOwnIP};
  EXPECT_EQ(ReceivedByMembers(), expected);
  EXPECT_TRUE(LogContains(u8"■8人モニターの注意喚起「注●」送信を受信した：192.168.1.23"));
  EXPECT_TRUE(LogContains(u8"★注意喚起「マーク変更『！』」全員送信---"));
}

TEST_F(PeerCommandAlertsTest, AMarkChangeGoesOnPastAMemberThatCannotBeReached) {
  // Only sends to member 3 fail. Its list must stay empty, the five members after it must still be
  // served, and the error is logged once.
  clocked.failingSendHost = kMemberAddresses[2];
  Fip_list->SendAlertMarkChange(Sj(u8"○"));
  const std::string markChange = "53,OWN," + Sj(u8"○") + "," + kOwnIP;
  std::vector<std::vector<std::string>> expected(8, std::vector<std::string>{markChange});
  expected[2].clear();
  EXPECT_EQ(ReceivedByMembers(), expected);
  EXPECT_EQ(LogCount(u8"【通信エラー】【ip53】LANケーブルが外れたりルータが切れた可能性あり。"), 1);
}

TEST_F(PeerCommandAlertsTest, AMarkChangeGoesToTickedMembersOnly) {
  // Index 5 is member 6. The sent list is cleared after the tick is removed, so that nothing the
  // click itself may send is counted.
  talk2e->Members[5].Enable->SetChecked(false);
  lan.ClearSent();
  Fip_list->SendAlertMarkChange(Sj(u8"○"));
  const std::vector<std::vector<std::string>> received = ReceivedByMembers();
  for (size_t k = 0; k < 8; ++k) EXPECT_EQ(received[k].size(), k == 5 ? 0u : 1u) << "member " << k + 1;
}

struct SenderCase {
  const char* Name;
  // A pointer to a member function lets one loop drive all three senders, which differ only in
  // code, title and error tag.
  void (TFip_list::*Send)(const std::string& address);
  const char* Code;
  const char8_t* Title;
  const char* Tag;
};

const SenderCase kSenders[] = {
    {"call", &TFip_list::SendAlertMark, "52", u8"★注意喚起「注」送信の遠隔操作の送信：", "ip52"},
    {"clear", &TFip_list::SendAlertClear, "54", u8"★注意喚起「注解除」の送信：", "ip54"},
    {"call to all", &TFip_list::SendAlertAll, "55", u8"★注意喚起「全員注」送信の遠隔操作の送信：", "ip55"},
};

TEST_F(PeerCommandAlertsTest, EachSenderNamesTheAddressTheOnlineListShowsOrTheLanOne) {
  F_msg_box->Hide();
  for (const SenderCase& c : kSenders) {
    SCOPED_TRACE(c.Name);
    for (const bool onlineListShown : {false, true}) {
      Fip_list->GroupBox15->SetVisible(onlineListShown);
      lan.ClearSent();
      (Fip_list->*c.Send)(kMemberAddresses[1]);
      // The address in field 3 follows the visibility of GroupBox15: the global address while it
      // is shown, the LAN address otherwise. The mark field stays empty, which gives the two
      // commas in a row after OWN.
      const std::string own = onlineListShown ? kGlobal : kOwnIP;
      EXPECT_EQ(SentTo(kMemberAddresses[1], kInquiryPort), std::vector<std::string>{std::string(c.Code) + ",OWN,," + own});
    }
    EXPECT_TRUE(LogContains(std::u8string(c.Title) + u8"192.168.1.22"));
  }
  EXPECT_TRUE(LogContains(u8"【ﾒｯｾｰｼﾞ種類】ﾊﾟｿｺﾝ名(L)LANｱﾄﾞﾚｽ(I)ｲﾝﾀｰﾈｯﾄｱﾄﾞﾚｽ："));
  EXPECT_FALSE(F_msg_box->Visible()) << "the lines wait for the user to open the window";
}

TEST_F(PeerCommandAlertsTest, EachSenderRefusesABadAddressAndReportsASendThatFails) {
  for (const SenderCase& c : kSenders) {
    SCOPED_TRACE(c.Name);
    // An empty text, an address with three parts and the loopback address. The last is well formed
    // and is refused all the same.
    for (const char* bad : {"", "192.168.1", "127.0.0.1"}) {
      // Counted against the state before the call, since the three senders write the same refusal
      // into one log.
      const int before = LogCount(std::string("送信するＩＰアドレスが不正⇒") + bad);
      lan.ClearSent();
      (Fip_list->*c.Send)(bad);
      EXPECT_TRUE(lan.Sent().empty()) << bad;
      EXPECT_EQ(LogCount(std::string("送信するＩＰアドレスが不正⇒") + bad), before + 1) << bad;
    }
    clocked.failingSendHost = kMemberAddresses[4];
    (Fip_list->*c.Send)(kMemberAddresses[4]);
    clocked.failingSendHost.clear();
    // The tag differs from sender to sender, so an absolute count of one holds although the log is
    // not cleared between them.
    EXPECT_EQ(LogCount(std::string("【通信エラー】【") + c.Tag + "】"), 1);
  }
}

TEST_F(PeerCommandAlertsTest, AMarkChangeMarksTheSendersPaneOnly) {
  Deliver(kSource, kInquiryPort, std::string("53,X,") + Sj(u8"◆") + "," + "192.168.1.99");
  for (int k = 1; k <= 8; ++k) EXPECT_EQ(MarkOf(k), "○") << "an address of no member marks nothing";
  Deliver(kSource, kInquiryPort, std::string("53,X,") + Sj(u8"◆") + "," + kMemberAddresses[2]);
  EXPECT_EQ(text::ToUtf8(Fmoni8_9i->Button21->Caption()), "◆");
  EXPECT_EQ(MarkOf(4), "○");
}

TEST_F(PeerCommandAlertsTest, AClearRestoresTheMonitorAndTellsTheMembers) {
  Deliver(kMemberAddresses[2], kInquiryPort, std::string("55,CALLER,,") + kMemberAddresses[2]);
  EXPECT_EQ(Fmoni8_9i->Color(), 0x00FFFF);
  EXPECT_EQ(text::ToUtf8(Fmoni8_9i->Caption()), "★全員！★【CALLER】");
  // Drops the mark changes caused by the call to all, so that the list of member 1 below holds
  // only the ○ sent by the clear.
  lan.ClearSent();
  Deliver(kMemberAddresses[2], kInquiryPort, std::string("54,CALLER,,") + kMemberAddresses[2]);
  // A clear gives the monitor the current colour of the main window, not a fixed one.
  EXPECT_EQ(Fmoni8_9i->Color(), talk2e->Color());
  EXPECT_EQ(text::ToUtf8(Fmoni8_9i->Caption()), "８人モニター(ctrl+8)");
  EXPECT_EQ(MarkOf(3), "○");
  EXPECT_EQ(SentTo(kMemberAddresses[0], kInquiryPort), std::vector<std::string>{"53,OWN," + Sj(u8"○") + "," + kOwnIP});
}

}  // namespace
}  // namespace hanaso_test
