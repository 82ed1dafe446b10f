// "追加送信" and "削除送信": the send log, the address checks of each mode,
// the command to the bridge list's PCs and the edit of the own lists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "internet/ip_list.h"
#include "main_window/msg_box.h"
#include "main_window/talk2e.h"
#include "platform/text/cp932.h"
#include "tests/peer_command/peer_test_support.h"

namespace hanaso_test {
namespace {

// kFar is a public address and kVenue a private one. The mode cases write them into bridge rows 1
// and 2 with only row 1 ticked, so the list of receivers shows which rows a mode picks.
constexpr const char* kFar = "203.0.113.60";
constexpr const char* kVenue = "192.168.1.70";

// Tests of the two send buttons of the address window. A test fills Edit52 (name) and Edit53
// (address), clicks Button3 for an Add or Button4 for a Del, and then reads the result from three
// places: the datagrams through Commands(), the message window through the log helpers, and the
// own lists through Member, BridgeRow and SearchRow.
class PeerCommandListEditSendTest : public PeerCommandFixture {
protected:
  void SetUp() override {
    PeerCommandFixture::SetUp();
    for (const char* host : {kFar, kVenue}) lan.AddHost(host);
    Fip_list->Edit52->SetText(Sj(u8"在宅"));
  }

  // Empties the eight member slots and clicks two list buttons. The looped cases look at the first
  // row of a list, so an entry left from the case before would pass for a result or take the place
  // of the new one.
  static void ClearOwnLists() {
    for (int k = 1; k <= 8; ++k) talk2e->EmptyMemberSlot(k);
    Fip_list->Button24->Click();
    Fip_list->Button16->Click();
  }
  // Row 1 of the bridge list, ticked or only written.
  static void BridgeRow1(const std::string& address, bool ticked) {
    Fip_list->BridgeRowAddresses[0]->SetText(address);
    Fip_list->BridgeRowEnables[0]->SetChecked(ticked);
  }
  // The commands that left from the bridge server for port 6715, as "to:text":
  // from its own port, or from the LAN inquiry port on the global address
  // while the bridge is on.
  std::vector<std::string> Commands() const {
    // Keeps the order of sending, so a test that compares several receivers sorts the result
    // first. The data is converted to UTF-8 to be comparable with plain literals.
    std::vector<std::string> sent;
    for (const auto& d : lan.Sent()) {
      const bool fromBridgeServer =
          d.FromPort == kBridgeInquiryPort || (d.FromPort == kInquiryPort && d.FromIP == Fip_list->Edit1->Text());
      if (d.ToPort == kInquiryPort && fromBridgeServer) sent.push_back(d.ToIP + ":" + text::ToUtf8(d.Data));
    }
    return sent;
  }
};

TEST_F(PeerCommandListEditSendTest, TheSendLogOpensWithItsSevenTextsAndShowsTheWindow) {
  // Hidden first, so that the visibility check at the end proves that the click opened the window.
  F_msg_box->Hide();
  Fip_list->Edit53->SetText(kFar);
  const int first = LogLineCount();
  Fip_list->Button4->Click();
  const std::vector<std::string> log = LogLinesUtf8From(first);
  // Stops the test here if fewer than eight lines came, because the checks below index up to
  // log[7] and build a range that ends at begin() + 8. Further lines may follow.
  ASSERT_GE(log.size(), 8u);
  EXPECT_EQ(log[0], "---削除送信------------");
  EXPECT_EQ(log[1], "在宅　203.0.113.60");
  // The expected time comes from the clock of the test loop, not from the clock of the machine.
  EXPECT_EQ(log[2], text::ToUtf8(text::FormatLongTime(loop.LocalTime())));
  EXPECT_EQ(std::vector<std::string>(log.begin() + 3, log.begin() + 8),
            (std::vector<std::string>{"◎○正常、▲空きがない", "ﾏｰｸ【ﾒｯｾｰｼﾞ種類】ﾊﾟｿｺﾝ名：受信したﾊﾟｿｺﾝ名とIP",
                                      "【Delの応答】ﾊﾟｿｺﾝ名(L)LANｱﾄﾞﾚｽ(I)ｲﾝﾀｰﾈｯﾄｱﾄﾞﾚｽ：受信したﾊﾟｿｺﾝ名とIP",
                                      "「☆」印が人数分あるかチェック！", "---------------"}));
  EXPECT_TRUE(F_msg_box->Visible());
}

struct ModeCase {
  const char* name;
  // The four flags stand in the order remote, internet only, LAN test, bridge, as the rows below
  // use them.
  PeerModes modes;
  std::string address;
  std::vector<std::string> commands;  // to bridge rows 1 (203.0.113.60, ticked) and 2 (192.168.1.70)
  const char8_t* refusal;             // appended to the message window, or nullptr
};

TEST_F(PeerCommandListEditSendTest, EachModeChecksTheAddressAndPicksTheRowsAndTheReplyToAddress) {
  const std::vector<ModeCase> cases = {
      {"remote, private address", {true, false, false, false}, "192.168.1.40",
       {"192.168.1.70:Add,在宅,192.168.1.40,192.168.1.10", "203.0.113.60:Add,在宅,192.168.1.40,192.168.1.10"},
       nullptr},
      {"remote, public address", {true, false, false, false}, kFar, {}, u8"ローカルIP以外は送信しない。"},
      {"internet only, public address", {false, true, false, false}, "203.0.113.41",
       {"203.0.113.60:Add,在宅,203.0.113.41,192.168.1.10"}, nullptr},
      {"internet only, private address", {false, true, false, false}, "192.168.1.40", {},
       u8"正常なグルーバルか、ローカルIPでテスト中以外は送信しない。"},
      {"LAN test, private address", {false, false, true, false}, "192.168.1.40",
       {"203.0.113.60:Add,在宅,192.168.1.40,192.168.1.10"}, nullptr},
      {"bridge, public address", {false, false, false, true}, "203.0.113.41",
       {"203.0.113.60:Add,在宅,203.0.113.41,203.0.113.5"}, nullptr},
      {"no mode, public address", {false, false, false, false}, "203.0.113.41", {}, nullptr},
      {"empty address", {false, true, false, false}, "", {},
       u8"正常なグルーバルか、ローカルIPでテスト中以外は送信しない。"},
  };
  for (const ModeCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetModes(c.modes);
    // Both rows are written again for each case, because an Add that goes out also edits the
    // bridge list and would leave the next case with other rows.
    Fip_list->BridgeRowEnables[1]->SetChecked(false);
    Fip_list->BridgeRowAddresses[1]->SetText(kVenue);
    Fip_list->BridgeRowAddresses[0]->SetText(kFar);
    Fip_list->BridgeRowEnables[0]->SetChecked(true);
    Fip_list->Edit53->SetText(c.address);
    // Comes after the modes and rows are set, so that only what the click sends is counted.
    lan.ClearSent();
    const int first = LogLineCount();
    Fip_list->Button3->Click();
    std::vector<std::string> commands = Commands();
    std::sort(commands.begin(), commands.end());
    EXPECT_EQ(commands, c.commands);
    const std::vector<std::string> log = LogLinesUtf8From(first);
    for (const char8_t* refusal : {u8"ローカルIP以外は送信しない。", u8"正常なグルーバルか、ローカルIPでテスト中以外は送信しない。"})
      EXPECT_EQ(std::count(log.begin(), log.end(), text::ToUtf8(Sj(refusal))), refusal == c.refusal ? 1 : 0);
  }
}

struct OwnListCase {
  const char* name;
  PeerModes modes;
  std::string address;
  // Rows in the form the list helpers give: "+" for ticked or "-" for not ticked, then name, comma
  // and address. "-," is therefore an empty row, and " bridged" at the end marks a member reached
  // through the bridge.
  std::string member1, bridgeRow1, searchRow1;
};

TEST_F(PeerCommandListEditSendTest, AnAddSentEditsTheOwnListsAsTheModeSays) {
  // Remote mode fills the member slot ticked, copies it to the bridge list without a tick and
  // leaves the search list empty. Internet-only and bridge mode fill all three ticked. The LAN
  // test edits nothing, and neither does one of this PC's own addresses, although its mode is the
  // one that fills all three in the second case.
  const std::vector<OwnListCase> cases = {
      {"remote: the bridge list mirrors the members", {true, false, false, false}, "192.168.1.40",
       "+在宅,192.168.1.40", "-在宅,192.168.1.40", "-,"},
      {"internet only", {false, true, false, false}, "203.0.113.41", "+在宅,203.0.113.41", "+在宅,203.0.113.41",
       "+在宅,203.0.113.41"},
      {"bridge: the member is reached through the bridge", {false, false, false, true}, "203.0.113.41",
       "+在宅,203.0.113.41 bridged", "+在宅,203.0.113.41", "+在宅,203.0.113.41"},
      {"LAN test only", {false, false, true, false}, "192.168.1.40", "-,", "-,", "-,"},
      {"an own address", {false, true, false, false}, kGlobal, "-,", "-,", "-,"},
  };
  for (const OwnListCase& c : cases) {
    SCOPED_TRACE(c.name);
    ClearOwnLists();
    SetModes(c.modes);
    Fip_list->Edit53->SetText(c.address);
    Fip_list->Button3->Click();
    EXPECT_EQ(Member(1), c.member1);
    EXPECT_EQ(BridgeRow(0), c.bridgeRow1);
    EXPECT_EQ(SearchRow(0), c.searchRow1);
  }
}

TEST_F(PeerCommandListEditSendTest, ADelSentInRemoteModeClearsTheMatchingBridgeRowEvenUnticked) {
  Fip_list->CheckBox48->SetChecked(true);
  BridgeRow1("192.168.1.40", false);
  // The name differs from the 在宅 being sent, so the row can only match by its address.
  Fip_list->BridgeRowNames[0]->SetText("old");
  Fip_list->Edit53->SetText("192.168.1.40");
  Fip_list->Button4->Click();
  EXPECT_EQ(BridgeRow(0), "-,");
  EXPECT_EQ(Commands(), (std::vector<std::string>{"192.168.1.40:Del,在宅,192.168.1.40,192.168.1.10"}));
}

TEST_F(PeerCommandListEditSendTest, ANameWithACommaIsRefusedBeforeAnythingIsSentOrChanged) {
  Fip_list->CheckBox6->SetChecked(true);
  BridgeRow1(kFar, true);
  Fip_list->Edit52->SetText(Sj(u8"在宅,1.2.3.4"));
  Fip_list->Edit53->SetText("203.0.113.41");
  Fip_list->Button3->Click();
  EXPECT_TRUE(Commands().empty());
  EXPECT_EQ(Member(1), "-,");
  EXPECT_TRUE(LogContains(u8"送信する名前に「,」（カンマ）は使えません。"));
}

struct BadRowCase {
  const char* name;
  PeerModes modes;
  std::string address;
  // The error text carries a tag for the routine that sent and the address that failed: ip43 for
  // the routine over ticked rows, ip42 for the one over every row.
  const char8_t* failureTag;
  int malformedNotices;  // the ticked-row routine names a malformed row; the other skips it silently
};

// Row 1 holds a malformed address, row 2 cannot be reached, row 3 is fine:
// row 1 is skipped, row 2's socket error is named with its address and row 3
// still gets the command; the own lists follow.
TEST_F(PeerCommandListEditSendTest, AMalformedRowIsSkippedAndASocketErrorIsNamedAndTheRowsGoOn) {
  const std::vector<BadRowCase> cases = {
      {"ticked rows", {false, true, false, false}, "203.0.113.41", u8"【ip43⇒203.0.113.62】", 1},
      {"every row, remote mode", {true, false, false, false}, "192.168.1.40", u8"【ip42⇒203.0.113.62】", 0},
  };
  clocked.failingSendHost = "203.0.113.62";
  for (const BadRowCase& c : cases) {
    SCOPED_TRACE(c.name);
    ClearOwnLists();
    // The counts below are absolute, so the lines of the case before have to go first.
    F_msg_box->RichEdit1->Lines().Clear();
    SetModes(c.modes);
    TickBridgeRow(0, u8"", "203.0.113.61");
    TickBridgeRow(1, u8"", "203.0.113.62");
    TickBridgeRow(2, u8"", "203.0.113.63");
    Fip_list->BridgeRowAddresses[0]->SetText("1.2.3");  // changed after its tick
    Fip_list->Edit53->SetText(c.address);
    lan.ClearSent();
    Fip_list->Button3->Click();
    // Of three rows one is malformed and one fails, which leaves one command; a failed send does
    // not appear among the sent datagrams. The assert also protects the index in the next line.
    ASSERT_EQ(Commands().size(), 1u);
    EXPECT_TRUE(Commands()[0].starts_with("203.0.113.63:Add,"));
    EXPECT_EQ(LogCount(c.failureTag), 1);
    EXPECT_EQ(LogCount(u8"送信するＩＰアドレスが不正⇒1.2.3"), c.malformedNotices);
    // The edit of the own lists does not depend on every row having been reached.
    EXPECT_EQ(Member(1), "+在宅," + c.address) << "the own lists are still edited";
  }
}

}  // namespace
}  // namespace hanaso_test
