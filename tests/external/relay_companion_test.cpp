// The relay companion through the tests' plug-in: the packets and commands
// the program hands it, the packets it hands back through the receive box,
// its control texts with the version check and the status lines, its start
// and close, and the settings replies that reach a partner beyond it.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/base64.h"
#include "external/dll_main.h"
#include "internet/ip_list.h"
#include "main_window/talk2e.h"
#include "platform/text/cp932.h"
#include "tests/support/app_fixture.h"
#include "tests/support/relay_tap.h"

namespace hanaso_test {
namespace {

// The address comes from a block reserved for documentation, so no real host is meant. It has 11
// characters, so the header column in the packet test adds four blanks to reach 15.
constexpr const char* kGlobalIP = "203.0.113.5";

// SetUp swaps the program's outward hooks for recorders, and the recorders fill Steps and
// Contacts. Tap is left empty there: a test creates it when the relay should be open, or after
// StartFromPluginFolder when the start itself is not to appear in the tap's record.
class ExternalToolsRelayTest : public AppFixture {
protected:
  void SetUp() override {
    Start();
    // The three saves come before the replacements below, so TearDown can put back what the
    // program had.
    savedPorts_ = F_DLL_main->RelayPorts;
    savedContact_ = talk2e->OnPostContact;
    savedFetch_ = F_DLL_main->OnFetchGlobalIp;
    // The lambda holds this fixture's pointer, so it must be taken out again before the fixture
    // goes. The number is kept beside the text because the tests compare both.
    talk2e->OnPostContact = [this](int send, const std::string& text) { Contacts.push_back({send, text}); };
    // The address-echo page answers with a fixed global address.
    F_DLL_main->OnFetchGlobalIp = [] { Fip_list->Edit1->SetText(kGlobalIP); };
    // Packets from the relay are dropped without this tick, so the receive tests depend on it; the
    // test of the drop takes it off again.
    talk2e->CheckBox22->SetChecked(true);  // "入力をＬＡＮに流す。"
  }
  void TearDown() override {
    // The tap goes while the recording hooks still stand, so a contact posted during its end would
    // land in the fixture and not in the restored hook.
    Tap.reset();
    // Putting the whole map back also removes ports a test added, such as 671 and 6, whose steps
    // would otherwise keep a pointer to a fixture that is gone.
    F_DLL_main->RelayPorts = savedPorts_;
    talk2e->OnPostContact = savedContact_;
    F_DLL_main->OnFetchGlobalIp = savedFetch_;
  }

  // A row for the port whose three steps note what they were given.
  void RegisterRow(int port) {
    // An existing row for the port is replaced, so the program's own handling does not run. The
    // steps write into one list, which makes their order testable: receive, then forward when
    // bridging, then the last step.
    F_DLL_main->RelayPorts[port] = {[this](const std::string& text) { Steps.push_back("receive:" + text); },
                                    [this](const std::string& text) { Steps.push_back("forward:" + text); },
                                    [this](const std::string& text) { Steps.push_back("then:" + text); }};
  }
  std::vector<std::string> Messages() const { return F_DLL_main->RichEdit2->Lines().Lines(); }
  // The whole line must match, and it is given already converted with Sj; MessageStarts converts
  // its argument itself and leaves the end of the line open.
  bool MessageShown(const std::string& line) const {
    for (const std::string& shown : Messages())
      if (shown == line) return true;
    return false;
  }
  bool MessageStarts(const std::u8string& start) const {
    for (const std::string& shown : Messages())
      if (shown.starts_with(Sj(start))) return true;
    return false;
  }
  std::vector<std::string> DialogTexts() const {
    std::vector<std::string> texts;
    for (const auto& record : dialogs.Records) texts.push_back(record.Text);
    return texts;
  }
  // The fields are read at the moment of the call, so the expected text follows whatever name and
  // address the test has by then.
  std::string Own(const std::u8string& tag) const {
    return Sj(tag) + talk2e->Edit30->Text() + "/" + talk2e->Edit35->Text() + "/" + Fip_list->Edit1->Text();
  }
  // The folder is changed just for the start and put back at once. The rest of the test works in
  // the fixture's own folder, which the missing-library case relies on.
  void StartFromPluginFolder() {
    const std::string folder = talk2e->ProgramFolder;
    talk2e->ProgramFolder = RelayPluginFolder();
    F_DLL_main->StartRelay();
    talk2e->ProgramFolder = folder;
  }

  std::optional<RelayTap> Tap;
  std::vector<std::string> Steps;
  std::vector<std::pair<int, std::string>> Contacts;

private:
  std::map<int, RelayPortRow> savedPorts_;
  std::function<void(int, const std::string&)> savedContact_;
  std::function<void()> savedFetch_;
};

// === What goes to the relay ===

TEST_F(ExternalToolsRelayTest, PacketsCarryKindPortAndTheEncodedPayloadWithTheOptionsOfTheGroup) {
  // The wire text is the kind "2", the port "6711", the two address columns if wanted, then the
  // payload. "abc" becomes "YWJj", and an empty text is replaced by "$null$" before encoding,
  // which gives "JG51bGwk".
  Tap.emplace();
  struct Case {
    const char* name;
    bool cipher, header, utf8, encoded;
    std::string payload;
    std::string sent;  // the text the plug-in gets, before UTF-8
  };
  // Both columns are filled to 15 characters, the longest a dotted IPv4 address can be, so the
  // subtraction cannot fall below zero.
  const std::string ownColumn = std::string(kOwnIP) + std::string(15 - std::string(kOwnIP).size(), ' ');
  const std::string globalColumn = std::string(kGlobalIP) + std::string(15 - std::string(kGlobalIP).size(), ' ');
  // The UTF-8 case also turns the cipher on: its payload then goes unencoded, so the conversion
  // touches real characters. Base64 is plain ASCII and would look the same before and after.
  const std::vector<Case> cases = {
      {"a line", false, false, false, false, "abc", "26711YWJj"},
      {"an empty line", false, false, false, false, "", "26711JG51bGwk"},
      {"cipher text goes as it is", true, false, false, false, "Q2lwaA==", "26711Q2lwaA=="},
      {"an empty cipher text", true, false, false, false, "", "26711$null$"},
      {"the encoded copy encodes also with the cipher", true, false, false, true, "abc", "26711YWJj"},
      {"the address header", false, true, false, false, "abc", "26711" + ownColumn + globalColumn + "YWJj"},
      {"UTF-8", true, false, true, false, Sj(u8"字幕"), "26711" + Sj(u8"字幕")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    talk2e->CheckBox42->SetChecked(c.cipher);
    F_DLL_main->CheckBox1->SetChecked(c.header);
    F_DLL_main->CheckBox22->SetChecked(c.utf8);
    // The reset follows the boxes, so whatever ticking them sends is not counted with the packet
    // under test.
    Tap->Reset();
    if (c.encoded)
      F_DLL_main->RelaySendPacketEncoded("2", "6711", c.payload);
    else
      F_DLL_main->RelaySendPacket("2", "6711", c.payload);
    // The tap gives back what the plug-in got, converted back from UTF-8.
    EXPECT_EQ(Tap->Sent(), std::vector<std::string>{c.sent});
  }
}

TEST_F(ExternalToolsRelayTest, ACommittedLineGoesOutAsADisplayPacketAndEmptiesTheMonitorLine) {
  Tap.emplace();
  talk2e->CommitText("abc");
  // Packets gives the payload decoded, so the "$null$" that empties the monitor line on 6712
  // appears here as an empty text.
  EXPECT_EQ(Tap->Packets(), (std::vector<RelayPacket>{{"2", "6711", "abc"}, {"2", "6712", ""}}));
  Tap->Reset();
  talk2e->Edit1->SetText("key");
  talk2e->CheckBox42->SetChecked(true);
  talk2e->CommitText("abc");
  ASSERT_EQ(Tap->Wire().size(), 2u);
  // Wire keeps the payload as it was sent. The comparison needs EncipherText to give the same
  // result twice for the same text.
  EXPECT_EQ(Tap->Wire()[0], (RelayPacket{"2", "6711", talk2e->EncipherText("abc")}));
  // The emptying packet is Base64 even with the cipher on, whereas an empty text through
  // RelaySendPacket would go as a bare "$null$".
  EXPECT_EQ(Tap->Wire()[1], (RelayPacket{"2", "6712", EncodeBase64("$null$")}));
}

TEST_F(ExternalToolsRelayTest, APayloadPastTheLimitsIsRefusedBeforeEncodingWithALine) {
  Tap.emplace();
  struct Case {
    bool cipher, header;
    size_t largest;  // bytes that still go
  };
  // 1533 bytes encode to 2044; with the header 753 encode to 1004 (754: 1008).
  const std::vector<Case> cases = {{false, false, 1533}, {false, true, 753}, {true, false, 2044}, {true, true, 1005}};
  // The cipher rows show the limits themselves, as nothing is encoded: 2044 bytes, or 1005 with
  // the header. Base64 grows in steps of four, so 1534 bytes would already make 2048, and 1004 is
  // the last step within 1005.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.cipher) + std::to_string(c.header));
    talk2e->CheckBox42->SetChecked(c.cipher);
    F_DLL_main->CheckBox1->SetChecked(c.header);
    // Both sides of the limit are tried, with the tap and the message list emptied between them,
    // so the refusal line must belong to the size that did not go.
    for (const size_t size : {c.largest, c.largest + 1}) {
      Tap->Reset();
      F_DLL_main->RichEdit2->Lines().Clear();
      F_DLL_main->RelaySendPacket("2", "6711", std::string(size, 'x'));
      const bool goes = size == c.largest;
      EXPECT_EQ(Tap->Sent().size(), goes ? 1u : 0u) << size;
      EXPECT_EQ(MessageStarts(u8"★Tarvikへの送信文が長すぎるので送りませんでした：6711"), !goes) << size;
    }
  }
}

TEST_F(ExternalToolsRelayTest, NothingGoesWhileTheRelayIsClosed) {
  F_DLL_main->RelaySendPacket("2", "6711", "abc");
  F_DLL_main->RelaySendCommand("close");
  F_DLL_main->SendRelayNameServer();
  EXPECT_TRUE(dialogs.Records.empty());
  // The tap is created after the three calls, so a packet kept back and sent on opening would show
  // up in it.
  Tap.emplace();
  EXPECT_TRUE(Tap->Sent().empty());
}

// === What comes back through the receive box ===

TEST_F(ExternalToolsRelayTest, ThePacketsPortPicksItsRowWhoseStepsTakeTheDecodedPayload) {
  Tap.emplace();
  RegisterRow(6711);
  RegisterRow(6723);
  struct Case {
    const char* name;
    bool bridge, header, utf8;
    // Unlike an outgoing packet, this one has no kind digit in front: it begins with the port.
    std::string packet;
    std::vector<std::string> steps;
    std::string message;  // a line RichEdit2 must show, "" for none
  };
  // Two columns of 15 characters: both addresses have 12 and are followed by three blanks.
  const std::string addresses = "192.168.1.99   203.0.113.77   ";
  const std::vector<Case> cases = {
      {"a line", false, false, false, "6711" + EncodeBase64("abc"), {"receive:abc", "then:abc"}, ""},
      {"forwarded while bridging", true, false, false, "6711" + EncodeBase64("abc"),
       {"receive:abc", "forward:abc", "then:abc"}, ""},
      {"an empty payload", false, false, false, "6723" + EncodeBase64("$null$"), {"receive:", "then:"}, ""},
      {"the address header is read and dropped", false, true, false, "6711" + addresses + EncodeBase64("abc"),
       {"receive:abc", "then:abc"}, ""},
      {"UTF-8", false, false, true, "6711" + EncodeBase64(Sj(u8"字幕")), {"receive:" + Sj(u8"字幕"), "then:" + Sj(u8"字幕")},
       ""},
      {"a port without a row", false, false, false, "6721" + EncodeBase64("abc"), {}, Sj(u8"ポート番号エラー:6721")},
      {"no token", false, false, false, "   ", {}, Sj(u8"telecom.dllからの通信の分解sscanfでエラー")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    F_DLL_main->CheckBox23->SetChecked(c.bridge);
    F_DLL_main->CheckBox1->SetChecked(c.header);
    F_DLL_main->CheckBox22->SetChecked(c.utf8);
    Steps.clear();
    F_DLL_main->RichEdit2->Lines().Clear();
    // These packets are ASCII, so the conversion leaves their bytes alone. The UTF-8 case thus
    // shows that a Base64 payload still decodes to the same text with that option on.
    Tap->Data(c.utf8 ? text::ToUtf8(c.packet) : c.packet);
    EXPECT_EQ(Steps, c.steps);
    if (!c.message.empty()) {
      EXPECT_TRUE(MessageShown(c.message));
    }
    // Edit22 must be empty after a rejected packet as well as after a taken one.
    EXPECT_EQ(F_DLL_main->Edit22->Text(), "");
  }
}

TEST_F(ExternalToolsRelayTest, PacketsAreDroppedWhileTheInputDoesNotGoToTheLan) {
  Tap.emplace();
  RegisterRow(6711);
  talk2e->CheckBox22->SetChecked(false);
  Tap->Data("6711" + EncodeBase64("abc"));
  EXPECT_TRUE(Steps.empty());
  EXPECT_TRUE(MessageShown(Sj(u8"「入力をＬＡＮに流す。」チェックが入っていない")));
  EXPECT_EQ(F_DLL_main->Edit22->Text(), "");
}

TEST_F(ExternalToolsRelayTest, APacketFromAnotherThreadIsTakenOnTheLoop) {
  Tap.emplace();
  RegisterRow(6711);
  Tap->DataFromThread("6711" + EncodeBase64("abc"));
  // The packet was handed over on another thread, so the steps can be checked once the loop has
  // run what is pending.
  loop.RunPending();
  EXPECT_EQ(Steps, (std::vector<std::string>{"receive:abc", "then:abc"}));
}

TEST_F(ExternalToolsRelayTest, AnOverlongTokenABadBase64OrAPortThatIsNoNumberReachesNoRow) {
  Tap.emplace();
  // A lenient number parse would read 671 from both "671a" and "+671". With a row at 671, such a
  // reading would leave an entry in Steps instead of passing unnoticed.
  for (int port : {6711, 671, 6}) RegisterRow(port);
  struct Case {
    const char* name;
    std::string packet;
    std::u8string message;
  };
  // "YW*j" has a character outside the Base64 alphabet, and "YWJ" has three characters where a
  // group needs four. The message quotes the four port characters as they came.
  const std::vector<Case> cases = {
      {"1024 encoded bytes", "6711" + std::string(1024, 'A'), u8"★Tarvikからの受信文が長すぎるので捨てました：6711"},
      {"not Base64", "6711" + std::string("YW*j"), u8"★Tarvikからの受信文がBase64ではありません：6711"},
      {"not whole groups", "6711YWJ", u8"★Tarvikからの受信文がBase64ではありません：6711"},
      {"a letter in the port", "671a" + EncodeBase64("abc"), u8"★Tarvikからの受信文のポート番号が数字ではありません：671a"},
      {"a sign in the port", "+671" + EncodeBase64("abc"), u8"★Tarvikからの受信文のポート番号が数字ではありません：+671"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Steps.clear();
    F_DLL_main->RichEdit2->Lines().Clear();
    Tap->Data(c.packet);
    EXPECT_TRUE(Steps.empty());
    EXPECT_TRUE(MessageShown(Sj(c.message))) << (Messages().empty() ? "" : text::ToUtf8(Messages().back()));
    EXPECT_EQ(F_DLL_main->Edit22->Text(), "");
  }
  Steps.clear();
  // The longest payload taken: 255 groups of four, which decode to 765 zero bytes. Just the count
  // is checked, one entry for receive and one for the last step.
  Tap->Data("6711" + std::string(1020, 'A'));
  EXPECT_EQ(Steps.size(), 2u) << "1020 encoded bytes are taken";
}

// === Control texts ===

TEST_F(ExternalToolsRelayTest, TheCloseNoticeClearsTheOpenFlagAndTheNextStartOpensAnew) {
  StartFromPluginFolder();
  // The tap comes after the first start, so the "new" expected at the end can come from the second
  // start alone. It also shows that the close notice is not answered with a "close".
  Tap.emplace();
  EXPECT_TRUE(F_DLL_main->RelayOpen());
  Tap->Control(Sj(u8"telecomクローズ"));
  EXPECT_FALSE(F_DLL_main->RelayOpen());
  EXPECT_TRUE(MessageShown(Sj(u8"★dllウィンドを閉じました。")));
  StartFromPluginFolder();
  EXPECT_EQ(Tap->Shown(), "new\n");
}

TEST_F(ExternalToolsRelayTest, ReqnameSendsNameServerAndFeedsAndWithTheCheckAsksForTheVersion) {
  Tap.emplace();
  Tap->Control("reqname");
  const std::string name = Sj(u8"名前,") + talk2e->Edit30->Text();
  const std::string server = Sj(u8"サーバー,") + F_DLL_main->ComboBox1->Items()[0];
  // The first flag follows CheckBox25, as the "inf1,true,false" further down shows.
  EXPECT_EQ(Tap->Commands(), (std::vector<std::string>{name, server, "inf1,false,false"}));
  EXPECT_EQ(Tap->Shown(), "message_nosend\n");
  EXPECT_TRUE(MessageShown(Sj(u8"★reqname」コマンドを受信")));
  EXPECT_TRUE(MessageShown(Sj(u8"★「名前」の送信：") + name));
  // An interval of 0 means no wait for a version answer is running; with CheckBox29 ticked the
  // same request starts one of 2000 milliseconds.
  EXPECT_EQ(F_DLL_main->Timer2->Interval(), 0);

  F_DLL_main->CheckBox29->SetChecked(true);
  F_DLL_main->ComboBox1->SetItemIndex(1);
  Tap->Reset();
  Tap->Control("reqname");
  ASSERT_EQ(Tap->Commands().size(), 4u);
  EXPECT_EQ(Tap->Commands()[1], Sj(u8"サーバー,") + F_DLL_main->ComboBox1->Items()[1]);
  EXPECT_EQ(Tap->Commands()[3], Sj(u8"起動Captionチェック,") + MainCaption());
  EXPECT_EQ(F_DLL_main->Timer2->Interval(), 2000);

  Tap->Reset();
  F_DLL_main->CheckBox25->SetChecked(true);
  talk2e->CheckBox134->SetChecked(true);
  // Ticking the contact switch sends feed information by itself, so the record is emptied once
  // more before the request.
  Tap->Reset();
  Tap->Control("reqinf1");
  EXPECT_EQ(Tap->Commands(), std::vector<std::string>{"inf1,true,false"});
  EXPECT_EQ(Tap->Shown(), "message_send\n");
  Tap->Reset();
  Tap->Control("reqinf1 ");
  EXPECT_TRUE(Tap->Commands().empty()) << "the requests match whole";
  EXPECT_TRUE(MessageShown(Sj(u8"【CBMsg1①】reqinf1 ")));
}

TEST_F(ExternalToolsRelayTest, TheVersionAnswerIsAcceptedRefusedOrTimedOut) {
  Tap.emplace();
  F_DLL_main->CheckBox29->SetChecked(true);
  const std::string accepted = Sj(u8"【TarvikのVer】") + F_DLL_main->Edit23->Text();
  EXPECT_EQ(F_DLL_main->Edit23->Text(), Sj(u8"Tarvik211111【LC4a】"));
  struct Case {
    const char* name;
    std::optional<std::string> answer;  // none: silence
    std::u8string mark;                 // "" for accepted
    bool closed;
  };
  const std::vector<Case> cases = {
      {"the expected version", accepted, u8"", false},
      {"another version", Sj(u8"【TarvikのVer】Tarvik200000"), u8"②", true},
      {"unusable", Sj(u8"【TarvikのVer】使用不可"), u8"①", false},
      {"silence", std::nullopt, u8"③", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The request starts the two-second wait anew for each case, and the reset after it drops the
    // commands it sent.
    Tap->Control("reqname");
    Tap->Reset();
    dialogs.Records.clear();
    Contacts.clear();
    if (c.answer) Tap->Control(*c.answer);
    // The full wait passes even when an answer came. An accepted answer must therefore have ended
    // the wait, or mark ③ would be posted, and a refused one must not be reported a second time.
    loop.Advance(2000);
    const std::string contact = Sj(u8"【Tarvik】HanasoとTarvikのバージョンが合っていません。") + Sj(c.mark);
    using Posted = decltype(Contacts);
    EXPECT_EQ(Contacts, c.mark.empty() ? Posted{} : (Posted{{1, contact}}));
    EXPECT_EQ(dialogs.Records.size(), c.mark.empty() ? 0u : 1u);
    // Another version and silence close the relay window; "unusable" is reported but leaves it
    // open.
    EXPECT_EQ(Tap->Shown(), c.closed ? "close\n" : "");
  }
}

TEST_F(ExternalToolsRelayTest, AConnectReportIsPostedTwoSecondsLaterCutByWholeCharactersUnlessADisconnectCame) {
  Tap.emplace();
  talk2e->CheckBox134->SetChecked(true);
  F_DLL_main->CheckBox23->SetChecked(true);
  // Contacts posted while the boxes were ticked are dropped, so the list starts with the connect
  // report.
  Contacts.clear();
  Tap->Control(Sj(u8"【接続ボタン】名前,G1,PC1"));
  EXPECT_TRUE(LogContains(u8"【tarvik】【接続ボタン】名前,G1,PC1"));
  loop.Advance(1999);
  EXPECT_TRUE(Contacts.empty());
  loop.Advance(1);
  // "Brg受信" is on because CheckBox23 was ticked above. This status is posted right after the
  // connect report, in the same timer step.
  const std::string status =
      Own(u8"【Tarvik③】") + Sj(u8"【チェック】★Brg受信on/Brg送信off/web表示off/Zoom表示off/");
  EXPECT_EQ(Contacts, (decltype(Contacts){{1, Own(u8"【Tarvik②】") + Sj(u8"【名前,G名,GPC】名前,G1,PC1")},
                                          {1, status}}));
  // Byte 14 falls inside a character: the cut takes the character whole.
  Contacts.clear();
  // The tag is seven characters of two bytes, 14 in all. With "x" in front, 14 bytes end in the
  // middle of the closing bracket, so 15 are cut and "abc" is left.
  Tap->Control(Sj(u8"x【接続ボタン】abc"));
  loop.Advance(2000);
  ASSERT_FALSE(Contacts.empty());
  EXPECT_EQ(Contacts[0].second, Own(u8"【Tarvik②】") + Sj(u8"【名前,G名,GPC】abc"));
  Contacts.clear();
  Tap->Control(Sj(u8"【接続ボタン】a"));
  // The disconnect comes before the two seconds are over and takes back the waiting report; 3000
  // milliseconds go well past the time it was due.
  Tap->Control(Sj(u8"【切断ボタン】"));
  loop.Advance(3000);
  EXPECT_TRUE(Contacts.empty());
}

TEST_F(ExternalToolsRelayTest, TagsAnywhereInTheTextDecideInTableOrder) {
  Tap.emplace();
  Tap->Control(Sj(u8"x【WEB表示開始ボタン】【メンバー参加】"));
  // Two tags in one text give one post, not two. The text follows whole, with the "x" before the
  // tag, where the connect report cuts its tag away.
  EXPECT_EQ(Contacts, (decltype(Contacts){{1, Own(u8"【Tarvik⑥】") + "/" + Sj(u8"x【WEB表示開始ボタン】【メンバー参加】")}}));
  Tap->Control(Sj(u8"【WEB表示PWの変更】"));
  ASSERT_EQ(Contacts.size(), 2u);
  EXPECT_EQ(Contacts[1].second, Own(u8"【Tarvik⑤】") + "/" + Sj(u8"【WEB表示PWの変更】"));
  Tap->Control(Sj(u8"ab【WEB表示許可ボタン】"));
  EXPECT_TRUE(LogContains(u8"【tarvik】ab【WEB表示許可ボタン】"));
  Tap->Control(Sj(u8"【TarvikのVer】x"));
  EXPECT_TRUE(MessageShown(Sj(u8"【CBMsg1②】【TarvikのVer】x"))) << "no version check without its box";
  // A long text is taken up to 1023 bytes, by whole characters.
  std::string longText;
  for (int i = 0; i < 3000; ++i) longText += Sj(u8"あ");
  Tap->Control(longText);
  // The 6000 bytes are cut to 1022, which is 511 characters; byte 1023 would be the first half of
  // the next one.
  EXPECT_EQ(Messages().back(), Sj(u8"【CBMsg1②】") + longText.substr(0, 1022));
}

// === Start and close ===

TEST_F(ExternalToolsRelayTest, TheStartRestsFromTheLanOpensRegistersTakesTheAddressAndEndsAntiDrop) {
  talk2e->CheckBox99->SetChecked(true);
  StartFromPluginFolder();
  Tap.emplace();
  EXPECT_TRUE(F_DLL_main->RelayOpen());
  EXPECT_EQ(DialogTexts(), std::vector<std::string>{Sj(u8"「お休みボタン」を押しました。LAN側は通信しません。")});
  EXPECT_EQ(F_DLL_main->Edit20->Text(), kGlobalIP);
  EXPECT_FALSE(talk2e->CheckBox99->Checked());
  EXPECT_TRUE(LogContains(u8"「Tarvik」を起動したので「表示落ち防止」チェックを外しました。"));
  RegisterRow(6711);
  // The tap was created after the start, so a packet that reaches the row shows that the start
  // itself registered the callbacks.
  Tap->Data("6711" + EncodeBase64("abc"));
  EXPECT_EQ(Steps.size(), 2u) << "the callbacks were registered";
  StartFromPluginFolder();
  // A start while the relay is open brings its window up with "show" and does not send "new"
  // again.
  EXPECT_EQ(Tap->Shown(), "show\n");
}

TEST_F(ExternalToolsRelayTest, AnInvalidGlobalAddressIsReplacedAndTheMissingLibraryIsNamed) {
  // 999 is above 255, so this is no IPv4 address, and both address fields must get the
  // replacement.
  F_DLL_main->OnFetchGlobalIp = [] { Fip_list->Edit1->SetText("999.1.1.1"); };
  StartFromPluginFolder();
  EXPECT_EQ(Fip_list->Edit1->Text(), kNoGlobalAddress);
  EXPECT_EQ(F_DLL_main->Edit20->Text(), kNoGlobalAddress);
  // The relay has to be closed first, since a start while it is open just shows the window and
  // would not report the library. The dialogs are emptied because the first start may have left
  // its own.
  F_DLL_main->CloseRelayDll();
  dialogs.Records.clear();
  F_DLL_main->StartRelay();  // the fixture's own folder has no plug-in
  EXPECT_EQ(DialogTexts(), std::vector<std::string>{Sj(u8"dll_tarvik.dllがありません")});
  EXPECT_FALSE(F_DLL_main->RelayOpen());
}

TEST_F(ExternalToolsRelayTest, AfterCloseRelayDllTheNextStartSendsNewAgain) {
  StartFromPluginFolder();
  Tap.emplace();
  F_DLL_main->CloseRelayDll();
  EXPECT_FALSE(F_DLL_main->RelayOpen());
  StartFromPluginFolder();
  EXPECT_EQ(Tap->Shown(), "close\nnew\n");
}

// === Options and the main window's commands ===

TEST_F(ExternalToolsRelayTest, TheBridgeAndExclusionBoxesKeepTheirRules) {
  Tap.emplace();
  talk2e->CheckBox73->SetChecked(true);
  // The box is unticked again at once and the reason goes to the log; CheckBox30 below gives its
  // reason in a dialog instead.
  F_DLL_main->CheckBox23->SetChecked(true);
  EXPECT_FALSE(F_DLL_main->CheckBox23->Checked());
  EXPECT_TRUE(LogContains(u8"ブリッジ時は 「（同じチャンネルの）他の入力班の全員に送信する。」を外してください。"));
  F_DLL_main->CheckBox30->SetChecked(true);
  EXPECT_FALSE(F_DLL_main->CheckBox30->Checked());
  EXPECT_EQ(DialogTexts(), std::vector<std::string>{Sj(u8"「Brg.送信(LAN→このPC→Web)」チェックを入れてください。")});
  F_DLL_main->CheckBox24->SetChecked(true);
  F_DLL_main->CheckBox30->SetChecked(true);
  EXPECT_TRUE(F_DLL_main->CheckBox30->Checked());
  // Taking away CheckBox24, which CheckBox30 needs, unticks CheckBox30 too, so the pair cannot be
  // left in the state refused above.
  F_DLL_main->CheckBox24->SetChecked(false);
  EXPECT_FALSE(F_DLL_main->CheckBox30->Checked());
}

TEST_F(ExternalToolsRelayTest, SettingsRepliesGoThroughTheOpenRelayWithoutAPartner) {
  // With no partner slot and no link, the replies have no way out except the relay.
  talk2e->PartnerSlot = 0;
  talk2e->PartnerLinkFlag = false;
  // A request the relay hands over as a block from its pseudo sender.
  auto request = [](int key) {
    // The block is a heading line, one "$set$key" line and "$end$". The last element is written as
    // std::string because the braced list needs one common type.
    for (const std::string& line : {Sj(u8"$set$999:＜番号付き表示設定ファイル２＞"),
                                    "$set$" + std::to_string(key) + ":true:x", std::string("$end$")})
      talk2e->ProcessMonitorText(line, "10.12.1.100");
  };
  Tap.emplace();
  for (const int key : {607, 609, 610}) {
    SCOPED_TRACE(key);
    Tap->Reset();
    request(key);
    const std::vector<RelayPacket> packets = Tap->Packets();
    // The size is asserted first because front and back on an empty list would be undefined. The
    // number of lines between them depends on the key and is left open.
    ASSERT_GE(packets.size(), 3u);
    EXPECT_EQ(packets.front().Kind, "3");
    EXPECT_EQ(packets.front().Port, "6756");
    EXPECT_EQ(packets.back().Payload, "$end$");
  }
}

TEST_F(ExternalToolsRelayTest, TickingTheContactSwitchSendsTheFeedInformation) {
  Tap.emplace();
  talk2e->CheckBox134->SetChecked(true);
  EXPECT_EQ(Tap->Commands(), std::vector<std::string>{"inf1,false,false"});
  EXPECT_EQ(Tap->Shown(), "message_send\n");
}

}  // namespace
}  // namespace hanaso_test
