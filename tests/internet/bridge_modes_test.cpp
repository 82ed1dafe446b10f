// The internet window's connection modes: how the mode boxes exclude each
// other, the checks that refuse a mode, the reverse-C keeper's search and
// display-side address, the echo-back side, and the option pairs of the
// communication and remote pages.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/notice_text.h"
#include "internet/ip_list.h"
#include "main_window/talk2e.h"
#include "tests/internet/bridge_test_support.h"
#include "tests/lan/lan_test_support.h"

namespace hanaso_test {
namespace {

// Routers do not forward this address, so a datagram sent to it stays on the local segment. The
// helpers below recognise a venue search by this destination together with the port.
constexpr const char* kLimitedBroadcast = "255.255.255.255";
// Also given to clocked.failingSendPort in the venue search test, so that the send to this port
// fails there.
constexpr uint16_t kSearchRequestPort = 6722;

// Fixture for the mode tests. Most of them tick a box and then read the other boxes, the log and
// the simulated LAN; the helpers cover the venue search, whose request is compared byte for byte
// and whose source port is checked against the server that sends it.
class BridgeRelayModesTest : public LanFixture {
protected:
  // The datagrams sent to the venue LAN's search port by limited broadcast.
  std::vector<net::SimLan::Datagram> VenueBroadcasts() const {
    // The datagrams are copied out, so a result stays usable after a later lan.ClearSent().
    std::vector<net::SimLan::Datagram> sent;
    // Address and port must both match. The tests expect exact counts (none, one or two), which
    // other traffic set off by the same tick would otherwise upset.
    for (const auto& d : lan.Sent())
      if (d.ToIP == kLimitedBroadcast && d.ToPort == kSearchRequestPort) sent.push_back(d);
    return sent;
  }
  std::string VenueRequest(const std::string& venue) const {
    return venue + "," + talk2e->Edit30->Text() + ",Req," + std::to_string(talk2e->TeamNumber);
  }
  // Writes an edit without its change handler.
  static void SetEditQuietly(forms::Edit& edit, const std::string& text) {
    // The handler is away only during the one SetText call and is put back afterwards, so later
    // edits of the same field are noticed again.
    auto change = std::move(edit.OnChange);
    edit.SetText(text);
    edit.OnChange = std::move(change);
  }
  uint16_t BridgeSearchServerPort() const {
    // A server without bindings of its own uses its default port; otherwise the port of the first
    // binding counts.
    const net::UdpServer& server = *Fip_list->IdUDPServer10;
    return server.Bindings.empty() ? server.DefaultPort : server.Bindings.front().Port;
  }
};

// CheckBox48 is the remote mode and CheckBox89 the keeper that depends on it. The second half
// unticks only CheckBox48 and expects the keeper, the bridge and the display-side address to
// follow, each with its log line, and the captions to return to their wording outside the keeper
// role.
TEST_F(BridgeRelayModesTest, TheReverseCKeeperShowsItsControlsAndGoesWithRemoteMode) {
  Fip_list->CheckBox48->SetChecked(true);
  Fip_list->CheckBox89->SetChecked(true);
  EXPECT_TRUE(Fip_list->Button87->Visible());
  EXPECT_TRUE(Fip_list->GroupBox55->Visible());
  EXPECT_TRUE(Fip_list->GroupBox56->Visible());
  EXPECT_EQ(Fip_list->CheckBox40->Caption(), Sj(u8"逆C方式時LAN側をブリッジする"));
  EXPECT_EQ(Fip_list->GroupBox6->Caption(), Sj(u8"ブリッジ先のＩＰアドレス(LANとリモート)"));
  // The bridge and the display-side address are switched on here so that the unticking below has
  // something to end; on boxes already clear, the later checks would prove nothing.
  Fip_list->CheckBox40->SetChecked(true);
  Fip_list->Edit77->SetText("10.0.0.9");
  Fip_list->CheckBox93->SetChecked(true);
  ASSERT_TRUE(Fip_list->CheckBox93->Checked());

  Fip_list->CheckBox48->SetChecked(false);
  EXPECT_TRUE(LogContains(u8"◇リモート接続のチェックを外した。"));
  EXPECT_FALSE(Fip_list->CheckBox89->Checked());
  EXPECT_TRUE(LogContains(u8"「逆Ｃ方式ブリッジ係り」のチェックを外した。"));
  EXPECT_FALSE(Fip_list->CheckBox40->Checked());
  EXPECT_TRUE(LogContains(u8"「ブリッジする」のチェックも外した。"));
  EXPECT_FALSE(Fip_list->CheckBox93->Checked());
  EXPECT_TRUE(LogContains(u8"【逆Cﾌﾞﾘｯｼﾞ】表示機側IP指定チッェクを外した"));
  EXPECT_FALSE(Fip_list->Button87->Visible());
  EXPECT_FALSE(Fip_list->GroupBox55->Visible());
  EXPECT_FALSE(Fip_list->GroupBox56->Visible());
  EXPECT_EQ(Fip_list->CheckBox40->Caption(), Sj(u8"ブリッジする(イーモバイル使用)"));
  EXPECT_EQ(Fip_list->GroupBox6->Caption(), Sj(u8"ブリッジ先のＩＰアドレス(ｲﾝﾀｰﾈｯﾄ)"));
}

// An address that cannot be the own global one refuses internet-only mode:
// the box goes back unticked and nothing else changes, the captions, the
// team and the bridge included.
TEST_F(BridgeRelayModesTest, InternetOnlyModeNeedsAGlobalAddress) {
  struct Case {
    const char* global;
    bool kept;
  };
  // An empty and a private address are refused, a public one is kept. The accepted case comes
  // last, so the refused ones both start outside the mode.
  for (const Case& c : {Case{"", false}, Case{"192.168.1.50", false}, Case{"198.51.100.2", true}}) {
    SCOPED_TRACE(c.global);
    talk2e->Display->Assign({"a", "b"});
    EnableMember(2, "192.168.1.22");
    talk2e->CheckBox73->SetChecked(true);
    Fip_list->CheckBox6->SetChecked(false);
    Fip_list->CheckBox7->SetChecked(true);
    Fip_list->Edit1->SetText(c.global);
    // Assigned again because the setup above changes boxes and the address, whose handlers might
    // touch the display; the comparison at the end must start from these two lines.
    talk2e->Display->Assign({"a", "b"});
    const int lineTotal = talk2e->Scroll.LineTotal;
    // The log carries over from case to case, so only the difference counts: one new notice when
    // refused, none when kept.
    const int before = LogCount(u8"自分のグローバルＩＰアドレス");
    // The hints say where searches start: the internet window's list
    // buttons in this mode, the box above them outside it.
    const std::vector<forms::Control*> modeControls = {Fip_list->Button8, Fip_list->Button1, talk2e->Label46,
                                                       talk2e->Label47, Fip_list->Label4};
    // Reads the visibility afresh at each call, in the order of modeControls, so that the states
    // before and after can be compared as whole vectors.
    auto shown = [&] {
      std::vector<bool> visible;
      for (const forms::Control* control : modeControls) visible.push_back(control->Visible());
      return visible;
    };
    const std::vector<bool> shownBefore = shown();

    Fip_list->CheckBox6->SetChecked(true);
    EXPECT_EQ(Fip_list->CheckBox6->Checked(), c.kept);
    EXPECT_EQ(LogCount(u8"自分のグローバルＩＰアドレス"), before + (c.kept ? 0 : 1));
    // Same order as modeControls: the two list buttons and the two labels of the main window are
    // shown, and Label4 is hidden.
    const std::vector<bool> inMode = {true, true, true, true, false};
    EXPECT_EQ(shown(), c.kept ? inMode : shownBefore);
    EXPECT_EQ(talk2e->Members[1].Address->Text(), "192.168.1.22");
    // Ticked in the setup, this box is cleared only when the mode is really entered. The member's
    // address above survives in both outcomes.
    EXPECT_EQ(talk2e->CheckBox73->Checked(), !c.kept);
    EXPECT_EQ(talk2e->Display->Lines().Lines(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(talk2e->Scroll.LineTotal, lineTotal);
  }
}

// A change of the global address ("IP自動ｾｯﾄ", or typed) leaves internet-only
// mode, whose end erases the display: while logs are kept, only once what it
// showed is in a file named in the log. Lines that come during the save stay; where no file can
// be written the captions stay.
TEST_F(BridgeRelayModesTest, LeavingInternetOnlyModeErasesTheDisplayOnlyOnceItIsSaved) {
  // The save ends on the event loop, and Button7 being enabled again marks its end. A failed
  // ASSERT in a lambda leaves only the lambda, so the test would record the failure and carry on.
  const auto untilSaved = [this] { ASSERT_TRUE(loop.RunUntil([] { return talk2e->Button7->Enabled(); })); };
  talk2e->CheckBox39->SetChecked(true);
  Fip_list->Edit1->SetText("198.51.100.2");
  Fip_list->CheckBox6->SetChecked(true);
  ASSERT_TRUE(Fip_list->CheckBox6->Checked());
  talk2e->Display->Assign({"one", Sj(u8"二")});
  // The new address is a global one too, so it is the change itself that ends the mode, not a
  // refusal of the value.
  Fip_list->Edit1->SetText("198.51.100.3");
  EXPECT_FALSE(Fip_list->CheckBox6->Checked());
  // Added before the loop runs again, while the save is still under way. It must be missing from
  // the file and still be on the display after the erasing.
  talk2e->Display->AddLine("during");
  untilSaved();
  // The expected display has 22 lines: the erase notice at index 0, twenty empty lines up to index
  // 20 from the resize to 21, then "during" at index 21.
  std::vector<std::string> erased{Sj(u8"ログ消去")};
  erased.resize(21);
  erased.push_back("during");
  EXPECT_EQ(talk2e->Display->Lines().Lines(), erased);
  std::vector<std::filesystem::path> saved;
  // The file is found by its content, not its name. Binary mode keeps the CRLF line ends as
  // written, and the whole content must match, so a file that also held "during" would not count.
  for (const auto& entry : std::filesystem::directory_iterator(FolderPath()))
    if (std::ifstream in(entry.path(), std::ios::binary); entry.is_regular_file() &&
        std::string(std::istreambuf_iterator<char>(in), {}) == "one\r\n" + Sj(u8"二") + "\r\n")
      saved.push_back(entry.path());
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(LogCount(u8"表示を消す前に表示の記録を保存しました："), 1);

  Fip_list->CheckBox6->SetChecked(true);
  ASSERT_TRUE(Fip_list->CheckBox6->Checked());
  talk2e->Display->Assign({"kept"});
  // This folder does not exist, so the save cannot create its file, and the display must then be
  // left alone.
  talk2e->ProgramFolder = FolderSj() + "missing/";
  Fip_list->Edit1->SetText("198.51.100.4");
  untilSaved();
  EXPECT_EQ(talk2e->Display->Lines().Lines(), std::vector<std::string>{"kept"});
  EXPECT_EQ(LogCount(u8"表示の記録を保存できませんでした"), 1);
  // Still one, from the first save: the failed save must not report success as well.
  EXPECT_EQ(LogCount(u8"表示を消す前に表示の記録を保存しました："), 1);
}

// A refused tick leaves the bridge as it was: the address is checked before
// anything is switched off.
TEST_F(BridgeRelayModesTest, ARefusedInternetOnlyTickLeavesTheBridgeOn) {
  Fip_list->Edit1->SetText("198.51.100.2");
  Fip_list->CheckBox40->SetChecked(true);
  ASSERT_TRUE(Fip_list->CheckBox40->Checked());
  Fip_list->CheckBox7->SetChecked(true);
  // A plain SetText would run the handler for a changed address and could alter the modes before
  // the tick. Set quietly, the private address is met first by the check under test.
  SetEditQuietly(*Fip_list->Edit1, "192.168.1.50");
  Fip_list->CheckBox6->SetChecked(true);
  EXPECT_FALSE(Fip_list->CheckBox6->Checked());
  EXPECT_TRUE(Fip_list->CheckBox40->Checked());
  // The ticked box alone could hide a bridge that was switched off and on again; the missing log
  // line rules that out.
  EXPECT_FALSE(LogContains(u8"ブリッジするのチェックを外しました。"));
}

// Internet-only mode and the bridge are switched on first, and the remote tick must clear both.
// The cases then enter remote mode anew with different own addresses.
TEST_F(BridgeRelayModesTest, RemoteModeEndsTheOtherModesAndKeepsTheVpnSegmentChoiceOnlyOnItsOwnAddress) {
  Fip_list->Edit1->SetText("198.51.100.2");
  Fip_list->CheckBox6->SetChecked(true);
  Fip_list->CheckBox40->SetChecked(true);
  Fip_list->CheckBox48->SetChecked(true);
  EXPECT_TRUE(LogContains(u8"◇リモート接続のチェックを入れた。"));
  EXPECT_FALSE(Fip_list->CheckBox6->Checked());
  EXPECT_FALSE(Fip_list->CheckBox40->Checked());

  struct Case {
    const char* own;
    bool segmentTicked, segmentAfter;
  };
  for (const Case& c : {Case{"192.168.123.5", true, true}, Case{"192.168.123.5", false, false},
                        Case{"192.168.100.5", true, false}}) {
    SCOPED_TRACE(std::string(c.own) + (c.segmentTicked ? " ticked" : " unticked"));
    // Remote mode is left first so that the tick below is a real change and the check runs for
    // this case's address.
    Fip_list->CheckBox48->SetChecked(false);
    talk2e->Edit35->SetText(c.own);
    Fip_list->CheckBox94->SetChecked(c.segmentTicked);
    Fip_list->CheckBox48->SetChecked(true);
    EXPECT_EQ(Fip_list->CheckBox94->Checked(), c.segmentAfter);
  }
}

// The two sides work differently: ticking CheckBox29 hides GroupBox33, while ticking CheckBox30
// both unticks and hides CheckBox29. Unticking either one brings back what it hid.
TEST_F(BridgeRelayModesTest, RouterCrossingAndTheVenueHubBridgeExcludeEachOther) {
  Fip_list->CheckBox29->SetChecked(true);
  EXPECT_FALSE(Fip_list->GroupBox33->Visible());
  Fip_list->CheckBox29->SetChecked(false);
  EXPECT_TRUE(Fip_list->GroupBox33->Visible());

  Fip_list->CheckBox29->SetChecked(true);
  Fip_list->CheckBox30->SetChecked(true);
  EXPECT_FALSE(Fip_list->CheckBox29->Checked());
  EXPECT_FALSE(Fip_list->CheckBox29->Visible());
  // These searched texts include line breaks and the spaces before them, so the logged
  // instructions must match across their lines, spacing included.
  EXPECT_TRUE(LogContains(u8" 会場ＨＵＢありブリッジ係り(GP02使用)のチェックを入れました。\r\n"));
  EXPECT_TRUE(LogContains(u8"有線LANのローカルIPを選択する。 \r\n⇒他のHanasoがパートナーページのメンバー一覧に出る。 \r\n"));
  EXPECT_TRUE(LogContains(u8"のチッェクが消える。  \r\n④後は"));
  Fip_list->CheckBox30->SetChecked(false);
  EXPECT_TRUE(Fip_list->CheckBox29->Visible());
}

TEST_F(BridgeRelayModesTest, RouterCrossingMakesTheGlobalAddressTheOwnOne) {
  Fip_list->Edit1->SetText("198.51.100.2");
  Fip_list->CheckBox29->SetChecked(true);
  EXPECT_EQ(talk2e->Edit35->Text(), "198.51.100.2");
  EXPECT_FALSE(talk2e->Button39->Visible());
  EXPECT_EQ(talk2e->PageControl1->ActivePage(), talk2e->partner);
  Fip_list->CheckBox29->SetChecked(false);
  // The earlier own address returns; the global one is not left behind in the field.
  EXPECT_EQ(talk2e->Edit35->Text(), kOwnIP);
}

// The display side's address decides whether the venue LAN is searched.
TEST_F(BridgeRelayModesTest, TheDisplaySideAddressIsTakenOnlyWhenItIsAnotherPrivateOne) {
  struct Case {
    const char8_t* address;
    const char8_t* line;
  };
  // In turn: the hint text still in the field, an empty field, an address of the VPN segment and a
  // public address. Each has its own log line ending in the refused text.
  const Case refused[] = {
      {u8"下からLAN側IPを選択", u8"【逆Cﾌﾞﾘｯｼﾞ】表示機側に指定したIPｱﾄﾞﾚｽがおかしい。下からLAN側IPを選択"},
      {u8"", u8"【逆Cﾌﾞﾘｯｼﾞ】表示機側に指定したIPｱﾄﾞﾚｽがおかしい。"},
      {u8"192.168.100.9", u8"【逆Cﾌﾞﾘｯｼﾞ】VPN側のアドレスを指定した。192.168.100.9"},
      {u8"8.8.8.8", u8"【逆Cﾌﾞﾘｯｼﾞ】グローバルIPを指定した。8.8.8.8"},
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(Sj(c.address));
    // Ticked anew for each case, because a refusal unticks this box too, as checked below.
    Fip_list->CheckBox91->SetChecked(true);
    Fip_list->Edit77->SetText(Sj(c.address));
    const std::string global = Fip_list->Edit1->Text();
    const int unticks = LogCount(u8"【逆Cﾌﾞﾘｯｼﾞ】表示機側IP指定チッェクを外した");
    // Counted per case because the log texts overlap: the line for the empty address is also the
    // start of the line for the hint text, so the second case starts at a count of 1 and must
    // reach 2.
    const int lines = LogCount(c.line);
    lan.ClearSent();
    Fip_list->CheckBox93->SetChecked(true);
    EXPECT_EQ(LogCount(c.line), lines + 1);
    EXPECT_FALSE(Fip_list->CheckBox93->Checked());
    EXPECT_EQ(LogCount(u8"【逆Cﾌﾞﾘｯｼﾞ】表示機側IP指定チッェクを外した"), unticks + 1);
    EXPECT_FALSE(Fip_list->CheckBox91->Checked());
    // A refused address must not reach the global address field, and no venue search may leave.
    EXPECT_EQ(Fip_list->Edit1->Text(), global);
    EXPECT_TRUE(VenueBroadcasts().empty());
  }

  lan.ClearSent();
  Fip_list->Edit77->SetText("10.0.0.9");
  Fip_list->CheckBox93->SetChecked(true);
  EXPECT_TRUE(Fip_list->CheckBox93->Checked());
  EXPECT_TRUE(LogContains(u8"【逆Cﾌﾞﾘｯｼﾞ】ローカルアドレスにセットする。10.0.0.9"));
  // An accepted address is copied into both the venue field and the global address field, and the
  // ban on LAN traffic is lifted, since the venue is a private network.
  EXPECT_EQ(Fip_list->Edit72->Text(), "10.0.0.9");
  EXPECT_EQ(Fip_list->Edit1->Text(), "10.0.0.9");
  EXPECT_FALSE(Fip_list->CheckBox7->Checked());
  const auto sent = VenueBroadcasts();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].Data, VenueRequest("10.0.0.9"));
  // The request leaves from the bridge search server's own port, so that a reply sent back to its
  // source arrives at that server.
  EXPECT_EQ(sent[0].FromPort, BridgeSearchServerPort());
  EXPECT_TRUE(LogContains(u8"枠のLANのIPアドレスに対してプロードキャストします。10.0.0.9"));
}

TEST_F(BridgeRelayModesTest, AnOwnAddressPickedFromTheListBecomesTheDisplaySideAddress) {
  Fip_list->ListBox3->Items().Add("10.0.0.4");
  Fip_list->ListBox3->Items().Add("10.0.0.5");
  Fip_list->GroupBox56->Show();
  Fip_list->Edit77->SetText("10.0.0.4");
  Fip_list->CheckBox93->SetChecked(true);
  forms::AsUser(*Fip_list->ListBox3).ChooseItem(1);
  EXPECT_EQ(Fip_list->Edit77->Text(), "10.0.0.5");
  EXPECT_FALSE(Fip_list->CheckBox93->Checked());
}

// The venue request names the venue address, whatever the broadcast's
// source; a wrong address or a failed send is reported.
TEST_F(BridgeRelayModesTest, TheVenueSearchBroadcastsARequestNamingTheVenueAddress) {
  Fip_list->Edit72->SetText("192.168.1.100");
  Fip_list->ProbeCBridgeLan();
  auto sent = VenueBroadcasts();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].Data, VenueRequest("192.168.1.100"));
  EXPECT_TRUE(LogContains(
      u8"「会場ＨＵＢありブリッジ係り(GP02使用)」枠のLANのIPアドレスに対してプロードキャストします。192.168.1.100"));

  lan.ClearSent();
  // With only three parts this is no IPv4 address; the probe must report it and send nothing.
  Fip_list->Edit72->SetText("192.168.1");
  Fip_list->ProbeCBridgeLan();
  EXPECT_TRUE(VenueBroadcasts().empty());
  EXPECT_TRUE(LogContains(u8"「会場ＨＵＢありブリッジ係り(GP02使用)」枠のＩＰアドレスが間違っています。"));

  Fip_list->Edit72->SetText("192.168.1.100");
  // The address is valid again, so the report that follows can only come from the failing send.
  clocked.failingSendPort = kSearchRequestPort;
  Fip_list->ProbeCBridgeLan();
  EXPECT_TRUE(LogContains(u8"【通信エラー】【ip25 BC】LANケーブルが外れたりルータが切れた可能性あり。"));
}

// The first half presses the search without the keeper box and expects just two log lines, with
// boxes, address and LAN untouched. The second half ticks the box and expects the full search.
TEST_F(BridgeRelayModesTest, TheReverseCSearchNeedsTheKeeperBox) {
  const std::string global = Fip_list->Edit1->Text();
  const bool bridge = Fip_list->CheckBox40->Checked();
  lan.ClearSent();
  // The handler is called directly because the button is shown only while the keeper box is
  // ticked.
  Fip_list->Button87Click(Fip_list->Button87);
  EXPECT_TRUE(LogContains(u8"「C方式ブリッジ探索ボタン」を押した。"));
  EXPECT_TRUE(LogContains(u8"「Ｃ方式ブリッジ係り」のチェックが入っていない。"));
  EXPECT_FALSE(LogContains(u8"「LANで通信しない(ﾛｰｶﾙIP不許可)」のチェックを外した"));
  EXPECT_TRUE(Fip_list->CheckBox7->Checked());
  EXPECT_EQ(Fip_list->CheckBox40->Checked(), bridge);
  EXPECT_EQ(Fip_list->Edit1->Text(), global);
  // Stricter than VenueBroadcasts: no datagram of whatever kind may have left. It also means that
  // the two requests counted below both belong to the second half.
  EXPECT_TRUE(lan.Sent().empty());

  Fip_list->CheckBox48->SetChecked(true);
  Fip_list->CheckBox89->SetChecked(true);
  Fip_list->GroupBox21->Show();
  forms::AsUser(*Fip_list->Button87).Click();
  EXPECT_FALSE(Fip_list->CheckBox7->Checked());
  EXPECT_TRUE(Fip_list->CheckBox40->Checked());
  // Bridging as the keeper first tries the connection, which takes this
  // PC's private address as the venue address and asks the venue once;
  // the search then asks again from there.
  EXPECT_EQ(Fip_list->Edit72->Text(), talk2e->Edit35->Text());
  EXPECT_EQ(Fip_list->Edit1->Text(), Fip_list->Edit72->Text());
  const auto sent = VenueBroadcasts();
  ASSERT_EQ(sent.size(), 2u);
  for (const auto& request : sent) EXPECT_EQ(request.Data, VenueRequest(Fip_list->Edit72->Text()));
  EXPECT_TRUE(LogContains(u8"リモート接続の「追加探索」をする。"));
}

// The echo-back server moves to the side chosen, at its "1ch" port.
TEST_F(BridgeRelayModesTest, TheEchoBackSideRebindsTheEchoServer) {
  Fip_list->Edit1->SetText("198.51.100.2");
  Fip_list->CheckBox92->SetChecked(true);
  // One binding after each change of side: the new address replaces the old one instead of joining
  // it.
  ASSERT_EQ(Fip_list->IdUDPServer14->Bindings.size(), 1u);
  EXPECT_EQ(Fip_list->IdUDPServer14->Bindings[0].IP, "198.51.100.2");
  EXPECT_EQ(Fip_list->IdUDPServer14->Bindings[0].Port, kEchoPort);
  EXPECT_TRUE(Fip_list->IdUDPServer14->Active());
  EXPECT_TRUE(LogContains(u8"ｴｺｰﾊﾞｯｸ送受信をｲﾝﾀｰﾈｯﾄｳｨﾝﾄﾞの「ｸﾞﾛｰﾊﾞﾙIP」にした。198.51.100.2"));

  Fip_list->CheckBox91->SetChecked(true);
  EXPECT_FALSE(Fip_list->CheckBox92->Checked());
  ASSERT_EQ(Fip_list->IdUDPServer14->Bindings.size(), 1u);
  EXPECT_EQ(Fip_list->IdUDPServer14->Bindings[0].IP, kOwnIP);
  EXPECT_EQ(Fip_list->IdUDPServer14->Bindings[0].Port, kEchoPort);
  EXPECT_TRUE(Fip_list->IdUDPServer14->Active());
  EXPECT_TRUE(LogContains(u8"ｴｺｰﾊﾞｯｸ送受信をﾊﾟｰﾄﾅｰﾍﾟｰｼﾞの「自分のIP」にした。192.168.1.10"));

  // An address no socket can take: the server listens on every address.
  Fip_list->Edit1->SetText("198.51.100");
  // The bind to the incomplete address fails and is logged once. The server then falls back to an
  // empty address on the same port and stays active, and the chosen box stays ticked.
  Fip_list->CheckBox92->SetChecked(true);
  EXPECT_FALSE(Fip_list->CheckBox91->Checked());
  EXPECT_TRUE(Fip_list->CheckBox92->Checked());
  EXPECT_EQ(LogCount(u8"【通信エラー】【ip27 Bindings】LANケーブルが外れたりルータが切れた可能性あり。"), 1);
  ASSERT_EQ(Fip_list->IdUDPServer14->Bindings.size(), 1u);
  EXPECT_EQ(Fip_list->IdUDPServer14->Bindings[0].IP, "");
  EXPECT_EQ(Fip_list->IdUDPServer14->Bindings[0].Port, kEchoPort);
  EXPECT_TRUE(Fip_list->IdUDPServer14->Active());
}

// Without the bridge or the remote connection group the double-display
// check is refused: once by the ticking, once more by the unticking it causes.
TEST_F(BridgeRelayModesTest, TheDoubleDisplayCheckIsRefusedOutsideTheBridgeAndRemoteGroups) {
  Fip_list->GroupBox21->Hide();
  Fip_list->GroupBox34->Hide();
  // The refusal must come before the question about emptying the explanation page, so the number
  // of dialogs may not grow.
  const size_t asked = dialogs.Records.size();
  Fip_list->CheckBox46->SetChecked(true);
  EXPECT_FALSE(Fip_list->CheckBox46->Checked());
  EXPECT_FALSE(Fip_list->CheckBox55->Checked());
  EXPECT_EQ(LogCount(u8"■二重表示チェックは、ブリッジ係りのみが入れられます。\r\nリモート接続時は、管理者で一度入ってください。"),
            2);
  EXPECT_EQ(dialogs.Records.size(), asked);
}

TEST_F(BridgeRelayModesTest, TheDoubleDisplayCheckOffersToEmptyTheExplanationPage) {
  // Showing one of the two groups is enough for the check to be accepted.
  Fip_list->GroupBox34->Show();
  for (const char* answer : {"no", "yes"}) {
    SCOPED_TRACE(answer);
    Fip_list->CheckBox46->SetChecked(false);
    // Puts at least one line on the page, so that a count of 0 afterwards can only mean it was
    // emptied.
    Fip_list->RichEdit1->Lines().Add("explanation");
    dialogs.Records.clear();
    dialogs.Answers = {answer};
    Fip_list->CheckBox46->SetChecked(true);
    ASSERT_EQ(dialogs.Records.size(), 1u);
    EXPECT_EQ(dialogs.Records[0].Text, Sj(u8"説明ページを消去しますか？"));
    EXPECT_EQ(Fip_list->RichEdit1->Lines().Count() == 0, std::string(answer) == "yes");
  }
  Fip_list->CheckBox46->SetChecked(false);
  EXPECT_TRUE(LogContains(u8"■二重表示チェックを外した。"));
}

// Ticking or unticking either box of a pair sets the other, and each box's
// handler runs once.
TEST_F(BridgeRelayModesTest, EveryOptionPairSettlesAfterOneExchange) {
  Fip_list->GroupBox21->Show();
  struct Pair {
    forms::CheckBox* communication;
    forms::CheckBox* remote;
  };
  // The last pair asks about the explanation page when it is ticked, which is why each round below
  // sets an answer.
  const Pair pairs[] = {
      {Fip_list->CheckBox26, Fip_list->CheckBox52}, {Fip_list->CheckBox41, Fip_list->CheckBox49},
      {Fip_list->CheckBox45, Fip_list->CheckBox54}, {Fip_list->CheckBox15, Fip_list->CheckBox51},
      {Fip_list->CheckBox31, Fip_list->CheckBox53}, {Fip_list->CheckBox42, Fip_list->CheckBox50},
      {Fip_list->CheckBox47, Fip_list->CheckBox56}, {Fip_list->CheckBox46, Fip_list->CheckBox55},
  };
  for (const Pair& pair : pairs) {
    SCOPED_TRACE(pair.communication->Name());
    for (const bool ticked : {true, false}) {
      // Each pair goes through four rounds: ticked and unticked, each started from either box.
      // Both boxes are first set to the opposite value, so the single change under test has to
      // carry over to the other box.
      for (forms::CheckBox* first : {pair.communication, pair.remote}) {
        dialogs.Answers = {"no"};
        pair.communication->SetChecked(!ticked);
        pair.remote->SetChecked(!ticked);
        first->SetChecked(ticked);
        EXPECT_EQ(pair.communication->Checked(), ticked);
        EXPECT_EQ(pair.remote->Checked(), ticked);
      }
    }
  }
  // The boxes with lines of their own post them once per change.
  Fip_list->CheckBox47->SetChecked(false);
  Fip_list->CheckBox46->SetChecked(false);
  // Taken after both boxes were cleared, since the rounds above have already logged these lines
  // several times.
  const int irregular = LogCount(u8"■不整通信チェック記録開始");
  const int irregularOff = LogCount(u8"■不整通信チェック記録を外した。");
  const int doubled = LogCount(u8"■二重表示チェック用記録開始");
  dialogs.Records.clear();
  dialogs.Answers = {"no"};
  // Ticked from the remote side this time. The exchange also ticks CheckBox47 and CheckBox46, yet
  // each record line may appear only once more and the page question only once.
  Fip_list->CheckBox56->SetChecked(true);
  Fip_list->CheckBox55->SetChecked(true);
  EXPECT_EQ(LogCount(u8"■不整通信チェック記録開始"), irregular + 1);
  EXPECT_TRUE(LogContains(u8"表示部と8人モニタに想定していない通信を受信した時に「【不整通信-」に続いて番号と内容を表示します。"));
  EXPECT_EQ(LogCount(u8"■二重表示チェック用記録開始"), doubled + 1);
  EXPECT_EQ(dialogs.Records.size(), 1u);
  Fip_list->CheckBox56->SetChecked(false);
  EXPECT_EQ(LogCount(u8"■不整通信チェック記録を外した。"), irregularOff + 1);
}

}  // namespace
}  // namespace hanaso_test
