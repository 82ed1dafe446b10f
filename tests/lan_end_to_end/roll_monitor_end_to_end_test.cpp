// The template pre-roll's monitor and roll link between two copies of the
// program, each in a network namespace of its own, on the second channel: a
// key release in A's roll refreshes B's monitor and moves B's linked roll.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/lan_end_to_end/driven_network.h"

namespace {

using driven::DrivenProgram;
using driven::TestNetwork;

constexpr int kDownKey = 40;

class RollMonitorEndToEnd : public driven::ThreePcSuite {
protected:
  // A and B move to the second channel, which also starts the roll link,
  // and hold each other in member slot 1.
  static void SetUpTestSuite() {
    StartThreePcs("hrmo");
    if (!skipReason_.empty()) return;
    for (auto [pc, other] : {std::pair{&A(), 2}, std::pair{&B(), 1}}) {
      pc->Command("choose ComboBox2 1");
      pc->Command("set Edit3 " + TestNetwork::Address(other));
      pc->Command("check CheckBox1 1");
      pc->Command("lines Ftemp_mae_9i.RichEdit2 " + NumberedLines(30));
    }
  }
  static std::string NumberedLines(int count) {
    std::string lines;
    for (int k = 0; k < count; ++k) lines += (k ? "|L" : "L") + std::to_string(k);
    return lines;
  }
  static std::vector<std::string> StateLines(DrivenProgram& pc, const std::string& control, const std::string& kind) {
    std::vector<std::string> found;
    for (const std::string& line : pc.Command("state " + control))
      if (line.rfind(kind + " ", 0) == 0) found.push_back(line.substr(kind.size() + 1));
    return found;
  }
};

TEST_F(RollMonitorEndToEnd, AKeyReleaseOnARefreshesTheMonitorOfBAndMovesItsLinkedRoll) {
  A().Command("click Ftemp_mae_9i.RadioButton5");  // every roll shown, so that roll 2 takes keys
  A().Command("check Ftemp_mae_9i.CheckBox9 1");
  A().Command("check Ftemp_mae_9i.CheckBox19 1");
  A().Command("click Ftemp_mae_9i.RadioButton10");
  B().Command("click Button37");
  B().Command("click Ftemp_mae_9i.RadioButton5");
  B().Command("check Ftemp_mae_9i.CheckBox20 1");
  B().Command("click Ftemp_mae_9i.RadioButton13");
  for (int k = 0; k < 10; ++k) A().Command("press Ftemp_mae_9i.RichEdit2 " + std::to_string(kDownKey));
  ASSERT_EQ(StateLines(A(), "Ftemp_mae_9i.RichEdit2", "caret"), std::vector<std::string>{"10"});

  const std::vector<std::string> lower{"L10", "L11", "L12", "L13", "L14"}, upper{"L8", "L9"};
  // Each question is one round trip to B; the datagrams are long there by then.
  bool followed = false;
  for (int asked = 0; asked < 2000 && !followed; ++asked)
    followed = StateLines(B(), "Ftemp_moni_9i.RichEdit1", "line") == lower &&
               StateLines(B(), "Ftemp_moni_9i.RichEdit2", "line") == upper &&
               StateLines(B(), "Ftemp_mae_9i.RichEdit2", "caret") == std::vector<std::string>{"10"};
  EXPECT_TRUE(followed);
}

}  // namespace
