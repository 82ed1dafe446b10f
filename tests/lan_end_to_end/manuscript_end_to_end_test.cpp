// The manuscript roll link between two copies of the program, each in a
// network namespace of its own: a leading PC's roll moves the follower's.
#include <gtest/gtest.h>

#include <string>

#include "tests/lan_end_to_end/driven_network.h"

namespace {

using driven::DrivenProgram;

class ManuscriptEndToEnd : public driven::ThreePcSuite {
protected:
  // A and B hold each other in member slot 1.
  static void SetUpTestSuite() {
    StartThreePcs("hmsc");
    if (!skipReason_.empty()) return;
    EmptyMemberLists();
    HoldMember(A(), 1, 2);
    HoldMember(B(), 1, 1);
  }
  // The line-number field of roll A.
  static std::string LineOfRollA(DrivenProgram& pc) {
    for (const std::string& line : pc.Command("state Fgenkou_mae.Edit46"))
      if (line.rfind("text ", 0) == 0) return line.substr(5);
    return {};
  }
};

TEST_F(ManuscriptEndToEnd, MovingRollAOnTheLeaderMovesRollAOnTheFollower) {
  A().Command("check Fgenkou_mae.CheckBox9 1");
  B().Command("check Fgenkou_mae.CheckBox10 1");
  A().Command("set Fgenkou_mae.Edit48 20");
  A().Command("click Fgenkou_mae.Button38");
  ASSERT_EQ(LineOfRollA(A()), "20");
  // Each question is one round trip to B; the datagram is long there by then.
  bool moved = false;
  for (int asked = 0; asked < 2000 && !moved; ++asked) moved = LineOfRollA(B()) == "20";
  EXPECT_TRUE(moved);
}

}  // namespace
