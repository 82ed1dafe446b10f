// The two buttons that ask other PCs for their settings report: the header
// they write, whom they ask, from which server and with which reply-to address.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "internet/ip_list.h"
#include "main_window/msg_box.h"
#include "main_window/talk2e.h"
#include "platform/text/cp932.h"
#include "tests/peer_command/peer_test_support.h"
#include "tests/support/bridge_on.h"

namespace hanaso_test {
namespace {

constexpr const char* kMemberA = "192.168.1.31";
constexpr const char* kMemberB = "192.168.1.32";
constexpr const char* kMemberC = "192.168.1.33";

class PeerCommandReportRequestTest : public PeerCommandFixture {
protected:
  void SetUp() override {
    PeerCommandFixture::SetUp();
    talk2e->Edit30->SetText("pc1");
    // A and C reached through the bridge, B on the LAN; slot 2 not ticked.
    EnableMember(1, kMemberA);
    talk2e->Members[0].Bridge->SetChecked(true);
    talk2e->Members[1].Address->SetText("192.168.1.99");
    EnableMember(3, kMemberB);
    EnableMember(4, kMemberC);
    talk2e->Members[3].Bridge->SetChecked(true);
    lan.ClearSent();
  }

  // The requests sent to port 6715, as "to from-port text".
  std::vector<std::string> Requests() const {
    std::vector<std::string> sent;
    for (const auto& d : lan.Sent())
      if (d.ToPort == kInquiryPort) sent.push_back(d.ToIP + " " + std::to_string(d.FromPort) + " " + d.Data);
    return sent;
  }
};

struct AskAllCase {
  const char* name;
  PeerModes modes;
  std::vector<std::string> requests;
  const char8_t* failureTag;
};

TEST_F(PeerCommandReportRequestTest, AskingEveryMemberFollowsTheMode) {
  const std::vector<AskAllCase> cases = {
      {"remote: every ticked member from the inquiry server", {true, false, false, false},
       {"192.168.1.31 6715 Req,pc1,192.168.1.10", "192.168.1.32 6715 Req,pc1,192.168.1.10",
        "192.168.1.33 6715 Req,pc1,192.168.1.10"},
       u8"【ip1】"},
      {"internet only", {false, true, false, false},
       {"192.168.1.31 6715 Req,pc1,192.168.1.10", "192.168.1.32 6715 Req,pc1,192.168.1.10",
        "192.168.1.33 6715 Req,pc1,192.168.1.10"},
       u8"【ip2】"},
      {"LAN test", {false, false, true, false},
       {"192.168.1.31 6715 Req,pc1,192.168.1.10", "192.168.1.32 6715 Req,pc1,192.168.1.10",
        "192.168.1.33 6715 Req,pc1,192.168.1.10"},
       u8"【ip2】"},
      // The bridge server stands on the LAN inquiry port while the bridge is on.
      {"bridge: the bridged members from the bridge server", {false, false, false, true},
       {"192.168.1.31 6715 Req,pc1,203.0.113.5", "192.168.1.33 6715 Req,pc1,203.0.113.5"}, u8"【ip3】"},
      {"no mode: no address to answer to", {false, false, false, false}, {}, nullptr},
  };
  for (const AskAllCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetModes(c.modes);
    lan.ClearSent();
    const int first = LogLineCount();
    Fip_list->Button7->Click();
    EXPECT_EQ(Requests(), c.requests);
    const std::vector<std::string> log = LogLinesUtf8From(first);
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(log[0], "------------------");
    EXPECT_EQ(log[2], "送信元：場所：名前：IPｱﾄﾞﾚｽ");

    // A member that cannot be reached is logged; the others are still asked.
    if (!c.failureTag) continue;
    clocked.failingSendHost = kMemberA;
    lan.ClearSent();
    F_msg_box->RichEdit1->Lines().Clear();
    Fip_list->Button7->Click();
    EXPECT_EQ(Requests(), std::vector<std::string>(c.requests.begin() + 1, c.requests.end()));
    EXPECT_EQ(LogCount(c.failureTag), 1);
    clocked.failingSendHost.clear();
  }
}

TEST_F(PeerCommandReportRequestTest, AskingTheChosenRowIsRefusedWhileBridging) {
  TurnBridgeOn();
  Fip_list->BridgeRowAddresses[0]->SetText("203.0.113.60");
  Fip_list->BridgeRowChoices[0]->SetChecked(true);
  const int first = LogLineCount();
  Fip_list->Button76->Click();
  EXPECT_TRUE(Requests().empty());
  const std::vector<std::string> log = LogLinesUtf8From(first);
  ASSERT_EQ(log.size(), 4u);
  EXPECT_EQ(log[0], "------------------");
  EXPECT_EQ(log[3], "ブリッジ時は、ラジオボタン指定のIP問合せはできません。");
}

}  // namespace
}  // namespace hanaso_test
