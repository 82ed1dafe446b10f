// Team membership between three copies of the program on one bridge,
// 192.168.77.1 to .3/24, each in a network namespace of its own: the member
// search, pairing, a move to another team or channel, rest, and the whole
// settings text sent to the partner.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "tests/lan_end_to_end/driven_network.h"

namespace {

using driven::DrivenProgram;
using driven::TestNetwork;

// Member slots in order: enable box, name edit, address edit, "なってよ！", "パートナー".
struct SlotControls {
  const char* Enable;
  const char* Name;
  const char* Address;
  const char* Request;
  const char* Release;
};
constexpr SlotControls kSlots[] = {
    {"CheckBox1", "Edit36", "Edit3", "Button26", "Button22"},
    {"CheckBox2", "Edit37", "Edit13", "Button29", "Button24"},
    {"CheckBox3", "Edit38", "Edit14", "Button30", "Button25"},
    {"CheckBox4", "Edit39", "Edit15", "Button31", "Button32"},
};

class MembershipEndToEnd : public driven::ThreePcSuite {
protected:
  static void SetUpTestSuite() { StartThreePcs("hmbr"); }

  // One line of a control's state, without its key ("text", "checked", ...).
  static std::string State(DrivenProgram& pc, const std::string& control, const std::string& key) {
    for (const std::string& line : pc.Command("state " + control))
      if (line.rfind(key + " ", 0) == 0) return line.substr(key.size() + 1);
    return {};
  }
  static std::string Caption(DrivenProgram& pc, const std::string& window) {
    const std::vector<std::string> lines = pc.Command("caption " + window);
    return lines.empty() ? std::string() : lines.front();
  }
  // The addresses in the enabled member slots, in slot order.
  static std::vector<std::string> Members(DrivenProgram& pc) {
    std::vector<std::string> members;
    for (const SlotControls& slot : kSlots)
      if (State(pc, slot.Enable, "checked") == "1") members.push_back(State(pc, slot.Address, "text"));
    return members;
  }
  // The slot of pc that holds address, or nullptr.
  static const SlotControls* SlotOf(DrivenProgram& pc, const std::string& address) {
    for (const SlotControls& slot : kSlots)
      if (State(pc, slot.Enable, "checked") == "1" && State(pc, slot.Address, "text") == address) return &slot;
    return nullptr;
  }
  // Asks until holds is true, for up to ten seconds.
  template <typename Holds>
  static bool Eventually(Holds holds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!holds()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return true;
  }
  static std::vector<std::string> Settings(DrivenProgram& pc) { return pc.Command("settings"); }
  static bool HoldsExactly(DrivenProgram& pc, std::vector<std::string> addresses) {
    std::vector<std::string> members = Members(pc);
    std::sort(members.begin(), members.end());
    std::sort(addresses.begin(), addresses.end());
    return members == addresses;
  }
  static std::string Address(int pc) { return TestNetwork::Address(pc); }
  static void FillSlot(DrivenProgram& pc, const SlotControls& slot, const std::string& address) {
    pc.Command(std::string("set ") + slot.Address + " " + address);
    pc.Command(std::string("check ") + slot.Enable + " 1");
  }

};

// The namespaces have no default route: 255.255.255.255 leaves only through
// the interface of the own address.
TEST_F(MembershipEndToEnd, AllTeamsLinesTakeTheLimitedBroadcast) {
  for (auto& pc : pcs_) pc->Command("check CheckBox86 1");
  A().Command("check CheckBox73 1");
  A().Command("commit limited-broadcast-line");
  A().Command("check CheckBox73 0");
  for (int pc = 1; pc <= TestNetwork::kPcs; ++pc) Pc(pc).Command("await limited-broadcast-line");
  for (auto& pc : pcs_) pc->Command("check CheckBox86 0");
}

TEST_F(MembershipEndToEnd, AnotherChannelRetitlesAndLeavesTheTeamsTraffic) {
  FillSlot(A(), kSlots[0], Address(2));
  for (int pc : {2, 3}) FillSlot(Pc(pc), kSlots[0], Address(1));
  FillSlot(B(), kSlots[1], Address(3));

  A().Command("choose ComboBox2 2");
  EXPECT_EQ(Caption(A(), "Fsub_input_9i"), "3 : サブ入力ウィンド(ctrl+i)");
  EXPECT_EQ(Caption(A(), "talk2e").rfind("3：", 0), 0u);
  EXPECT_EQ(Caption(A(), "Fmoni8_9i"), "3 : ８人モニター(ctrl+8)");
  EXPECT_TRUE(Members(A()).empty());

  B().Command("commit stays-on-first-channel");
  C().Command("await stays-on-first-channel");
  EXPECT_EQ(A().Shown("stays-on-first-channel"), 0);

  A().Command("choose ComboBox2 0");
  EXPECT_EQ(Caption(A(), "Fsub_input_9i"), "1 : サブ入力ウィンド(ctrl+i)");
}

TEST_F(MembershipEndToEnd, TheTeamFindsEachOtherPairsMovesAndRests) {
  const auto othersOf = [](int pc) {
    std::vector<std::string> others;
    for (int other = 1; other <= TestNetwork::kPcs; ++other)
      if (other != pc) others.push_back(Address(other));
    return others;
  };
  for (int pc = 1; pc <= TestNetwork::kPcs; ++pc)
    EXPECT_TRUE(Eventually([&] { return HoldsExactly(Pc(pc), othersOf(pc)); })) << pc;

  // Again when whole-channel sends take the limited broadcast.
  for (auto& pc : pcs_) {
    pc->Command("check CheckBox86 1");
    pc->Command("click Button53");
  }
  for (auto& pc : pcs_) pc->Command("click Button47");
  for (int pc = 1; pc <= TestNetwork::kPcs; ++pc)
    EXPECT_TRUE(Eventually([&] { return HoldsExactly(Pc(pc), othersOf(pc)); })) << pc;

  const SlotControls* bAtA = SlotOf(A(), Address(2));
  ASSERT_NE(bAtA, nullptr);
  A().Command(std::string("click ") + bAtA->Request);
  const SlotControls* aAtB = SlotOf(B(), Address(1));
  ASSERT_NE(aAtB, nullptr);
  EXPECT_TRUE(Eventually([&] { return State(B(), aAtB->Release, "visible") == "1"; }));
  EXPECT_TRUE(Eventually([&] { return State(A(), bAtA->Release, "visible") == "1"; }));
  EXPECT_NE(Caption(B(), "talk2e").find("＜"), std::string::npos);

  C().Command("click RadioButton7");
  EXPECT_TRUE(Eventually([&] { return HoldsExactly(A(), {Address(2)}); }));
  EXPECT_TRUE(Eventually([&] { return HoldsExactly(B(), {Address(1)}); }));

  A().Command("click Button53");
  EXPECT_TRUE(Eventually([&] { return Caption(B(), "talk2e").find("＜") == std::string::npos; }));
  EXPECT_TRUE(Eventually([&] { return Members(B()).empty(); }));
}

// The partner's whole settings text, sent line by line over the network.
using PartnerStreamsEndToEnd = MembershipEndToEnd;

TEST_F(PartnerStreamsEndToEnd, TheWholeSettingsTextSentToThePartnerIsAppliedThere) {
  for (int pc = 1; pc <= TestNetwork::kPcs; ++pc)
    ASSERT_TRUE(Eventually([&] { return Members(Pc(pc)).size() == TestNetwork::kPcs - 1; })) << pc;
  const SlotControls* bAtA = SlotOf(A(), Address(2));
  ASSERT_NE(bAtA, nullptr);
  A().Command(std::string("click ") + bAtA->Request);
  ASSERT_TRUE(Eventually([&] { return State(A(), bAtA->Release, "visible") == "1"; }));

  for (const char* change : {"set Edit8 9", "set Edit43 7", "check CheckBox_9s_34 1", "set Edit31 司会："})
    A().Command(change);
  const std::vector<std::string> sent = Settings(A());
  ASSERT_NE(sent, Settings(B()));
  A().Command("set Fsettei_soushin.Edit7 1");
  A().Command("click Fsettei_soushin.Button6");
  EXPECT_TRUE(Eventually([&] { return Settings(B()) == sent; }));
}

}  // namespace
