// Two synced palettes and a typist, each PC in a network namespace of its
// own: A is the main corrector, B follows it, C sends its commits to both
// palettes. What A takes and what either of them edits stays equal on both.
#include <gtest/gtest.h>

#include <string>

#include "tests/lan_end_to_end/driven_network.h"

namespace {

using driven::DrivenProgram;

class PaletteEndToEnd : public driven::ThreePcSuite {
protected:
  static void SetUpTestSuite() {
    StartThreePcs("hnpl");
    if (!skipReason_.empty()) return;
    EmptyMemberLists();
    HoldMember(A(), 1, 2);
    HoldMember(B(), 1, 1);
    HoldMember(C(), 1, 1);
    HoldMember(C(), 2, 2);
    C().Command("check CheckBox21 1");
    for (DrivenProgram* pc : {&A(), &B()}) {
      pc->Command("click Button23");
      pc->Command("check CheckBox30 1");
    }
    A().Command("check CheckBox31 1");
  }

  static void AwaitPaneOnBoth(int pane, const std::string& text) {
    for (DrivenProgram* pc : {&A(), &B()}) pc->Command("awaittext Fkakunin.RichEdit" + std::to_string(pane) + " " + text);
  }
};

TEST_F(PaletteEndToEnd, TwoSyncedPalettesStayEqual) {
  C().Command("commit 打った文");
  AwaitPaneOnBoth(1, "打った文");
  EXPECT_EQ(B().Command("state Fkakunin.RichEdit2").back(), "text ") << "B took the text only from A's sync";

  B().Command("lines Fkakunin.RichEdit1 直した文");
  AwaitPaneOnBoth(1, "直した文");
  A().Command("lines Fkakunin.RichEdit3 追加の文");
  AwaitPaneOnBoth(3, "追加の文");
}

}  // namespace
