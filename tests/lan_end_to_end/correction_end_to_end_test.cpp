// A correction sent to the whole channel by one of three PCs, each in a
// network namespace of its own: every PC corrects its display once, the
// sender through its own broadcast coming back.
#include <gtest/gtest.h>

#include <string>

#include "tests/lan_end_to_end/driven_network.h"

namespace {

using driven::DrivenProgram;

class CorrectionEndToEnd : public driven::ThreePcSuite {
protected:
  // A holds B and C in member slots 1 and 2; every PC takes corrections.
  static void SetUpTestSuite() {
    StartThreePcs("hncr");
    if (!skipReason_.empty()) return;
    EmptyMemberLists();
    HoldMember(A(), 1, 2);
    HoldMember(A(), 2, 3);
    for (auto& pc : pcs_) pc->Command("check CheckBox66 1");
  }
};

TEST_F(CorrectionEndToEnd, AllTeamsModeCorrectsEveryDisplayOnce) {
  A().Command("commit 入力部と入力部の行");
  B().Command("await 入力部と入力部の行");
  C().Command("await 入力部と入力部の行");

  A().Command("check CheckBox73 1");
  A().Command("set F_teisei.Edit1 入力部");
  A().Command("set F_teisei.Edit2 にゅうりょくぶ");
  A().Command("click F_teisei.Button1");
  A().Command("check CheckBox73 0");
  const std::string corrected = "入力部と`1にゅうりょくぶ`0の行";
  for (DrivenProgram* pc : {&A(), &B(), &C()}) pc->Command("await " + corrected);

  // A later line passes every correction that was still on its way.
  A().Command("commit 訂正の後の行");
  for (DrivenProgram* pc : {&B(), &C()}) pc->Command("await 訂正の後の行");
  for (DrivenProgram* pc : {&A(), &B(), &C()}) EXPECT_EQ(pc->Shown(corrected), 1);
}

}  // namespace
