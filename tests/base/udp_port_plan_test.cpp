/*
 * Pins the table of UDP ports: a port is its channel's base plus the endpoint's offset, an
 * endpoint is found by window and server name, and each has a size limit. The last test fixes the
 * order in which endpoints are rebound. The numbers are written out here, so a change to the table
 * has to be repeated in these tests.
 */
#include "base/udp_port_plan.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

TEST(UdpPortPlanTest, ChannelsAreBlocksOfAHundredPortsAndAnUnknownChannelIsTheFirst) {
  EXPECT_EQ(UdpPortPlan::BasePort(-1), 6700);
  EXPECT_EQ(UdpPortPlan::BasePort(0), 6700);
  EXPECT_EQ(UdpPortPlan::BasePort(1), 6800);
  EXPECT_EQ(UdpPortPlan::BasePort(11), 7800);
  // Channel 11 starts at 6700 + 11 × 100 = 7800, and offset 11 is added to that.
  EXPECT_EQ(UdpPortPlan::Port(11, 11), 7811);
}

TEST(UdpPortPlanTest, EveryEndpointHasAnOffsetOfItsOwnAndTheFreeOffsetsStayFree) {
  std::set<int> offsets;
  for (const UdpPortPlanEntry& entry : UdpPortPlan::Endpoints()) {
    // The insertion fails on an offset already seen, which catches two endpoints sharing a port.
    EXPECT_TRUE(offsets.insert(entry.Offset).second) << entry.Offset;
    // Compares addresses: Find must return the table's own entry, so a second entry with the same
    // window and server would fail here.
    EXPECT_EQ(UdpPortPlan::Find(entry.Window, entry.Server), &entry);
  }
  // Offsets 11 to 52 are 42 numbers; less the four unused ones that leaves 38, so no other gap
  // exists.
  EXPECT_EQ(offsets.size(), 38u);
  EXPECT_EQ(*offsets.begin(), 11);
  EXPECT_EQ(*offsets.rbegin(), 52);
  for (int unused : {25, 26, 29, 38}) EXPECT_EQ(offsets.count(unused), 0u) << unused;
  EXPECT_EQ(UdpPortPlan::Find("talk2e", "IdUDPServer11"), nullptr);
}

TEST(UdpPortPlanTest, LimitsOfTheReceivers) {
  const struct {
    const char* window;
    const char* server;
    size_t limit;
  } cases[] = {
      {"talk2e", "IdUDPServer1", 1023},       {"talk2e", "IdUDPServer9", 255},
      {"talk2e", "IdUDPServer5", 0},          {"F_slide_mae_9s", "IdUDPServer1", 2047},
      {"Fkaraoke", "IdUDPServer2", 255},      {"Fkakunin", "IdUDPServer1", 1023},
      {"Fpad_input", "IdUDPServer1", 255},    {"Fip_list", "IdUDPServer14", 1023},
  };
  for (const auto& c : cases) {
    const UdpPortPlanEntry* entry = UdpPortPlan::Find(c.window, c.server);
    ASSERT_NE(entry, nullptr) << c.window << "." << c.server;
    EXPECT_EQ(entry->Limit, c.limit) << c.window << "." << c.server;
  }
}

// The order is observable: a failure part-way leaves the later endpoints
// where they were until they are tried.
TEST(UdpPortPlanTest, RebindingOrderPutsTheInquiryServerFirstOnTheFirstChannelAndMovesItLater) {
  const auto& order = UdpPortPlan::RebindOrder();
  ASSERT_EQ(order.size(), 28u);
  // Steps count from 1, the vector from 0: name(23) describes order[22].
  auto name = [&](size_t step) {
    return std::string(order[step - 1].Endpoint->Window) + "." + std::string(order[step - 1].Endpoint->Server);
  };
  EXPECT_EQ(name(1), "talk2e.IdUDPServer1");
  EXPECT_EQ(name(4), "Fkaraoke.IdUDPServer2");
  EXPECT_EQ(name(8), "Ftemp_mae_9i.IdUDPServer3");
  EXPECT_EQ(name(15), "Fkakunin.IdUDPServer1");
  EXPECT_EQ(name(23), "Fip_list.IdUDPServer2");
  EXPECT_TRUE(order[22].FirstChannelOnly);
  EXPECT_EQ(name(24), "Fip_list.IdUDPServer3");
  EXPECT_TRUE(order[23].FirstChannelOnly);
  EXPECT_EQ(name(26), "talk2e.IdUDPServer5");
  // The endpoint of step 23 comes a second time, now without the restriction to the first channel.
  EXPECT_EQ(name(27), "Fip_list.IdUDPServer2");
  EXPECT_FALSE(order[26].FirstChannelOnly);
  EXPECT_EQ(name(28), "Fip_list.IdUDPServer14");
  // An endpoint marked Stopped must not appear among the steps.
  for (const RebindStep& step : order) EXPECT_NE(step.Endpoint->Move, ChannelMove::Stopped);
}
