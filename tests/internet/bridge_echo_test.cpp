// Display echo-back on the simulated LAN: what the display PC sends to its
// members on the echo port and to the relay companion, what a receiving PC
// shows in its pre-roll monitor's echo pane, and the traffic record of the
// pre-roll monitor on the explanation page.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "external/dll_main.h"
#include "internet/ip_list.h"
#include "main_window/talk2e.h"
#include "preroll/temp_moni_9i.h"
#include "side_channels/renraku_9i.h"
#include "tests/internet/bridge_test_support.h"
#include "tests/lan/lan_test_support.h"
#include "tests/support/relay_tap.h"
#include "tests/support/room_server.h"

namespace hanaso_test {
namespace {

using Texts = std::vector<std::string>;

constexpr uint16_t kLowerMonitorPort = 6734;
const std::string kTooLong = "【警告】表示画面の文字数が多過ぎてエコーバックで送信できません。約700文字以下:";

class BridgeRelayEchoTest : public LanFixture {
protected:
  void SetUp() override {
    LanFixture::SetUp();
    // The first channel change binds the echo server to the own address.
    talk2e->RebindAllEndpoints();
    ASSERT_TRUE(Fip_list->IdUDPServer14->Active());
    EnableMember(1, kMember1);
    lan.AddHost(kFar);
    lan.ClearSent();
    clocked.SendTimes.clear();
  }

  void OpenRelayCompanion() {
    Tap.emplace();
  }
  void CipherOn() {
    talk2e->Edit1->SetText("key");
    talk2e->CheckBox42->SetChecked(true);
  }
  Texts EchoesTo(const std::string& member) const { return SentTo(member, kEchoPort); }
  Texts Pane() const { return Ftemp_moni_9i->RichEdit3->Lines().Lines(); }
  // The pane as the window shows it: a final line break shows one more, empty line.
  Texts ShownPane() const {
    const text::Strings& lines = Ftemp_moni_9i->RichEdit3->Lines();
    Texts shown;
    for (int i = 0; i < lines.ShownCount(); ++i) shown.push_back(lines.Shown(i));
    return shown;
  }
  void MarkPane() { Ftemp_moni_9i->RichEdit3->Lines().Assign({"untouched"}); }

  std::optional<RelayTap> Tap;
  Texts Relayed() const { return Tap ? Tap->Joined() : Texts{}; }
};

TEST_F(BridgeRelayEchoTest, SixVisibleLinesGoAsTheLastSixAndAnEmptyLineEachEndingInLf) {
  for (int i = 1; i <= 7; ++i) Receive(kOutsider, "line" + std::to_string(i));
  loop.Advance(1000);
  talk2e->Edit8->SetText("6");
  Fip_list->CheckBox16->SetChecked(true);
  Receive(kOutsider, "line8");
  ASSERT_EQ(talk2e->Scroll.VisibleLines, 6);
  const Texts echoes = EchoesTo(kMember1);
  ASSERT_FALSE(echoes.empty());
  EXPECT_EQ(echoes.back(), "line3\nline4\nline5\nline6\nline7\nline8\n\n");

  // The receiving PC shows the six lines and the empty line after them.
  Deliver(kMember1, kEchoPort, echoes.back());
  EXPECT_EQ(ShownPane(), (Texts{"line3", "line4", "line5", "line6", "line7", "line8", "", ""}));
}

// What one echo text of each size and cipher becomes: the members get it only
// when its datagram stays below the receivers' 1024 bytes; the relay
// companion takes every text up to 1450 bytes, enciphered as the members would
// get it.
TEST_F(BridgeRelayEchoTest, EachEchoGoesWhereItsSizeAllows) {
  struct Case {
    const char* name;
    std::string text;
    bool cipher;
    bool toMembers;
    bool relayed;
    int warnedBytes;  // 0: no warning
  };
  const Case cases[] = {
      {"empty", "", false, true, true, 0},
      {"1023 bytes", std::string(1023, 'a'), false, true, true, 0},
      {"1024 bytes", std::string(1024, 'a'), false, false, true, 1024},
      {"1100 bytes", std::string(1100, 'a'), false, false, true, 1100},
      {"1450 bytes", std::string(1450, 'a'), false, false, true, 1450},
      {"1451 bytes", std::string(1451, 'a'), false, false, false, 1451},
      {"enciphered to 936 bytes", std::string(700, 'a'), true, true, true, 0},
      {"enciphered to 1200 bytes", std::string(900, 'a'), true, false, true, 1200},
  };
  OpenRelayCompanion();
  EnableMember(2, kMember2);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    talk2e->CheckBox42->SetChecked(false);
    if (c.cipher) CipherOn();
    lan.ClearSent();
    Tap->Reset();
    const int warnings = LogCount(kTooLong);
    const int warningsWithBytes = LogCount(kTooLong + std::to_string(c.warnedBytes));
    Fip_list->SendEchoBack(c.text);
    const std::string datagram = talk2e->EncipherIfEnabled(c.text.empty() ? Sj(u8"$改行$") : c.text);
    EXPECT_EQ(EchoesTo(kMember1), c.toMembers ? Texts{datagram} : Texts{});
    EXPECT_EQ(EchoesTo(kMember2), c.toMembers ? Texts{datagram} : Texts{});
    EXPECT_EQ(Relayed(), c.relayed ? Texts{"2,6752," + datagram} : Texts{});
    EXPECT_EQ(LogCount(kTooLong) - warnings, c.warnedBytes == 0 ? 0 : 1);
    if (c.warnedBytes != 0) EXPECT_EQ(LogCount(kTooLong + std::to_string(c.warnedBytes)) - warningsWithBytes, 1);
  }
}

TEST_F(BridgeRelayEchoTest, AnUnreachableMemberIsReportedAndTheMembersAfterItStillGetTheEcho) {
  EnableMember(2, kMember2);
  clocked.failingSendHost = kMember1;
  const int before = LogLineCount();
  Fip_list->SendEchoToMembers("echo\n");
  EXPECT_EQ(EchoesTo(kMember2), Texts{"echo\n"});
  EXPECT_EQ(LogLinesFrom(before).back(), SocketErrorNotice("ip41"));
}

// Both PCs in anti-drop mode: the digits count 1 to 9 and then 0, each echo
// leaves twice 100 ms apart, and the receiver shows it once without its digit.
TEST_F(BridgeRelayEchoTest, AntiDropEchoesCarryTheirDigitGoTwiceAndAreShownOnce) {
  talk2e->CheckBox99->SetChecked(true);
  Fip_list->CheckBox16->SetChecked(true);
  lan.ClearSent();
  for (int i = 1; i <= 10; ++i) {
    SCOPED_TRACE(i);
    talk2e->RichEdit2->Lines().Add("line" + std::to_string(i));
    ASSERT_EQ(EchoesTo(kMember1).size(), 2u * i - 1) << "the first goes with the change";
    loop.Advance(99);
    EXPECT_EQ(EchoesTo(kMember1).size(), 2u * i - 1);
    loop.Advance(1);
    ASSERT_EQ(EchoesTo(kMember1).size(), 2u * i) << "the repeat 100 ms later";
    loop.Advance(100);
    EXPECT_EQ(EchoesTo(kMember1).size(), 2u * i) << "and no more";
  }
  const Texts echoes = EchoesTo(kMember1);
  for (size_t n = 0; n < 10; ++n) {
    SCOPED_TRACE(n + 1);
    EXPECT_EQ(echoes[2 * n][0], static_cast<char>('0' + (n + 1) % 10));
    EXPECT_EQ(echoes[2 * n + 1], echoes[2 * n]);
  }

  // The echoes as a receiving PC in anti-drop mode gets them.
  for (size_t n = 0; n < 10; ++n) {
    SCOPED_TRACE(n + 1);
    Frenraku_9i->Timer4->SetEnabled(true);
    Frenraku_9i->Timer5->SetEnabled(false);
    Deliver(kMember1, kEchoPort, echoes[2 * n]);
    EXPECT_FALSE(Frenraku_9i->Timer4->Enabled()) << "an accepted echo restarts the contact window's drop watch";
    EXPECT_TRUE(Frenraku_9i->Timer5->Enabled());
    EXPECT_EQ(Frenraku_9i->Timer5->Interval(), 1000);
    Frenraku_9i->Timer5->SetEnabled(false);
    const Texts shown = Pane();
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(shown[shown.size() - 2], "line" + std::to_string(n + 1)) << "shown without its digit";
    MarkPane();
    Deliver(kMember1, kEchoPort, echoes[2 * n + 1]);
    EXPECT_EQ(Pane(), Texts{"untouched"}) << "the repeat is not shown again";
    EXPECT_FALSE(Frenraku_9i->Timer5->Enabled()) << "nor restarts the watch";
  }
  EXPECT_EQ(LogCount(u8"【-警告-⑬】"), 0);
}

// One PC in anti-drop mode and the other not: the receiver decides.
TEST_F(BridgeRelayEchoTest, OnlyAnAntiDropReceiverAsksForTheDigit) {
  struct Case {
    const char* name;
    bool receiverAntiDrop;
    std::string echo;
    Texts pane;
    bool warned;
  };
  const Case cases[] = {
      {"sender only", false, "3abc\n\n", {"3abc", ""}, false},
      {"receiver only", true, "abc\n\n", {"untouched"}, true},
      {"both, after a gap in the digits", true, "7abc\n\n", {"abc", ""}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    talk2e->CheckBox99->SetChecked(c.receiverAntiDrop);
    MarkPane();
    const int warnings = LogCount(u8"【-警告-⑬】");
    Deliver(kMember1, kEchoPort, c.echo);
    EXPECT_EQ(Pane(), c.pane);
    EXPECT_EQ(LogCount(u8"【-警告-⑬】") - warnings, c.warned ? 1 : 0);
  }
  EXPECT_TRUE(LogContains(u8"【-警告-⑬】192.168.1.21からのｴｺｰﾊﾞｯｸは、「表示落ち防止」ではない。"));
}

TEST_F(BridgeRelayEchoTest, AnEncipheredEchoIsShownDecipheredAndTheRelayGetsItAsItCame) {
  CipherOn();
  OpenRelayCompanion();
  const std::string datagram = talk2e->EncipherIfEnabled("abc\n");
  Deliver(kMember1, kEchoPort, datagram);
  EXPECT_EQ(Pane(), Texts{"abc"});
  EXPECT_TRUE(Relayed().empty()) << "only with Brg.送信";
  F_DLL_main->CheckBox24->SetChecked(true);
  Deliver(kMember1, kEchoPort, datagram);
  EXPECT_EQ(Relayed(), Texts{"2,6752," + datagram});
}

// What does not decipher to an echo is dropped: the pane keeps the last
// echo, and the traffic check says why. Base64 letters from a PC without the
// cipher, or an echo under another key, decipher to bytes that are no echo.
TEST_F(BridgeRelayEchoTest, AnEchoThatFailsToDecipherLeavesThePane) {
  const std::string otherKey = (talk2e->Edit1->SetText("other"), talk2e->EncipherText("abc\n"));
  CipherOn();
  Fip_list->CheckBox47->SetChecked(true);
  Deliver(kMember1, kEchoPort, talk2e->EncipherIfEnabled("abc\n"));
  for (const std::string& datagram : {std::string("abc"), std::string("$$$$"), std::string(), std::string("Open"),
                                      std::string("Schedule"), std::string("Agenda01"), otherKey}) {
    SCOPED_TRACE(datagram);
    const int before = LogCount(u8"【不整通信】エコーバックを解読できなかった");
    Deliver(kMember1, kEchoPort, datagram);
    EXPECT_EQ(Pane(), Texts{"abc"});
    EXPECT_EQ(LogCount(u8"【不整通信】エコーバックを解読できなかった"), before + 1);
  }
}

// Without the cipher too, only an echo replaces the pane: a stray word is
// no screen of lines.
TEST_F(BridgeRelayEchoTest, AStrayTextThatIsNoEchoLeavesThePane) {
  Deliver(kMember1, kEchoPort, "abc\n");
  for (const std::string& datagram : {std::string("hello"), std::string("Open"), std::string("abc\x01\n", 5)}) {
    SCOPED_TRACE(datagram);
    Deliver(kMember1, kEchoPort, datagram);
    EXPECT_EQ(Pane(), Texts{"abc"});
  }
}

// With the fixed-address mode only the search list's PCs are heard: their
// echoes, probes and oversized datagrams alike.
TEST_F(BridgeRelayEchoTest, TheFixedAddressModeHearsOnlyTheSearchListBeforeAnySizeCheck) {
  Fip_list->CheckBox44->SetChecked(true);
  Fip_list->SearchRowAddresses[0]->SetText(kFar);
  Fip_list->SearchRowEnables[0]->SetChecked(true);
  OpenRelayCompanion();
  F_DLL_main->CheckBox24->SetChecked(true);
  struct Case {
    const char* name;
    const char* sender;
    std::string datagram;
    bool shown;
    bool answered;
  };
  const Case cases[] = {
      {"outsider's echo", kMember1, "abc\n", false, false},
      {"outsider's probe", kMember1, "$UPP1$", false, false},
      {"outsider's oversized echo", kMember1, std::string(1024, 'a'), false, false},
      {"listed echo", kFar, "abc\n", true, false},
      {"listed probe", kFar, "$UPP1$", false, true},
      {"listed oversized echo", kFar, std::string(1024, 'a'), false, false},
      {"listed echo of 1023 bytes", kFar, std::string(1022, 'a') + "\n", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MarkPane();
    lan.ClearSent();
    Tap->Reset();
    Deliver(c.sender, kEchoPort, c.datagram);
    EXPECT_EQ(Pane() != Texts{"untouched"}, c.shown);
    EXPECT_EQ(Relayed().size(), c.shown ? 1u : 0u);
    EXPECT_EQ(EchoesTo(c.sender), c.answered ? Texts{"$UPP2$"} : Texts{});
  }
}

TEST_F(BridgeRelayEchoTest, ProbesAndAnswersMarkTheEchoCellOfTheSendersRow) {
  constexpr const char* kMember3 = "192.168.1.23";
  EnableMember(3, kMember3);
  Fip_list->CheckBox31->SetChecked(true);
  Fip_list->CheckBox42->SetChecked(true);
  Fip_list->InitPunchStatus();
  struct Step {
    const char* datagram;
    const char8_t* cell;
    const char8_t* logged;
  };
  const Step steps[] = {
      {"$UPP1$", u8"▲エコー", u8"◎）表示エコーバック（６７５２）■パンチ■192.168.1.23"},
      {"$UPP2$", u8"⑪エコー", u8"◎）表示エコーバック（６７５２）■応答■192.168.1.23"},
      {"$UPP1$", u8"⑪エコー", u8"◎）表示エコーバック（６７５２）■パンチ■192.168.1.23"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.datagram);
    lan.ClearSent();
    const int before = LogCount(step.logged);
    Deliver(kMember3, kEchoPort, step.datagram);
    EXPECT_EQ(Fip_list->PunchStatus.Cell(2, PunchStatusTable::kEchoColumn), Sj(step.cell));
    EXPECT_EQ(LogCount(step.logged), before + 1);
    const bool probe = std::string(step.datagram) == "$UPP1$";
    EXPECT_EQ(EchoesTo(kMember3), probe ? Texts{"$UPP2$"} : Texts{});
  }
  EXPECT_EQ(Fip_list->PunchStatus.Cell(0, PunchStatusTable::kEchoColumn), Sj(u8"●エコー"));
  EXPECT_EQ(Pane()[0], Sj(u8"表示エコーバック")) << "probes are never shown";
}

TEST_F(BridgeRelayEchoTest, AProbeAnswerThatCannotLeaveIsReportedAsIp40) {
  clocked.failingSendHost = kMember1;
  const int before = LogLineCount();
  Deliver(kMember1, kEchoPort, "$UPP1$");
  EXPECT_EQ(LogLinesFrom(before).back(), SocketErrorNotice("ip40"));
}

// The echo box and the drop notice tick each other once and settle.
TEST_F(BridgeRelayEchoTest, TheEchoBoxTakesTheDropNoticeWithItAndEndsTheEchoWatch) {
  Fip_list->GroupBox_echo->Show();
  Frenraku_9i->CheckBox12->SetChecked(true);
  forms::AsUser(*Fip_list->CheckBox16).Click();
  EXPECT_TRUE(Fip_list->CheckBox16->Checked());
  EXPECT_TRUE(talk2e->CheckBox100->Checked());
  EXPECT_FALSE(Frenraku_9i->CheckBox12->Checked());

  forms::AsUser(*Fip_list->CheckBox16).Click();
  EXPECT_FALSE(Fip_list->CheckBox16->Checked());
  EXPECT_FALSE(talk2e->CheckBox100->Checked());

  talk2e->CheckBox100->SetChecked(true);
  EXPECT_TRUE(Fip_list->CheckBox16->Checked());
  EXPECT_TRUE(talk2e->CheckBox100->Checked());
}

TEST_F(BridgeRelayEchoTest, ThePreRollMonitorTrafficCheckRecordsEveryReceivedLineOnTheExplanationPage) {
  forms::RichEdit& page = *Fip_list->RichEdit1;
  const int helpLines = page.Lines().Count();
  ASSERT_GT(helpLines, 0);
  Fip_list->GroupBox53->Show();
  dialogs.Answers = {"no"};
  forms::AsUser(*Fip_list->CheckBox88).Click();
  EXPECT_TRUE(LogContains(u8"■テンプレート前ロール通信記録開始"));
  ASSERT_EQ(dialogs.Records.size(), 1u);
  EXPECT_EQ(dialogs.Records[0].Text, Sj(u8"説明ページを消去しますか？"));
  EXPECT_EQ(page.Lines().Count(), helpLines) << "kept on No";

  forms::AsUser(*Fip_list->CheckBox88).Click();
  EXPECT_TRUE(LogContains(u8"■テンプレート前ロール通信記録チェックを外した。"));
  dialogs.Answers = {"yes"};
  forms::AsUser(*Fip_list->CheckBox88).Click();
  EXPECT_EQ(page.Lines().Count(), 0) << "emptied on Yes";

  for (const std::string& text : {std::string("first"), Sj(u8"$改行$"), Sj(u8"$消去$"), Sj(u8"二行目")})
    Deliver(kMember1, kLowerMonitorPort, text);
  Deliver(kMember2, kLowerMonitorPort + 1, "upper");
  EXPECT_EQ(page.Lines().Lines(), (Texts{"192.168.1.21:first", "192.168.1.21:" + Sj(u8"二行目"), "192.168.1.22:upper"}));

  forms::AsUser(*Fip_list->CheckBox88).Click();
  Deliver(kMember1, kLowerMonitorPort, "later");
  EXPECT_EQ(page.Lines().Count(), 3);
}

// The room client shows the echo group to bridge keepers and management and
// hides it again when a request fails.
class BridgeRelayEchoRoomsTest : public AppFixture {
protected:
  BridgeRelayEchoRoomsTest() {
    Start();
    const std::string host = "http://127.0.0.1:" + std::to_string(server.Port());
    WriteFile(address_exchange::kServerSettingsFile,
              "echo_page=" + host + "/remote_address.shtml\ncgi_folder=" + host + "/cgi-bin/\n");
    Fip_list->Edit1->SetText("198.51.100.1");
    talk2e->Edit30->SetText("pc1");
  }
  void Join(const std::u8string& room, const std::string& reply) {
    server.roomReply = reply;
    Fip_list->RadioButton27->SetChecked(true);
    Fip_list->ComboBox1->SetItemIndex(Fip_list->ComboBox1->Items().IndexOf(Sj(room)));
    Fip_list->Button20->Click();
  }
  RoomServer server;
};

TEST_F(BridgeRelayEchoRoomsTest, KeepersAndManagementSeeTheEchoGroupUntilARequestFails) {
  const std::string list = "<HR>a,203.0.113.7,<HR>";
  const std::string error = "<HTML><HR>a,203.0.113.7,</HTML>";
  ASSERT_EQ(Fip_list->GroupBox_echo->Parent(), Fip_list->TabSheet3);
  EXPECT_EQ(Fip_list->CheckBox16->Parent(), Fip_list->GroupBox_echo);
  EXPECT_FALSE(Fip_list->GroupBox_echo->Visible());
  struct Step {
    const char8_t* room;
    const std::string& reply;
    bool shown;
  };
  const Step steps[] = {
      {u8"１号室", list, false},
      {u8"３号室ブリッジ係", list, true},
      {u8"３号室ブリッジ係", error, false},
      {u8"管理", list, true},
      {u8"管理", error, false},
  };
  for (const Step& step : steps) {
    Join(step.room, step.reply);
    EXPECT_EQ(Fip_list->GroupBox_echo->Visible(), step.shown) << reinterpret_cast<const char*>(step.room);
  }
}

}  // namespace
}  // namespace hanaso_test
