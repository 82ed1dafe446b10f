// Team membership between three copies of the program on one bridge,
// 192.168.77.1 to .3/24, each in a network namespace of its own: the member
// search, pairing, a move to another team or channel, rest, and the whole
// settings text sent to the partner.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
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
  // The slot of pc that holds address, or nullptr.
  static const SlotControls* SlotOf(DrivenProgram& pc, const std::string& address) {
    for (const SlotControls& slot : kSlots)
      if (State(pc, slot.Enable, "checked") == "1" && State(pc, slot.Address, "text") == address) return &slot;
    return nullptr;
  }
  // Asks until holds is true, for up to ten seconds; each question is a
  // round trip to a program.
  template <typename Holds>
  static bool Eventually(Holds holds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!holds())
      if (std::chrono::steady_clock::now() > deadline) return false;
    return true;
  }
  static std::vector<std::string> Settings(DrivenProgram& pc) { return pc.Command("settings"); }
  static std::string Address(int pc) { return TestNetwork::Address(pc); }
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
  FormTeamOfThree();
  A().Command("choose ComboBox2 2");
  EXPECT_EQ(Caption(A(), "Fsub_input_9i"), "3 : サブ入力ウィンド(ctrl+i)");
  EXPECT_EQ(Caption(A(), "talk2e").rfind("3：", 0), 0u);
  EXPECT_EQ(Caption(A(), "Fmoni8_9i"), "3 : ８人モニター(ctrl+8)");
  AwaitMembers(A(), {});
  AwaitMembers(B(), {3});
  AwaitMembers(C(), {2});

  B().Command("commit stays-on-first-channel");
  C().Command("await stays-on-first-channel");
  EXPECT_EQ(A().Shown("stays-on-first-channel"), 0);

  A().Command("choose ComboBox2 0");
  EXPECT_EQ(Caption(A(), "Fsub_input_9i"), "1 : サブ入力ウィンド(ctrl+i)");
}

TEST_F(MembershipEndToEnd, TheTeamFindsEachOtherPairsMovesAndRests) {
  FormTeamOfThree();
  // Again when whole-channel sends take the limited broadcast.
  for (auto& pc : pcs_) pc->Command("check CheckBox86 1");
  FormTeamOfThree();
  for (auto& pc : pcs_) pc->Command("check CheckBox86 0");

  const SlotControls* bAtA = SlotOf(A(), Address(2));
  ASSERT_NE(bAtA, nullptr);
  const SlotControls* aAtB = SlotOf(B(), Address(1));
  ASSERT_NE(aAtB, nullptr);
  A().Command(std::string("click ") + bAtA->Request);
  B().Command(std::string("awaitstate ") + aAtB->Release + " visible 1");
  A().Command(std::string("awaitstate ") + bAtA->Release + " visible 1");
  EXPECT_NE(Caption(B(), "talk2e").find("＜"), std::string::npos);

  C().Command("click RadioButton7");
  AwaitMembers(A(), {2});
  AwaitMembers(B(), {1});

  A().Command("click Button53");
  B().Command(std::string("awaitstate ") + aAtB->Release + " visible 0");
  EXPECT_EQ(Caption(B(), "talk2e").find("＜"), std::string::npos);
  AwaitMembers(B(), {});
}

// The partner's whole settings text, sent line by line over the network.
using PartnerStreamsEndToEnd = MembershipEndToEnd;

TEST_F(PartnerStreamsEndToEnd, TheWholeSettingsTextSentToThePartnerIsAppliedThere) {
  FormTeamOfThree();
  const SlotControls* bAtA = SlotOf(A(), Address(2));
  ASSERT_NE(bAtA, nullptr);
  A().Command(std::string("click ") + bAtA->Request);
  A().Command(std::string("awaitstate ") + bAtA->Release + " visible 1");

  for (const char* change : {"set Edit8 9", "set Edit43 7", "check CheckBox_9s_34 1", "set Edit31 司会："})
    A().Command(change);
  const std::vector<std::string> sent = Settings(A());
  ASSERT_NE(sent, Settings(B()));
  A().Command("set Fsettei_soushin.Edit7 1");
  A().Command("click Fsettei_soushin.Button6");
  EXPECT_TRUE(Eventually([&] { return Settings(B()) == sent; }));
}

// A PC that a start-up file puts on the first channel and into team Ｂ: the
// channel's search still carries team Ａ, whose PCs answer it.
class StartupTeamEndToEnd : public MembershipEndToEnd {
protected:
  static void SetUpTestSuite() { StartThreePcs("hstt", {{3, {"801:0", "802:2"}}}); }
};

TEST_F(StartupTeamEndToEnd, APcStartedIntoAnotherTeamHoldsNoneOfTeamAAndShowsNoneOfItsLines) {
  C().Command("awaitstate RadioButton7 checked 1");
  // A searches anew, so that A and B find each other whatever the order of
  // their starts; nothing tells C.
  A().Command("click Button47");
  AwaitMembers(A(), {2});
  AwaitMembers(B(), {1});
  AwaitMembers(C(), {});
  A().Command("commit line-of-team-a");
  B().Command("commit another-line-of-team-a");
  B().Command("await line-of-team-a");
  A().Command("await another-line-of-team-a");
  EXPECT_EQ(C().Shown("line-of-team-a"), 0);
  EXPECT_EQ(C().Shown("another-line-of-team-a"), 0);
  EXPECT_EQ(C().Command("members"), std::vector<std::string>{});
}

}  // namespace
