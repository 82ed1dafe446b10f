// A fixed-form page sent by PC A is drawn by PC B, which has no fixed-form
// page of its own: B's slide engine rebuilds the page from the datagrams and
// draws it on "$set$", leaving the snapshot it serves to browsers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/lan_end_to_end/driven_network.h"

namespace {

class FixedFormEndToEnd : public driven::ThreePcSuite {
protected:
  // A and B hold each other in member slot 1.
  static void SetUpTestSuite() {
    StartThreePcs("hnff");
    if (!skipReason_.empty()) return;
    EmptyMemberLists();
    HoldMember(A(), 1, 2);
    HoldMember(B(), 1, 1);
  }

  // The "line <text>" lines of a memo's state, without the prefix.
  static std::vector<std::string> MemoLines(driven::DrivenProgram& pc, const std::string& memo) {
    std::vector<std::string> lines;
    for (const std::string& state : pc.Command("state " + memo))
      if (state.rfind("line ", 0) == 0) lines.push_back(state.substr(5));
    return lines;
  }
};

TEST_F(FixedFormEndToEnd, APageSentByAIsDrawnByB) {
  A().Command("click Button43");
  A().Command("set Ftabletennis1.Edit52 山田");
  // B serves browsers: every page it draws leaves its snapshot, which ticks CheckBox89.
  B().Command("check CheckBox88 1");
  B().Command("check CheckBox89 0");

  A().Command("click Ftabletennis1.Button2");
  // The page A showed: the new template page with a name in frame 3.
  const std::vector<std::string> page = MemoLines(A(), "Ftabletennis1.Memo1");
  ASSERT_EQ(page.size(), 31u);
  EXPECT_EQ(page[3].rfind("山田,24,173,14,", 0), 0u) << page[3];
  B().Command("awaitstate CheckBox89 checked 1");
  B().Command("check CheckBox88 0");
  EXPECT_EQ(B().Command("state F_slide_mae_9s.Edit7").back(), "text " + page[0]);
  EXPECT_EQ(MemoLines(B(), "F_slide_mae_9s.RichEdit1"), std::vector<std::string>(page.begin() + 1, page.end()));
}

}  // namespace
