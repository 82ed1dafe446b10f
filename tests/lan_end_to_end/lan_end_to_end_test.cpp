// Three copies of the program, each in a network namespace of its own,
// joined by a bridge in a fourth namespace: 192.168.77.1 to .3/24. The test
// makes the namespaces (as root) and removes them; no traffic leaves them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/lan_end_to_end/driven_network.h"

namespace {

using driven::DrivenProgram;
using driven::TestNetwork;

class LanEndToEnd : public driven::ThreePcSuite {
protected:
  // Each PC holds the other two in member slots 1 and 2.
  static void SetUpTestSuite() {
    StartThreePcs("hnso");
    if (!skipReason_.empty()) return;
    EmptyMemberLists();
    for (int pc = 1; pc <= TestNetwork::kPcs; ++pc) {
      const char* const slots[][2] = {{"Edit3", "CheckBox1"}, {"Edit13", "CheckBox2"}};
      int slot = 0;
      for (int other = 1; other <= TestNetwork::kPcs; ++other) {
        if (other == pc) continue;
        Pc(pc).Command(std::string("set ") + slots[slot][0] + " " + TestNetwork::Address(other));
        Pc(pc).Command(std::string("check ") + slots[slot][1] + " 1");
        ++slot;
      }
    }
  }

  // Sets a box on all three.
  static void CheckOnAll(const std::string& box, bool on) {
    for (auto& pc : pcs_) pc->Command("check " + box + (on ? " 1" : " 0"));
  }
};

TEST_F(LanEndToEnd, ALineOfAShowsOnBAndC) {
  A().Command("commit line-from-a");
  B().Command("await line-from-a");
  C().Command("await line-from-a");
  EXPECT_EQ(B().Shown("line-from-a"), 1);
  EXPECT_EQ(C().Shown("line-from-a"), 1);
  EXPECT_EQ(A().Shown("line-from-a"), 1);
}

TEST_F(LanEndToEnd, AllTeamsModeReachesBAndCAndComesBackToA) {
  A().Command("check CheckBox73 1");
  A().Command("commit to-all-teams");
  A().Command("check CheckBox73 0");
  // In this mode the own line shows only when the broadcast comes back.
  A().Command("await to-all-teams");
  B().Command("await to-all-teams");
  C().Command("await to-all-teams");
  EXPECT_EQ(A().Shown("to-all-teams"), 1);
}

TEST_F(LanEndToEnd, AntiDropOnAllThreeShowsEachLineOnce) {
  CheckOnAll("CheckBox99", true);
  const char* const lines[] = {"drop-guarded-1", "drop-guarded-2", "drop-guarded-3"};
  for (const char* line : lines) A().Command(std::string("commit ") + line);
  for (DrivenProgram* pc : {&B(), &C()}) {
    for (const char* line : lines) pc->Command(std::string("await ") + line);
    for (const char* line : lines) EXPECT_EQ(pc->Shown(line), 1);
  }
  CheckOnAll("CheckBox99", false);
}

TEST_F(LanEndToEnd, TheCipherOnAllThreeShowsTheText) {
  for (auto& pc : pcs_) pc->Command("set Edit1 共通の合言葉");
  CheckOnAll("CheckBox42", true);
  A().Command("commit 暗号で届く行");
  B().Command("await 暗号で届く行");
  C().Command("await 暗号で届く行");
  CheckOnAll("CheckBox42", false);
}

// === A group of pre-roll lines (template_roll_send.cpp) ===
TEST_F(LanEndToEnd, AGroupFromTheRollOfAShowsAtOnceOnB) {
  A().Command("check Ftemp_mae_9i.CheckBox17 1");
  A().Command("lines Ftemp_mae_9i.RichEdit1 group-first|group-second|`@|after-group");
  A().Command("press Ftemp_mae_9i.RichEdit1 112");
  A().Command("check Ftemp_mae_9i.CheckBox17 0");
  B().Command("await group-second");
  const std::vector<std::string> shown = B().Command("display");
  ASSERT_GE(shown.size(), 2u);
  EXPECT_EQ(std::vector<std::string>(shown.end() - 2, shown.end()),
            (std::vector<std::string>{"group-first", "group-second"}));
  EXPECT_EQ(B().Shown("after-group"), 0);
  EXPECT_EQ(A().Shown("group-first"), 1);
}

}  // namespace
