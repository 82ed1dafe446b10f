// Peer commands between copies of the program in network namespaces of their
// own: a settings inquiry of every member and the reports it brings back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/lan_end_to_end/driven_network.h"

namespace {

class PeerCommandEndToEnd : public driven::ThreePcSuite {
protected:
  static void SetUpTestSuite() { StartThreePcs("hpcm"); }
};

// B is the display PC, so its report opens with its settings; C's has only
// its rows. Both reach A's message window whatever order they come in; each
// await fails the test when its line does not come within ten seconds.
TEST_F(PeerCommandEndToEnd, AskingEveryMemberBringsTheirReportsIntoTheMessageWindow) {
  B().Command("set Edit30 PCB");
  C().Command("set Edit30 PCC");
  FormTeamOfThree();
  B().Command("check Fip_list.CheckBox75 1");
  A().Command("check Fip_list.CheckBox25 1");
  A().Command("click Button19");          // opens the internet window
  A().Command("show Fip_list.GroupBox2");  // the inquiry group, as a room join's "IPアドレス操作" shows it
  A().Command("click Fip_list.Button7");

  A().Command("awaitline F_msg_box.RichEdit1 PCB：：■このパソコンは表示機ﾁｪｯｸon");
  A().Command("awaitline F_msg_box.RichEdit1 PCB：：---以下はメンバーページ---");
  A().Command("awaitline F_msg_box.RichEdit1 PCB：ﾒﾝﾊﾞ：");
  A().Command("awaitline F_msg_box.RichEdit1 PCC：ﾒﾝﾊﾞ：");
  B().Command("check Fip_list.CheckBox75 0");
  A().Command("check Fip_list.CheckBox25 0");
}

}  // namespace
