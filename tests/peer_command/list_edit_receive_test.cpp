// "Add" and "Del" as another PC sends them: the answers that go back to the
// reply-to address, in order, and the rows of the three lists afterwards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "main_window/notice_rate.h"
#include "internet/ip_list.h"
#include "main_window/talk2e.h"
#include "platform/text/cp932.h"
#include "tests/peer_command/peer_test_support.h"

namespace hanaso_test {
namespace {

class PeerCommandListEditTest : public PeerCommandFixture {
protected:
  // A command from the asker, to the inquiry port or through the bridge.
  void Command(const std::string& text, bool throughBridge = false) {
    lan.Inject(kAsker, kInquiryPort, kOwnIP, throughBridge ? kBridgeInquiryPort : kInquiryPort, text);
    loop.RunPending();
  }
  void Add(const std::string& address, bool throughBridge = false) {
    Command("Add," + Sj(u8"在宅") + "," + address + "," + kAsker, throughBridge);
  }
  void Del(const std::string& address, bool throughBridge = false) {
    Command("Del," + Sj(u8"在宅") + "," + address + "," + kAsker, throughBridge);
  }

  // The answers at the asker's inquiry port, as UTF-8.
  std::vector<std::string> Answers() const {
    std::vector<std::string> answers;
    for (const std::string& data : SentTo(kAsker, kInquiryPort)) answers.push_back(text::ToUtf8(data));
    return answers;
  }
  // The port each answer left from.
  std::vector<uint16_t> AnswerSourcePorts() const {
    std::vector<uint16_t> ports;
    for (const auto& d : lan.Sent())
      if (d.ToIP == kAsker && d.ToPort == kInquiryPort) ports.push_back(d.FromPort);
    return ports;
  }

  static std::string Short(const std::string& kind, const std::string& address) {
    return "Ans," + kind + "受付PC：在宅," + address;
  }
  static std::string Long(const std::string& kind, const std::string& address) {
    return "Ans," + kind + "受付PC(L)192.168.1.10(I)203.0.113.5：在宅," + address;
  }
};

TEST_F(PeerCommandListEditTest, ADirectAddFillsTheFreeMemberSlotAndSearchRowAndSaysSo) {
  // Slot 2 still shows the address but is not ticked: it does not hold it.
  TickMember(2, u8"古い", kHome);
  talk2e->Members[1].Enable->SetChecked(false);
  Restart();
  Add(kHome);
  EXPECT_EQ(Answers(), (std::vector<std::string>{Long("☆【Addの応答】", kHome), Short("○【メンバにIP追加した】", kHome),
                                                 Short("○【探索するIPにIPを追加した】", kHome)}));
  EXPECT_EQ(Member(1), "+在宅,203.0.113.40") << "a direct Add leaves the bridge flag";
  EXPECT_EQ(Member(2), "-古い,203.0.113.40");
  EXPECT_EQ(SearchRow(0), "+在宅,203.0.113.40");
  EXPECT_EQ(BridgeRow(0), "-,") << "a direct Add never touches the bridge list";
  EXPECT_EQ(AnswerSourcePorts(), (std::vector<uint16_t>{kInquiryPort, kInquiryPort, kInquiryPort}));
  EXPECT_TRUE(LogContains(u8"★IPアドレスリストの追加命令を受信した：在宅：203.0.113.40"));

  Restart();
  Add(kHome);
  EXPECT_EQ(Answers(), (std::vector<std::string>{Long("☆【Addの応答】", kHome), Short("◎【メンバに同じIPあり】", kHome),
                                                 Short("◎【探索するIPに同じIPあり】", kHome)}));
  EXPECT_EQ(Member(3), "-,") << "nothing written twice";
  EXPECT_TRUE(LogContains(u8"☆メンバーページに同じアドレスがあった。"));
  EXPECT_TRUE(LogContains(u8"☆インターネットで接続に同じアドレスがあった。"));
}

TEST_F(PeerCommandListEditTest, AnAddOfAnOwnAddressChangesNothingAndAnswersTwice) {
  for (const std::string own : {kOwnIP, kGlobal}) {
    SCOPED_TRACE(own);
    Restart();
    Add(own);
    EXPECT_EQ(Answers(), (std::vector<std::string>{Long("☆【Addの応答】", own), Short("◎【自分のIPだった】", own)}));
    EXPECT_EQ(Member(1), "-,");
    EXPECT_EQ(SearchRow(0), "-,");
  }
  // One sender's repeat of a notice within a second is written as the second ends.
  loop.Advance(NoticeRate::kPeriod);
  EXPECT_EQ(LogCount(u8"☆自分のアドレスの追加命令だったので無視した。"), 2);
}

TEST_F(PeerCommandListEditTest, FullListsAnswerNoRoomAndTheOtherListIsStillHandled) {
  for (int k = 1; k <= 8; ++k) TickMember(k, u8"", "192.168.1." + std::to_string(30 + k));
  Add(kHome);
  EXPECT_EQ(Answers(), (std::vector<std::string>{Long("☆【Addの応答】", kHome), Short("▲【メンバに空きが無い】", kHome),
                                                 Short("○【探索するIPにIPを追加した】", kHome)}));
  for (size_t row = 1; row < 8; ++row) TickSearchRow(row, u8"", "203.0.113." + std::to_string(50 + row));
  Restart();
  Add("203.0.113.99");
  EXPECT_EQ(Answers().back(), Short("▲【探索するIPに空きが無い】", "203.0.113.99"));
}

TEST_F(PeerCommandListEditTest, AnAddThroughTheBridgeTicksTheBridgeFlagAndFillsTheBridgeList) {
  Add(kHome, true);
  EXPECT_EQ(Answers(), (std::vector<std::string>{Long("☆【Addの応答】", kHome), Short("○【メンバにIP追加した】", kHome),
                                                 Short("○【ブリッジにIPを追加した】", kHome)}));
  EXPECT_EQ(Member(1), "+在宅,203.0.113.40 bridged");
  EXPECT_EQ(BridgeRow(0), "+在宅,203.0.113.40");
  EXPECT_EQ(SearchRow(0), "-,") << "an Add through the bridge never touches the search list";
  EXPECT_EQ(AnswerSourcePorts(), (std::vector<uint16_t>{kBridgeInquiryPort, kBridgeInquiryPort, kBridgeInquiryPort}));

  Restart();
  Add(kHome, true);
  EXPECT_EQ(Answers().back(), Long("◎【ブリッジに同じIPあり】", kHome));
  EXPECT_TRUE(LogContains(u8"★ブリッジに同じアドレスがあった。"));
}

// Ticking a member slot does not check its address: what is not a plain
// dotted address must never reach a slot. It is refused as such, also while
// the own global address is empty, as on a PC without internet.
TEST_F(PeerCommandListEditTest, AnAddOfAMalformedOrEmptyAddressIsRefusedAndWritesNoRow) {
  for (const std::string global : {kGlobal, ""}) {
    Fip_list->Edit1->SetText(global);
    for (const std::string address : {"999.1.1.1", "", "1.2.3", "pc.example"}) {
      SCOPED_TRACE(global + " / " + address);
      Restart();
      const int before = LogCount(u8"★追加命令のIPアドレスが正しくないので、リストに入れなかった：");
      Add(address);
      const std::string header = "Ans,☆【Addの応答】受付PC(L)192.168.1.10(I)" + global + "：在宅," + address;
      EXPECT_EQ(Answers(), (std::vector<std::string>{header, Short("×【IPアドレスが正しくない】", address)}));
      EXPECT_EQ(Member(1), "-,");
      EXPECT_EQ(SearchRow(0), "-,");
      EXPECT_EQ(LogCount(u8"★追加命令のIPアドレスが正しくないので、リストに入れなかった："), before + 1);
    }
  }
}

TEST_F(PeerCommandListEditTest, ADelClearsTheFirstHoldingRowOfEachListAndAlwaysAnswersFourTimes) {
  TickMember(2, u8"m2", kHome);
  TickMember(5, u8"m5", kHome);
  TickSearchRow(0, u8"", kHome);
  Del(kHome);
  EXPECT_EQ(Answers(), (std::vector<std::string>{Long("☆【Delの応答】", kHome), Long("○【メンバのIPをDelした】", kHome),
                                                 Long("◎【ブリッジにDel対象なし】", kHome),
                                                 Long("○【探索するIPをDelした】", kHome)}));
  EXPECT_EQ(Member(2), "-,");
  EXPECT_EQ(Member(5), "+m5,203.0.113.40") << "only the first slot holding it";
  EXPECT_EQ(SearchRow(0), "-,");
  EXPECT_EQ(AnswerSourcePorts(), (std::vector<uint16_t>{kInquiryPort, kInquiryPort, kBridgeInquiryPort, kInquiryPort}));

  Restart();
  Del(kHome, true);
  EXPECT_EQ(AnswerSourcePorts(),
            (std::vector<uint16_t>{kBridgeInquiryPort, kBridgeInquiryPort, kBridgeInquiryPort, kInquiryPort}))
      << "through the bridge the header and the member answer leave from the bridge server";

  Restart();
  Del("203.0.113.77");
  EXPECT_EQ(Answers(), (std::vector<std::string>{Long("☆【Delの応答】", "203.0.113.77"),
                                                 Long("◎【メンバにDel対象なし】", "203.0.113.77"),
                                                 Long("◎【ブリッジにDel対象なし】", "203.0.113.77"),
                                                 Long("◎【探索するIPにDel対象なし】", "203.0.113.77")}));
}

struct ListEditFailureCase {
  const char* command;
  std::vector<std::pair<std::u8string, int>> tagCounts;
};

// Each failed answer is logged with its own tag; the lists change all the same.
TEST_F(PeerCommandListEditTest, EveryFailedAnswerIsLoggedWithItsTagAndTheCommandGoesOn) {
  clocked.failingSendHost = kAsker;
  const std::vector<ListEditFailureCase> cases = {
      {"Add", {{u8"【ip18】", 2}, {u8"【ip12】", 1}}},
      {"Del", {{u8"【ip13】", 1}, {u8"【ip18】", 1}, {u8"【ip14】", 1}, {u8"【ip15】", 1}}},
  };
  for (const ListEditFailureCase& c : cases) {
    SCOPED_TRACE(c.command);
    F_msg_box->RichEdit1->Lines().Clear();
    Command(std::string(c.command) + "," + Sj(u8"在宅") + "," + kHome + "," + kAsker);
    // One sender's repeat of a notice within a second is written as the second ends.
    loop.Advance(NoticeRate::kPeriod);
    for (const auto& [tag, count] : c.tagCounts) EXPECT_EQ(LogCount(tag), count) << text::ToUtf8(Sj(tag));
    const bool added = std::string(c.command) == "Add";
    EXPECT_EQ(Member(1), added ? "+在宅,203.0.113.40" : "-,");
    EXPECT_EQ(SearchRow(0), added ? "+在宅,203.0.113.40" : "-,");
  }
}

}  // namespace
}  // namespace hanaso_test
