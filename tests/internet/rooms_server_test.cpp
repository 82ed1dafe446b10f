// The global address lookup and the room requests against a local HTTP
// server of the test's own: the echo page, the room CGIs over an in-memory
// room table, error pages, a server that never answers and a closed port.
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "external/dll_main.h"
#include "internet/address_exchange.h"
#include "internet/ip_list.h"
#include "main_window/msg_box.h"
#include "main_window/talk2e.h"
#include "platform/net/http_server.h"
#include "side_channels/renraku_9i.h"
#include "tests/support/app_fixture.h"
#include "tests/support/room_server.h"
#include "tests/support/test_plugin.h"

namespace {

using hanaso_test::Sj;

using hanaso_test::RoomServer;

// The server is a member, so it is built before the constructor body asks for its port, and it is
// destroyed before the AppFixture base. Button clicks and SendRoomRequest drive the windows. The
// tests then read the posts the server recorded, the list boxes and the message log.
class InternetWindowRoomsTest : public hanaso_test::AppFixture {
protected:
  InternetWindowRoomsTest() {
    Start();
    PointAt(server.Port());
    // A valid address has to stand here before a join will post anything. It is also the value the
    // echo page cases expect to find unchanged after a failed lookup.
    Fip_list->Edit1->SetText("198.51.100.1");
    talk2e->Edit30->SetText("pc1");
  }

  // Both settings go to the same port on the loopback address, so one call redirects the address
  // lookup and the room CGIs together.
  void PointAt(uint16_t port) const {
    const std::string host = "http://127.0.0.1:" + std::to_string(port);
    WriteFile(address_exchange::kServerSettingsFile,
              "echo_page=" + host + "/remote_address.shtml\ncgi_folder=" + host + "/cgi-bin/\n");
  }
  // Picks the room by its index, because text merely set in the box does not count as a choice. A
  // room missing from the list fails the ASSERT, but that returns only from this helper: the
  // calling test runs on with the former selection.
  void ChooseRoom(const std::u8string& room) {
    Fip_list->RadioButton27->SetChecked(true);
    const int index = Fip_list->ComboBox1->Items().IndexOf(Sj(room));
    ASSERT_GE(index, 0);
    Fip_list->ComboBox1->SetItemIndex(index);
  }
  std::vector<std::string> Online() const { return Fip_list->ListBox1->Items().Lines(); }
  static std::string ExchangeFailed() {
    return "メンバーのＩＰアドレスの情報が得られませんでした。\r\nこの機能は、インターネットに接続している必要があります。\r\n"
           "インターネット・エクスプローラーなどでＨａｎａｓｏのホームページが\r\n表示されるか確認してください。";
  }

  RoomServer server;
};

// One answer of the echo page and its result: edit1 is the text expected in the address box after
// the click. An empty notice means that no log line is checked.
struct EchoCase {
  const char* name;
  int status;
  std::string page;
  std::string edit1;
  std::u8string notice;
};

TEST_F(InternetWindowRoomsTest, TheAddressButtonPutsOnlyAWellFramedValidAddressIntoEdit1) {
  const std::vector<EchoCase> cases = {
      {"no closing mark", 200, "<HTML><BODY>\n<B>203.0.113.45</B>\n", "198.51.100.1",
       u8" グローバルＩＰアドレスの情報が得られませんでした。\r\n★ＩＰアドレスの抜き取りエラー★"},
      {"no address", 200, "<BODY>\n<B>router</B>\n</BODY>", "198.51.100.1",
       u8"★取得したＩＰアドレスが間違っています。\r\n★取得したＩＰアドレスが間違っています。"},
      {"error page", 500, "<BODY>\n<B>203.0.113.45</B>\n</BODY>", "198.51.100.1",
       u8" グローバルＩＰアドレスの情報が得られませんでした。\r\nこの機能は、インターネットに接続している必要があります。"},
      {"ten megabytes", 200, "<BODY>\n<B>203.0.113.45</B>\n</BODY>" + std::string(10 << 20, ' '), "198.51.100.1",
       u8" グローバルＩＰアドレスの情報が得られませんでした。\r\nこの機能は、インターネットに接続している必要があります。"},
      {"framed", 200, "<HTML><BODY>\n<B>203.0.113.45</B>\n</BODY></HTML>", "203.0.113.45", u8""},
  };
  for (const EchoCase& c : cases) {
    SCOPED_TRACE(c.name);
    {
      // The inner braces release the lock before the click starts the request, so a server thread
      // that needs the same lock to answer is not kept waiting.
      std::lock_guard<std::mutex> hold(server.lock);
      server.echoStatus = c.status;
      server.echoPage = c.page;
    }
    // Notices from earlier cases stay in the log, and the error page and ten megabyte cases share
    // one text, so the test compares the growth and not the total.
    const int before = c.notice.empty() ? 0 : LogCount(c.notice);
    Fip_list->Button18->Click();
    EXPECT_EQ(Fip_list->Edit1->Text(), c.edit1);
    if (!c.notice.empty()) EXPECT_EQ(LogCount(c.notice), before + 1);
  }
}

// Both boxes are ticked first, so the cleared CheckBox28 is a change made by the lookup. The
// address also has to reach Edit35 on the partner page, which becomes the active page.
TEST_F(InternetWindowRoomsTest, TheFoundAddressLeavesTheCameraRemoteAndWithRouterCrossingBecomesTheOwnAddress) {
  server.echoPage = "<BODY>\n<B>203.0.113.45</B>\n</BODY>";
  Fip_list->CheckBox28->SetChecked(true);
  Fip_list->CheckBox29->SetChecked(true);
  Fip_list->Button18->Click();
  EXPECT_FALSE(Fip_list->CheckBox28->Checked());
  EXPECT_FALSE(Fip_list->GroupBox32->Visible());
  EXPECT_EQ(talk2e->Edit35->Text(), "203.0.113.45");
  EXPECT_EQ(talk2e->PageControl1->ActivePage(), talk2e->partner);
}

TEST_F(InternetWindowRoomsTest, JoiningABridgeKeeperRoomPostsItsFormAndTakesTheKeeperRole) {
  // The list lies between the two HR tags as name and address in turn, with a comma after each
  // field. Four fields therefore make the two rows expected below.
  server.roomReply = Sj(u8"<HTML>\r\n<HR>山田,203.0.113.7,佐藤,198.51.100.9,<HR>\r\n</HTML>");
  ChooseRoom(u8"３号室ブリッジ係");
  Fip_list->Edit29->SetText("pw");
  talk2e->SetCaption("Hanaso");
  Fip_list->Button20->Click();

  ASSERT_EQ(server.posts.size(), 1u);
  const RoomServer::Posted& posted = server.posts[0];
  EXPECT_EQ(posted.path, "/cgi-bin/all_room_hanaso06.cgi");
  EXPECT_EQ(posted.fields.size(), 5u);
  EXPECT_EQ(posted.Field("name02"), "pc1");
  EXPECT_EQ(posted.Field("pass_wd"), "pw");
  EXPECT_EQ(posted.Field("circle"), Sj(u8"３号室ブリッジ係"));
  // The comment field is the caption, a colon, the code from Edit29 and then the mark of the
  // bridge role.
  EXPECT_EQ(posted.Field("comment02"), Sj(u8"Hanaso:pw★ブリッジ"));
  EXPECT_EQ(posted.Field("on_line"), "on");
  // The raw body is searched because the decoded fields no longer show the escaping. In Shift_JIS
  // the full-width 3 is the bytes 82 52, and 52 is the letter R, which needs no escape, hence
  // %82R.
  EXPECT_NE(posted.body.find("circle=%82R%8D%86%8E%BA"), std::string::npos) << posted.body;

  EXPECT_EQ(Online(), (std::vector<std::string>{Sj(u8"山田,203.0.113.7"), Sj(u8"佐藤,198.51.100.9")}));
  EXPECT_EQ(Fip_list->ListBox1->ItemIndex(), 1);
  EXPECT_TRUE(Fip_list->GroupBox15->Visible());
  EXPECT_TRUE(Fip_list->CheckBox41->Checked());
  EXPECT_TRUE(Fip_list->Button22->Visible());
  EXPECT_TRUE(Fip_list->GroupBox21->Visible());
  EXPECT_TRUE(talk2e->CheckBox42->Checked());
  EXPECT_FALSE(talk2e->RichEdit2->ReadOnly());
  EXPECT_TRUE(LogContains(u8"ブリッジ係としてオンライン・アドレスリストに参加、または、離脱した。"));
}

// The reply has no second HR to close the list, so its otherwise good row must not be shown. The
// old row and the visible GroupBox15 are set up beforehand to prove that the error branch clears
// and hides them.
TEST_F(InternetWindowRoomsTest, AReplyWithOneRuleTakesTheErrorBranch) {
  Fip_list->ListBox1->Items().Add("old,203.0.113.1");
  Fip_list->GroupBox15->Show();
  server.roomReply = "<HTML><HR>a,203.0.113.7,</HTML>";
  Fip_list->Button20->Click();
  EXPECT_TRUE(Online().empty());
  EXPECT_FALSE(Fip_list->GroupBox15->Visible());
  EXPECT_TRUE(Fip_list->GroupBox35->Visible());
  EXPECT_TRUE(LogContains(u8"パスワードが間違えていないか確認してください。"));
}

TEST_F(InternetWindowRoomsTest, AHomeTypistJoinsLeavesAndFindsTheRoomEmptyThroughTheRoomTable) {
  server.rooms["Hanaso-ML"] = {"code", {{"keeper", "198.51.100.5"}}};
  Fip_list->Edit29->SetText("wrong");
  Fip_list->Button20->Click();
  EXPECT_TRUE(LogContains(u8"離脱して誰もいなくなった場合もこのメッセージが出ます。"));
  EXPECT_TRUE(Online().empty());

  Fip_list->Edit29->SetText("code");
  Fip_list->Button20->Click();
  EXPECT_EQ(Online(), (std::vector<std::string>{"keeper,198.51.100.5", "pc1,127.0.0.1"}));
  EXPECT_EQ(talk2e->Edit1->Text(), "code") << "the access code keys the LAN cipher";
  EXPECT_TRUE(talk2e->CheckBox42->Checked());
  EXPECT_TRUE(Fip_list->CheckBox6->Checked());
  EXPECT_TRUE(talk2e->RichEdit2->ReadOnly());
  EXPECT_TRUE(talk2e->Members[0].Address->ReadOnly());
  EXPECT_TRUE(LogContains(u8"在宅入力者としてオンライン・アドレスリストに参加、または、離脱した。"));

  Fip_list->Button19->Click();
  EXPECT_EQ(server.posts.back().Field("on_line"), "off");
  EXPECT_EQ(Online(), (std::vector<std::string>{"keeper,198.51.100.5"}));
  server.rooms["Hanaso-ML"].members.clear();
  Fip_list->Button19->Click();
  EXPECT_TRUE(Online().empty()) << "an emptied room answers error";
}

// Without escaping, the ampersand in the caption would start a second on_line field with the value
// off. Five fields, with on_line still on, show that it stayed inside comment02. The comment ends
// in a bare colon because no room code was entered.
TEST_F(InternetWindowRoomsTest, SeparatorsInsideANameOrCaptionArriveInOneField) {
  server.roomReply = "<HR>a,203.0.113.7,<HR>";
  talk2e->Edit30->SetText("A&B=C+D");
  talk2e->SetCaption("x&on_line=off");
  Fip_list->Button20->Click();
  ASSERT_EQ(server.posts.size(), 1u);
  EXPECT_EQ(server.posts[0].fields.size(), 5u);
  EXPECT_EQ(server.posts[0].Field("name02"), "A&B=C+D");
  EXPECT_EQ(server.posts[0].Field("comment02"), "x&on_line=off:");
  EXPECT_EQ(server.posts[0].Field("on_line"), "on");
}

// The two codes differ so that their places can be told apart: c2 from Edit73 is the password,
// while c1 from Edit29 goes into the comment. The reply fills ListBox2 here.
TEST_F(InternetWindowRoomsTest, TheOldNameCheckGoesToItsOwnCgiAndTheRemotePageMarksVpn) {
  server.roomReply = "<HR>a,203.0.113.7,<HR>";
  Fip_list->CheckBox26->SetChecked(true);
  talk2e->SetCaption("T");
  Fip_list->Edit29->SetText("c1");
  Fip_list->Edit73->SetText("c2");
  Fip_list->ComboBox2->SetItemIndex(11);
  Fip_list->Button72->Click();
  ASSERT_EQ(server.posts.size(), 1u);
  EXPECT_EQ(server.posts[0].path, "/cgi-bin/all_room_hanaso05.cgi");
  EXPECT_EQ(server.posts[0].Field("pass_wd"), "c2");
  EXPECT_EQ(server.posts[0].Field("comment02"), Sj(u8"T:c1【VPN】★ブリッジ"));
  EXPECT_TRUE(LogContains(u8"■旧版:名前でチェック"));
  EXPECT_EQ(Fip_list->ListBox2->Items().Lines(), std::vector<std::string>{"a,203.0.113.7"});
  EXPECT_TRUE(Fip_list->CheckBox48->Checked());
}

// The first text is a room name with a trailing space, the second is no listed room. Each of the
// two buttons must log its own notice, hence the count of 2.
TEST_F(InternetWindowRoomsTest, TextTypedIntoARoomBoxWithoutAChosenItemSendsNothing) {
  Fip_list->ComboBox2->SetText(Sj(u8"１号室 "));
  Fip_list->Button72->Click();
  Fip_list->RadioButton27->SetChecked(true);
  Fip_list->ComboBox1->SetText(Sj(u8"自分の部屋"));
  Fip_list->Button20->Click();
  EXPECT_TRUE(server.posts.empty());
  EXPECT_EQ(LogCount(u8"部屋が選ばれていません。部屋は一覧から選んでください。"), 2);
}

// Four pairs arrive. The first has a 300-character address, and the third has a name ending in 8E,
// a Shift_JIS lead byte without its trail byte. Each bad pair is dropped whole, so names and
// addresses stay in step and b and c are kept.
TEST_F(InternetWindowRoomsTest, OverlongFieldsAndCutCharactersAreSkippedTheRestFillTheList) {
  server.roomReply = "<HR>a," + std::string(300, '1') + ",b,203.0.113.8," + Sj(u8"山") + "\x8E" +
                     ",203.0.113.9,c,203.0.113.10,<HR>";
  Fip_list->Button20->Click();
  EXPECT_EQ(Online(), (std::vector<std::string>{"b,203.0.113.8", "c,203.0.113.10"}));
  EXPECT_TRUE(LogContains(u8"2件を読み飛ばした。"));
}

TEST_F(InternetWindowRoomsTest, AServerThatNeverAnswersOrAClosedPortEndsWithTheFailureNotice) {
  // The short limit keeps the wait for the silent server to about 300 milliseconds.
  Fip_list->IdHTTP1->Limits.TimeoutMs = 300;
  server.silent = true;
  Fip_list->Button20->Click();
  EXPECT_EQ(LogCount(ExchangeFailed()), 1);

  net::HttpServer closed(nullptr, "Closed");
  // Port 0 lets the system pick a free port. The number has to be read while the server is active;
  // closing it afterwards leaves a port on which nothing listens.
  closed.DefaultPort = 0;
  closed.SetActive(true);
  const uint16_t port = closed.BoundPort();
  closed.SetActive(false);
  PointAt(port);
  Fip_list->Button20->Click();
  EXPECT_EQ(LogCount(ExchangeFailed()), 2);
  EXPECT_TRUE(LogContains(u8"オンラインのＩＰアドレスの情報が得られませんでした。"));
}

TEST_F(InternetWindowRoomsTest, JoiningNeedsAValidGlobalAddressFirst) {
  Fip_list->Edit1->SetText("");
  Fip_list->Button20->Click();
  EXPECT_TRUE(server.posts.empty());
  EXPECT_TRUE(LogContains(u8"グローバルIP枠が空白かIPアドレスが不正です。\r\n「IP自動セット」ボタンを押してください。"));
}

// The reply holds a good row, so the empty list is due to the room and not to the answer. Earlier
// dialogs are cleared before Button19, which leaves the closing message as the only record.
TEST_F(InternetWindowRoomsTest, TheManagementRoomOpensItsControlsAndClosesThemWithAMessage) {
  server.roomReply = "<HR>a,203.0.113.7,<HR>";
  ChooseRoom(u8"管理");
  Fip_list->Button20->Click();
  EXPECT_TRUE(Fip_list->GroupBox9->Visible());
  EXPECT_TRUE(Fip_list->Button22->Visible());
  EXPECT_FALSE(Fip_list->SearchRowAddresses[0]->ReadOnly());
  EXPECT_TRUE(Online().empty()) << "the management room fills no list";
  dialogs.Records.clear();
  Fip_list->Button19->Click();
  ASSERT_EQ(dialogs.Records.size(), 1u);
  EXPECT_EQ(dialogs.Records[0].Text, Sj(u8"【管理メニューoff】"));
  EXPECT_FALSE(Fip_list->GroupBox9->Visible());
}

// Here name02 carries the address to delete, while the own name pc1 moves into the comment.
// Deleting b as well empties the room, and the server then answers with an error.
TEST_F(InternetWindowRoomsTest, DeletingOneAddressPostsItWithoutOnLineAndRefillsTheList) {
  server.rooms["Hanaso-ML"] = {"code", {{"a", "203.0.113.7"}, {"b", "203.0.113.8"}}};
  Fip_list->Edit29->SetText("code");
  talk2e->SetCaption("T");
  Fip_list->Edit52->SetText("a");
  Fip_list->Edit53->SetText("203.0.113.7");
  Fip_list->Button69->Click();
  ASSERT_EQ(server.posts.size(), 1u);
  EXPECT_EQ(server.posts[0].path, "/cgi-bin/all_room_hanaso07.cgi");
  EXPECT_EQ(server.posts[0].fields.size(), 4u);
  EXPECT_EQ(server.posts[0].Field("name02"), "203.0.113.7");
  EXPECT_EQ(server.posts[0].Field("comment02"), Sj(u8"T:pc1【指定削除】off"));
  EXPECT_EQ(Online(), std::vector<std::string>{"b,203.0.113.8"});
  EXPECT_EQ(Fip_list->PageControl1->ActivePage(), Fip_list->TabSheet6);

  Fip_list->Edit53->SetText("203.0.113.8");
  Fip_list->Button69->Click();
  EXPECT_TRUE(LogContains(u8"アドレスリストの指定削除でサーバーが、「error」を応答しました。"));
}

// The chosen position is the bridge keeper's, but the posted circle is the plain room name. The
// two codes differ to prove that the password comes from the main window's Edit1 and not from
// Edit29.
TEST_F(InternetWindowRoomsTest, ErasingFromABridgeKeeperPositionErasesTheNumberedRoomWithTheLanPassPhrase) {
  server.rooms[Sj(u8"５号室")] = {"lan-key", {{"a", "203.0.113.7"}}};
  ChooseRoom(u8"５号室ブリッジ係");
  talk2e->Edit1->SetText("lan-key");
  Fip_list->Edit29->SetText("room-code");
  talk2e->SetCaption("T");
  Fip_list->ListBox1->Items().Add("old,203.0.113.1");
  Fip_list->Button22->Click();
  ASSERT_EQ(server.posts.size(), 1u);
  EXPECT_EQ(server.posts[0].path, "/cgi-bin/all_circle_cls04.cgi");
  EXPECT_EQ(server.posts[0].Field("circle"), Sj(u8"５号室"));
  EXPECT_EQ(server.posts[0].Field("pass_wd"), "lan-key");
  EXPECT_EQ(server.posts[0].Field("comment02"), Sj(u8"T消去ボタン"));
  EXPECT_EQ(server.posts[0].Field("on_line"), "<absent>");
  EXPECT_TRUE(LogContains(u8"５号室のIPアドレスリストを消去しました。\r\nパートナーページのパスワードを使用。"));
  EXPECT_TRUE(LogContains(u8" 【エラー】\r\nサーバーとの通信がエラーになった。")) << "the emptied room answers error";
  EXPECT_TRUE(Online().empty());
}

}  // namespace

struct PluginCase {
  const char* name;
  bool pluginActive;
  const char8_t* room;
  bool bridgeGroupShown;
  bool refused;
};

// Only the first case meets all the conditions for a refusal: plug-in open, a home room chosen and
// the bridge group hidden. The others change one condition each, and the request goes out.
TEST_F(InternetWindowRoomsTest, AnActiveVoiceCallPlugInRefusesAHomeTypistsJoin) {
  const std::vector<PluginCase> cases = {
      {"plug-in active, home room", true, u8"１号室", false, true},
      {"plug-in active, management room", true, u8"管理", false, false},
      {"plug-in active, bridge group shown", true, u8"１号室", true, false},
      {"plug-in active, bridge-keeper room", true, u8"１号室ブリッジ係", false, false},
      {"plug-in closed", false, u8"１号室", false, false},
  };
  const std::u8string refusal = u8"QuoskはIPアドレスリストの在宅入力と同時には使えません。";
  server.roomReply = "<HR>a,203.0.113.7,<HR>";
  const hanaso_test::TestPlugin quosk("quosk");
  ASSERT_TRUE(quosk.Loaded());
  const std::string programFolder = talk2e->ProgramFolder;
  for (const PluginCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The plug-in is freed at the start of each case so that none inherits it from the one before.
    // The program folder points to the test plug-ins only while loading, then goes back.
    F_DLL_main->FreePlugin(Plugin::kQuosk);
    talk2e->ProgramFolder = HANASO_TEST_PLUGINS;
    if (c.pluginActive) F_DLL_main->Button1Click(nullptr);
    talk2e->ProgramFolder = programFolder;
    ASSERT_EQ(F_DLL_main->PluginOpen(Plugin::kQuosk), c.pluginActive);
    ChooseRoom(c.room);
    // Set after the room is chosen and just before the request, because a bridge keeper's join
    // shows this group itself and would otherwise affect the next case.
    Fip_list->GroupBox21->SetVisible(c.bridgeGroupShown);
    const size_t postsBefore = server.posts.size();
    const int refusalsBefore = LogCount(refusal);
    Fip_list->SendRoomRequest("on");
    EXPECT_EQ(server.posts.size(), postsBefore + (c.refused ? 0 : 1));
    EXPECT_EQ(LogCount(refusal), refusalsBefore + (c.refused ? 1 : 0));
  }
}

// notedOff is the number of log lines that one request adds, 0 or 1.
struct WatchCase {
  bool mainWindowWatch, contactWindowWatch;
  int notedOff;
};

TEST_F(InternetWindowRoomsTest, TheRequestRecordNotesTheDisplayWatchOffOnlyWhenNeitherWindowWatches) {
  // The contact window's watch is not available: its box never stays ticked.
  const std::vector<WatchCase> cases = {{false, false, 1}, {true, false, 0}, {false, true, 1}, {true, true, 0}};
  const std::u8string line = u8"■エコーバックで表示落ちを監視ﾁｪｯｸoff";
  server.roomReply = "<HR>a,203.0.113.7,<HR>";
  for (const WatchCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.mainWindowWatch) + std::to_string(c.contactWindowWatch));
    talk2e->CheckBox100->SetChecked(c.mainWindowWatch);
    Frenraku_9i->CheckBox12->SetChecked(c.contactWindowWatch);
    const int before = LogCount(line);
    Fip_list->SendRoomRequest("on");
    EXPECT_EQ(LogCount(line), before + c.notedOff);
  }
}

TEST_F(InternetWindowRoomsTest, TheRolesShowOrHideTheMainWindowsInputRecord) {
  talk2e->CheckBox32->SetChecked(true);
  server.roomReply = "<HR>a,203.0.113.7,<HR>";
  Fip_list->SendRoomRequest("on");
  EXPECT_FALSE(talk2e->GroupBox20->Visible()) << "a home typist keeps no input record";
  EXPECT_FALSE(talk2e->CheckBox32->Checked());

  ChooseRoom(u8"２号室ブリッジ係");
  Fip_list->SendRoomRequest("on");
  EXPECT_TRUE(talk2e->GroupBox20->Visible()) << "the bridge keeper does";

  // Hidden by hand because the bridge keeper's request has just shown it; otherwise the last check
  // would pass on what was left over.
  talk2e->GroupBox20->Hide();
  ChooseRoom(u8"管理");
  Fip_list->SendRoomRequest("on");
  EXPECT_TRUE(talk2e->GroupBox20->Visible()) << "so does the management room";
}
