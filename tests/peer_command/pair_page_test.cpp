// The partner-operation page: the pair request that leaves for member A,
// the addresses each mode refuses, and the names the contact window shows.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "internet/ip_list.h"
#include "main_window/msg_box.h"
#include "side_channels/renraku_9i.h"
#include "tests/lan/lan_test_support.h"
#include "tests/peer_command/peer_constants.h"

namespace hanaso_test {
namespace {

// Works the partner-operation page as a user would and checks the request datagrams, the log and
// the names in the contact window. A choice in a pair's two radio groups picks rows of names and
// addresses; the send button turns them into "15,<B's address>,,<own address>" sent to A. Pair
// maps a pair number to its controls and texts, so the same steps can run for all four pairs. Rows
// must be filled before a choice is made where a test expects names in the labels. The last two
// tests follow the data the other way, from the bridge list and the member table into the rows.
constexpr const char* kGlobal = "203.0.113.5";
// Items 0 to 7 stand for rows 1 to 8, so this one comes right after the last row.
constexpr int kOwnPc = 8;  // the item "自"

// Row k (1-8) of the page, as FillRows fills it.
std::string RowName(int k) { return "pc" + std::to_string(k); }
// Row 3 gives 203.0.113.13.
std::string RowAddress(int k) { return "203.0.113." + std::to_string(10 + k); }

// The two labels belong to the contact window, the other controls to the page. Title and
// SocketError are the log texts by which one pair's sending is told from another's.
struct PairControls {
  forms::RadioGroup* A;
  forms::RadioGroup* B;
  forms::Button* Send;
  forms::Label* LabelA;
  forms::Label* LabelB;
  const char8_t* Title;
  const char8_t* SocketError;
};

class PeerCommandPairPageTest : public LanFixture {
protected:
  void SetUp() override {
    LanFixture::SetUp();
    talk2e->Edit30->SetText("own");
    Fip_list->Edit1->SetText(kGlobal);
    Fip_list->CheckBox7->SetChecked(false);  // private addresses allowed, this PC's own among them
    lan.ClearSent();
  }

  // Rows count from 1 but the control arrays from 0, hence k - 1. The addresses are also added as
  // hosts of the simulated LAN, so requests have somewhere to go.
  void FillRows() {
    for (int k = 1; k <= 8; ++k) {
      Fip_list->PairRowNames[k - 1]->SetText(RowName(k));
      Fip_list->PairRowAddresses[k - 1]->SetText(RowAddress(k));
      lan.AddHost(RowAddress(k));
    }
  }

  // Pair n (1-4) and what belongs to it.
  static PairControls Pair(int n) {
    // The group numbers don't follow the pair numbers: pair 2 uses 11 and 12, pair 3 uses 7 and 8,
    // pair 4 uses 9 and 10. n is not checked and must lie in 1 to 4.
    const TFip_list& f = *Fip_list;
    const TFrenraku_9i& c = *Frenraku_9i;
    const PairControls pairs[4] = {
        {f.RadioGroup1, f.RadioGroup2, f.Button40, c.Label8, c.Label9, u8"---①ペアのパートナーの遠隔操作の送信---",
         u8"【通信エラー】【ip48】LANケーブルが外れたりルータが切れた可能性あり。"},
        {f.RadioGroup11, f.RadioGroup12, f.Button62, c.Label10, c.Label11,
         u8"---②ペアのパートナーの遠隔操作の送信---",
         u8"【通信エラー】【ip49】LANケーブルが外れたりルータが切れた可能性あり。"},
        {f.RadioGroup7, f.RadioGroup8, f.Button63, c.Label12, c.Label13, u8"---③ペアのパートナーの遠隔操作の送信---",
         u8"【通信エラー】【ip50】LANケーブルが外れたりルータが切れた可能性あり。"},
        {f.RadioGroup9, f.RadioGroup10, f.Button64, c.Label14, c.Label15, u8"---④ペアのパートナーの遠隔操作の送信---",
         u8"【通信エラー】【ip51】LANケーブルが外れたりルータが切れた可能性あり。"},
    };
    return pairs[n - 1];
  }

  // The user picks members a and b (item indexes) of pair n.
  static void Choose(int n, int a, int b) {
    forms::AsUser(*Pair(n).A).ChooseItem(a);
    forms::AsUser(*Pair(n).B).ChooseItem(b);
  }
  static void Press(forms::Button& button) { forms::AsUser(button).Click(); }
  static void TypeInto(forms::Edit& edit, const std::string& text) {
    edit.SetFocus();
    forms::AsUser(edit).Type(text);
  }

  // Every datagram sent to an inquiry port, as its address and text.
  std::vector<std::string> Requests() const {
    // Datagrams to other ports are skipped and the order of sending is kept, so comparing the
    // whole list also shows that no extra request left.
    std::vector<std::string> sent;
    for (const auto& d : lan.Sent())
      if (d.ToPort == kInquiryPort) sent.push_back(d.ToIP + " " + d.Data);
    return sent;
  }
};

TEST_F(PeerCommandPairPageTest, PairOneAsksRowThreeToPartnerThisPcAndNamesTheContactLabels) {
  FillRows();
  Choose(1, 2, kOwnPc);
  EXPECT_EQ(Frenraku_9i->Label8->Caption(), RowName(3));
  EXPECT_EQ(Frenraku_9i->Label9->Caption(), "own");
  // Hidden first, so that its being visible at the end is the work of the button.
  F_msg_box->Hide();
  const int firstLine = LogLineCount();
  Press(*Fip_list->Button40);
  ASSERT_EQ(lan.Sent().size(), 1u);
  EXPECT_EQ(lan.Sent()[0].FromPort, kBridgeInquiryPort) << "the request leaves from the bridge inquiry server";
  EXPECT_EQ(Requests(), std::vector<std::string>{RowAddress(3) + " 15," + kOwnIP + ",," + kGlobal});
  const std::vector<std::string> header = LogLinesFrom(firstLine);
  // A guard for the indexing below, and proof that a successful sending logs just the header.
  ASSERT_EQ(header.size(), 3u);
  EXPECT_EQ(header[0], Sj(u8"---①ペアのパートナーの遠隔操作の送信---"));
  EXPECT_EQ(header[2], Sj(u8"【ﾒｯｾｰｼﾞ種類】ﾊﾟｿｺﾝ名(L)LANｱﾄﾞﾚｽ(I)ｲﾝﾀｰﾈｯﾄｱﾄﾞﾚｽ："));
  EXPECT_TRUE(F_msg_box->Visible());
}

// An item index of -1 means nothing is selected. The rows in addresses count from 1, and an empty
// requests list means that nothing may leave.
struct RequestCase {
  const char* name;
  bool remoteMode, noLan;
  int a, b;
  std::vector<std::pair<int, std::string>> addresses;  // rows given another address
  std::vector<std::string> requests;
  const char8_t* refusal;  // nullptr: nothing refused
};

TEST_F(PeerCommandPairPageTest, EachModeChecksBothAddressesBeforeAnythingLeaves) {
  const std::string own = kOwnIP;
  // The mode decides both the last field and the checks. In remote mode a private A is accepted
  // and the own LAN address is named; otherwise the global address is named, and with noLan set a
  // private A is refused. An empty or malformed address is refused in both modes, but with
  // different texts.
  const std::vector<RequestCase> cases = {
      {"A on this PC", false, false, kOwnPc, 0, {}, {own + " 15," + RowAddress(1) + ",," + kGlobal}, nullptr},
      {"A and B on one row", false, false, 1, 1, {}, {RowAddress(2) + " 15," + RowAddress(2) + ",," + kGlobal}, nullptr},
      {"remote mode takes a private address and names the LAN address", true, false, 0, 1, {{1, "192.168.1.5"}},
       {"192.168.1.5 15," + RowAddress(2) + ",," + own}, nullptr},
      {"B on this PC in remote mode", true, false, 0, kOwnPc, {}, {RowAddress(1) + " 15," + own + ",," + own}, nullptr},
      {"internet mode without the LAN refuses a private A", false, true, 0, 1, {{1, "192.168.1.5"}}, {},
       u8"パートナAのIPアドレスに"},
      {"internet mode refuses a class D B", false, false, 0, 1, {{2, "230.1.1.1"}}, {},
       u8"パートナBのIPアドレスに"},
      {"an unselected A is empty in internet mode", false, false, -1, 1, {}, {},
       u8"パートナAのIPアドレスが空白です。"},
      {"a malformed B in internet mode", false, false, 0, 1, {{2, "203.0.113"}}, {},
       u8"パートナBのIPアドレスが正しくありません。"},
      {"an unselected B is refused in remote mode", true, false, 0, -1, {}, {},
       u8"【注意】パートナBのIPアドレスがおかしい。"},
      {"a malformed A is refused in remote mode", true, false, 0, 1, {{1, "192.168.1"}}, {},
       u8"【注意】パートナAのIPアドレスがおかしい。"},
  };
  for (const RequestCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Restores all eight rows first, since the previous case may have left a changed address in
    // one of them.
    FillRows();
    for (const auto& [row, address] : c.addresses) Fip_list->PairRowAddresses[row - 1]->SetText(address);
    Fip_list->CheckBox48->SetChecked(c.remoteMode);
    Fip_list->CheckBox7->SetChecked(c.noLan);
    Choose(1, c.a, c.b);
    lan.ClearSent();
    // Both counts are taken before the press because the log grows across cases. A null refusal
    // must not reach LogCount, so it gives 0 and is not compared later.
    const int refusalsBefore = c.refusal ? LogCount(c.refusal) : 0;
    const int titlesBefore = LogCount(u8"---①ペアのパートナーの遠隔操作の送信---");
    Press(*Fip_list->Button40);
    EXPECT_EQ(Requests(), c.requests);
    EXPECT_EQ(LogCount(u8"---①ペアのパートナーの遠隔操作の送信---"), titlesBefore + 1) << "the header comes first";
    if (c.refusal) {
      EXPECT_EQ(LogCount(c.refusal), refusalsBefore + 1);
    }
  }
}

TEST_F(PeerCommandPairPageTest, EveryPairSendsWithItsOwnTitleAndErrorTag) {
  FillRows();
  // Row 1 is member A of all four pairs in the loop, so every sending fails and has to log its
  // pair's own error text.
  clocked.failingSendHost = RowAddress(1);
  for (int n = 1; n <= 4; ++n) {
    SCOPED_TRACE(n);
    const PairControls pair = Pair(n);
    Choose(n, 0, 1);
    Press(*pair.Send);
    // A count of exactly 1 also shows that no other pair's sending used this title.
    EXPECT_EQ(LogCount(pair.Title), 1);
    EXPECT_EQ(LogCount(pair.SocketError), 1);
  }
  clocked.failingSendHost.clear();
  lan.ClearSent();
  Choose(3, 5, 6);
  Fip_list->SendPairRequest3();
  EXPECT_EQ(Requests(), std::vector<std::string>{RowAddress(6) + " 15," + RowAddress(7) + ",," + kGlobal});
}

TEST_F(PeerCommandPairPageTest, EachPairsChoiceNamesItsOwnLabelsInTheContactWindow) {
  FillRows();
  for (int n = 1; n <= 4; ++n) {
    SCOPED_TRACE(n);
    // The row shifts with the pair, from row 3 for pair 1 to row 6 for pair 4, so a label fed by
    // the wrong pair would show a wrong name.
    Choose(n, n + 1, kOwnPc);
    EXPECT_EQ(Pair(n).LabelA->Caption(), RowName(n + 2));
    EXPECT_EQ(Pair(n).LabelB->Caption(), "own");
  }
  // The choice is cleared from the program and not by a user action, and the label has to follow
  // all the same.
  Pair(4).A->SetItemIndex(-1);
  EXPECT_EQ(Pair(4).LabelA->Caption(), "") << "nobody chosen names nobody";
  EXPECT_EQ(Pair(1).LabelA->Caption(), RowName(3)) << "the other pairs keep their names";
}

TEST_F(PeerCommandPairPageTest, BridgeRowTwoFeedsRowTwoAndANameShowsAtTheNextRefresh) {
  Fip_list->GroupBox21->Show();  // the bridge list, as a room reply shows it
  const std::string unnamed = Sj(u8"指定なし");
  ASSERT_EQ(Frenraku_9i->Label9->Caption(), unnamed);
  // The typed name is copied to the page's row at once, but the contact label waits until an
  // address changes.
  TypeInto(*Fip_list->Edit39, "tanaka");
  EXPECT_EQ(Fip_list->Edit55->Text(), "tanaka");
  EXPECT_EQ(Frenraku_9i->Label9->Caption(), unnamed) << "a name alone refreshes nothing";
  TypeInto(*Fip_list->Edit31, "203.0.113.2");
  EXPECT_EQ(Fip_list->Edit68->Text(), "203.0.113.2");
  EXPECT_EQ(Frenraku_9i->Label9->Caption(), "tanaka") << "pair ① names row 2 as its member B";
  // The refresh covers member A too: row 1 has no name, so its label turns empty.
  EXPECT_EQ(Frenraku_9i->Label8->Caption(), "");
  // Indexes 0, 2 and 7 are rows 1, 3 and 8, which typing in bridge row 2 must leave untouched.
  for (size_t row : {0u, 2u, 7u}) EXPECT_EQ(Fip_list->PairRowAddresses[row]->Text(), "") << row;
}

TEST_F(PeerCommandPairPageTest, TheMemberTableFillsTheRowsButNotTheBridgeList) {
  for (size_t slot = 0; slot < 8; ++slot) {
    talk2e->Members[slot].Name->SetText("m" + std::to_string(slot + 1));
    talk2e->Members[slot].Address->SetText("192.168.1." + std::to_string(21 + slot));
  }
  Press(*Fip_list->Button74);
  for (size_t row = 0; row < 8; ++row) {
    EXPECT_EQ(Fip_list->PairRowNames[row]->Text(), "m" + std::to_string(row + 1));
    EXPECT_EQ(Fip_list->PairRowAddresses[row]->Text(), "192.168.1." + std::to_string(21 + row));
    // Filling the rows must not write back into the bridge list.
    EXPECT_EQ(Fip_list->BridgeRowAddresses[row]->Text(), "");
  }
  // Reads the box by its own name to confirm that it is the last entry of the address array: 21 +
  // 7 = 28.
  EXPECT_EQ(Fip_list->Edit62->Text(), "192.168.1.28") << "row 8's address box";
  EXPECT_EQ(Frenraku_9i->Label8->Caption(), "m1");
  EXPECT_EQ(Frenraku_9i->Label9->Caption(), "m2");
}

}  // namespace
}  // namespace hanaso_test
