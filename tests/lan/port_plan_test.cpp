/*
 * Checks on which ports and addresses the program's UDP servers listen as the channel changes. The
 * fixture starts the application on a test LAN, a channel choice or RebindAllEndpoints() moves the
 * servers, and the tests compare the servers' bindings with the port plan, the role ports that
 * senders use, and the ports open on the LAN. Further tests cover ports held by others, an
 * unusable own address, a server that fails to stop, and the closing of the main window. A backend
 * that injects faults has to be in place before Start() is called.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "internet/ip_list.h"
#include "main_window/talk2e.h"
#include "main_window/udp_endpoint.h"
#include "tests/support/app_fixture.h"

namespace {

using hanaso_test::Sj;

// An index into ComboBox2, counted from 0. On this channel the ports checked below lie 1100 above
// those of the first: 6711 becomes 7811 and 6715 becomes 7815.
constexpr int kTwelfthChannel = 11;

class PortPlanTest : public hanaso_test::AppFixture {
protected:
  void SetUp() override { Start(); }

  // Throws when either the plan entry or its placed server is absent, so a misspelled name ends
  // the test with that name instead of a null dereference.
  static const PlacedEndpoint& Placed(const char* window, const char* server) {
    const UdpPortPlanEntry* plan = UdpPortPlan::Find(window, server);
    const PlacedEndpoint* placed = plan ? FindPlacedEndpoint(*plan) : nullptr;
    if (placed == nullptr) throw std::logic_error(std::string("not placed: ") + window + "." + server);
    return *placed;
  }

  // Choosing another channel moves every endpoint.
  void ChangeTo(int channel) { talk2e->ComboBox2->SetItemIndex(channel); }


  // Exactly one binding is required, so an old one left beside the new fails too. The size is
  // checked before front() because front() on an empty list is undefined. An empty address stands
  // for every address.
  static bool BoundAt(const net::UdpServer& server, const std::string& address, int port) {
    return server.Active() && server.Bindings.size() == 1 && server.Bindings.front().IP == address &&
           server.Bindings.front().Port == port;
  }
};

TEST_F(PortPlanTest, AtCreationEveryServerListensOnEveryAddressAtItsFirstChannelPort) {
  for (const PlacedEndpoint& endpoint : PlacedEndpoints()) {
    const int port = UdpPortPlan::FirstChannelPort(endpoint.Plan->Offset);
    EXPECT_EQ(endpoint.Server->Active(), endpoint.Plan->ActiveAtCreation) << port;
    // A server without bindings listens on every address at its DefaultPort, so this check and the
    // next together give the starting state.
    EXPECT_TRUE(endpoint.Server->Bindings.empty()) << port;
    EXPECT_EQ(endpoint.Server->DefaultPort, port);
    if (endpoint.RolePort != nullptr) {
      EXPECT_EQ(*endpoint.RolePort, port);
    }
  }
  // Equal counts show that the loop above left out no entry of the plan.
  EXPECT_EQ(PlacedEndpoints().size(), UdpPortPlan::Endpoints().size());
  EXPECT_FALSE(Fip_list->IdUDPServer14->Active());
  EXPECT_FALSE(Fip_list->IdUDPServer12->Active());
}

TEST_F(PortPlanTest, TwelfthChannelMovesEveryEndpointAndLeavesTheBridgeStopped) {
  ChangeTo(kTwelfthChannel);
  EXPECT_EQ(talk2e->DisplayPort, 7811);
  EXPECT_EQ(talk2e->LeavePort, 7824);
  EXPECT_EQ(talk2e->ManuscriptPort, 7840);
  EXPECT_EQ(Fip_list->EchoPort, 7852);
  EXPECT_EQ(Fip_list->InquiryPort, 7815);
  EXPECT_TRUE(BoundAt(*talk2e->IdUDPServer1, kOwnIP, 7811));
  EXPECT_TRUE(BoundAt(*talk2e->IdUDPServer10, kOwnIP, 7824));
  EXPECT_TRUE(BoundAt(*talk2e->IdUDPServer5, kOwnIP, 7840));
  EXPECT_TRUE(BoundAt(*Fip_list->IdUDPServer14, kOwnIP, 7852));
  EXPECT_TRUE(BoundAt(*Fip_list->IdUDPServer2, kOwnIP, 7815));
  for (net::UdpServer* bridge : {Fip_list->IdUDPServer1, Fip_list->IdUDPServer3, Fip_list->IdUDPServer4,
                                 Fip_list->IdUDPServer8, Fip_list->IdUDPServer12, Fip_list->IdUDPServer13}) {
    EXPECT_FALSE(bridge->Active()) << bridge->Name();
    EXPECT_TRUE(bridge->Bindings.empty()) << bridge->Name();
  }
  for (int port = 6711; port <= 6752; ++port) EXPECT_EQ(lan.OpenCount(static_cast<uint16_t>(port)), 0) << port;
  // The palette text server alone listens on every address.
  EXPECT_TRUE(BoundAt(*Placed("Fkakunin", "IdUDPServer1").Server, "", 7830));
  for (const PlacedEndpoint& endpoint : PlacedEndpoints()) {
    // Only entries that move to the own address are held to this check; the palette text server,
    // checked above, is bound to every address instead.
    if (endpoint.Plan->Move != ChannelMove::OwnAddress) continue;
    const int port = UdpPortPlan::Port(kTwelfthChannel, endpoint.Plan->Offset);
    EXPECT_TRUE(BoundAt(*endpoint.Server, kOwnIP, port)) << port;
    if (endpoint.RolePort != nullptr) {
      EXPECT_EQ(*endpoint.RolePort, port);
    }
  }
  EXPECT_EQ(LogCount(u8"【通信エラー】"), 0);
}

// Ports that other programs hold are named in one notice with what they
// carry, without blaming the LAN cable; every other endpoint still moves.
TEST_F(PortPlanTest, TakenPortsAreNamedInOneNoticeAndEveryOtherEndpointStillMoves) {
  std::vector<std::unique_ptr<net::UdpServer>> blockers;
  // 7818 is taken first, yet the notice below names 7811 first, so its order does not come from
  // the order of the blocking.
  for (uint16_t port : {7818, 7811}) {
    blockers.push_back(std::make_unique<net::UdpServer>(nullptr, "blocker"));
    blockers.back()->Bindings.push_back({kOwnIP, port});
    blockers.back()->SetActive(true);
  }
  ChangeTo(kTwelfthChannel);
  EXPECT_EQ(LogCount(u8"【通信エラー】ポート7811（字幕の表示）、7818（メンバー探索の返事）は他のプログラムが使っているので"
                     u8"受信できません。そのプログラムを終了してからＨａｎａｓｏを起動し直してください。"),
            1);
  EXPECT_EQ(LogCount(u8"【通信エラー】"), 1);
  EXPECT_EQ(LogCount(u8"LANケーブル"), 0);
  for (const PlacedEndpoint& endpoint : PlacedEndpoints()) {
    if (endpoint.Server == talk2e->IdUDPServer6 || endpoint.Server == talk2e->IdUDPServer1) {
      EXPECT_FALSE(endpoint.Server->Active());
      continue;
    }
    if (endpoint.Plan->Step == 0 || endpoint.Plan->Move == ChannelMove::FirstChannel) continue;
    EXPECT_TRUE(endpoint.Server->Active()) << endpoint.Plan->Offset;
    EXPECT_EQ(endpoint.Server->Bindings.front().Port, UdpPortPlan::Port(kTwelfthChannel, endpoint.Plan->Offset));
  }
}

// An own address that no endpoint can take (one the field's check would
// have replaced) is one failure, said once.
TEST_F(PortPlanTest, AnAddressNoEndpointTakesIsReportedOnce) {
  auto check = std::move(talk2e->Edit35->OnChange);
  talk2e->Edit35->SetText("192.168.1.999");
  talk2e->Edit35->OnChange = std::move(check);
  // The servers are rebound twice, by the channel choice and by the direct call, and the single
  // report has to cover both.
  talk2e->ComboBox2->SetItemIndex(kTwelfthChannel);
  talk2e->RebindAllEndpoints();
  EXPECT_EQ(LogCount(u8"【通信エラー】【Bindings3】LANケーブルが外れたりルータが切れた可能性あり。"), 1);
}

TEST_F(PortPlanTest, BackOnTheFirstChannelTheInquiryAndBridgeMonitorServersReturnToTheOwnAddress) {
  ChangeTo(kTwelfthChannel);
  ChangeTo(0);
  EXPECT_TRUE(BoundAt(*Fip_list->IdUDPServer3, kOwnIP, 6714));
  EXPECT_TRUE(BoundAt(*Fip_list->IdUDPServer2, kOwnIP, 6715));
  EXPECT_EQ(Fip_list->InquiryPort, 6715);
  EXPECT_FALSE(Fip_list->IdUDPServer4->Active());
  // A count of 1 shows that the move back left no second socket on the port.
  EXPECT_EQ(lan.OpenCount(6714), 1);
  EXPECT_EQ(lan.OpenCount(6715), 1);
  EXPECT_EQ(LogCount(u8"【通信エラー】"), 0);
}

TEST_F(PortPlanTest, AChannelTextThatNamesNoChannelCountsAsTheFirst) {
  ChangeTo(kTwelfthChannel);
  talk2e->ComboBox2->SetText("99ch");
  // The case depends on the text matching no item; an index of 0 or more would test an ordinary
  // channel.
  ASSERT_EQ(talk2e->ComboBox2->ItemIndex(), -1);
  talk2e->RebindAllEndpoints();
  EXPECT_TRUE(BoundAt(*talk2e->IdUDPServer1, kOwnIP, 6711));
  EXPECT_EQ(talk2e->DisplayPort, 6711);
}

// Senders use the moved role ports, and send from their own moved server.
TEST_F(PortPlanTest, DisplayLinesGoToAndFromTheMovedPort) {
  ChangeTo(kTwelfthChannel);
  talk2e->Members[0].Address->SetText("192.168.1.21");
  talk2e->Members[0].Enable->SetChecked(true);
  lan.ClearSent();
  talk2e->SendDisplayLine("abc");
  ASSERT_EQ(lan.Sent().size(), 1u);
  EXPECT_EQ(lan.Sent().front().ToPort, 7811);
  EXPECT_EQ(lan.Sent().front().FromPort, 7811);
  EXPECT_EQ(lan.Sent().front().FromIP, kOwnIP);
}

TEST_F(PortPlanTest, ClosingTheMainWindowStopsEveryEndpointWhereverItIs) {
  ChangeTo(kTwelfthChannel);
  talk2e->Close();
  for (const PlacedEndpoint& endpoint : PlacedEndpoints()) {
    EXPECT_FALSE(endpoint.Server->Active()) << endpoint.Plan->Offset;
    EXPECT_TRUE(endpoint.Server->Bindings.empty()) << endpoint.Plan->Offset;
  }
  for (int port = 6700; port < 7900; ++port) EXPECT_EQ(lan.OpenCount(static_cast<uint16_t>(port)), 0) << port;
}

TEST_F(PortPlanTest, ClosingStopsTheBridgeServersOfTheFirstChannelToo) {
  talk2e->Close();
  for (int port = 6711; port <= 6752; ++port) EXPECT_EQ(lan.OpenCount(static_cast<uint16_t>(port)), 0) << port;
}

// Not derived from PortPlanTest, whose SetUp already calls Start(): here the failing backend has
// to be set first, so that the servers open through it.
class PortPlanStopFailureTest : public hanaso_test::AppFixture {};

TEST_F(PortPlanStopFailureTest, AServerOfTheInternetWindowThatWillNotStopIsReportedAndTheRebindingGoesOn) {
  hanaso_test::FaultyLan failing(lan);
  failing.failingClosePort = 6745;
  net::SetBackend(&failing);
  Start();
  talk2e->ComboBox2->SetItemIndex(kTwelfthChannel);
  talk2e->RebindAllEndpoints();
  EXPECT_TRUE(LogContains(u8"【通信エラー】【Bindings2】LANケーブルが外れたりルータが切れた可能性あり。"));
  EXPECT_FALSE(LogContains(u8"【Bindings3】"));
  EXPECT_TRUE(talk2e->IdUDPServer1->Active());
  EXPECT_EQ(talk2e->IdUDPServer1->Bindings.front().Port, 7811);
  EXPECT_FALSE(Fip_list->IdUDPServer8->Active());
  app.reset();  // the failing port's server closes for good with the window
  // The object named failing is local to the test, so the backend pointer has to leave it before
  // the test returns.
  net::SetBackend(&lan);
}

}  // namespace
