// The contact window as a sender: Enter in the input box, the quick sends and
// the other windows' posts, the numbered send with remote mode's repeats, the
// bridge, the subnet broadcast, the plug-in and relay copies, the history
// and its save, the team options.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "platform/system/system.h"
#include "tests/side_channels/contact_post_fixture.h"
#include "tests/support/bridge_on.h"
#include "tests/support/relay_tap.h"
#include "tests/support/test_plugin.h"

namespace hanaso_test {
namespace {

using Texts = std::vector<std::string>;

// Converts the UTF-8 literals of the expected tables line by line with Sj, because the windows and
// the simulated LAN hold their texts in that form. Count and order stay, and an empty line stays
// an empty line.
Texts SjAll(const std::vector<std::u8string>& lines) {
  Texts texts;
  for (const std::u8string& line : lines) texts.push_back(Sj(line));
  return texts;
}

class ContactChatPost : public ContactPostFixture {
protected:
  // The key text is set whether the cipher goes on or off, so only the tick of CheckBox42 differs
  // between cases.
  static void CipherOn(bool on) {
    talk2e->Edit1->SetText("key");
    talk2e->CheckBox42->SetChecked(on);
  }
  // Reads the tick as it is now, not as it was when the datagram left: check a datagram before the
  // next case changes the cipher.
  static std::string Plain(const std::string& datagram) {
    return talk2e->CheckBox42->Checked() ? talk2e->DecipherText(datagram) : datagram;
  }
};

// === What a message is made of ===

TEST_F(ContactChatPost, EnterSendsNameMarkerDigitAndCipherToEveryEnabledMember) {
  struct Case {
    const char* what;
    std::u8string name, typed;
    bool team, outsideTeam, antiDrop, cipher;
    // The datagram's text before any cipher: the digit first, then the team marker, the name and
    // the typed text. With anti-drop and the input team, an empty post is therefore "1'$改行$".
    std::u8string plain;
    // What the own window shows has neither digit nor marker, and "$改行$" appears there as an empty
    // line.
    std::vector<std::u8string> history;
  };
  // The digits follow each other through the table: anti-drop cases last.
  const Case cases[] = {
      {"name and text", u8"田中", u8"交代です", false, false, false, false, u8"田中交代です", {u8"田中交代です"}},
      {"nothing at all", u8"", u8"", false, false, false, false, u8"$改行$", {u8""}},
      {"input team", u8"田中", u8"待って", true, false, false, false, u8"'田中待って", {u8"田中待って"}},
      {"to the users", u8"田中", u8"開始", true, true, false, false, u8"!田中開始",
       {u8"【入力者】⇒【利用者】", u8"田中開始"}},
      {"anti-drop", u8"", u8"", true, false, true, false, u8"1'$改行$", {u8""}},
      {"anti-drop and cipher", u8"田中", u8"了解", false, false, true, true, u8"2田中了解", {u8"田中了解"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Frenraku_9i->Edit1->SetText(Sj(c.name));
    // The team box is set before CheckBox10, which does not stay ticked while CheckBox9 is off. In
    // the other order a row's result would hang on what the row before it left ticked.
    Frenraku_9i->CheckBox9->SetChecked(c.team);
    Frenraku_9i->CheckBox10->SetChecked(c.outsideTeam);
    talk2e->CheckBox99->SetChecked(c.antiDrop);
    CipherOn(c.cipher);
    Frenraku_9i->RichEdit2->Lines().Clear();
    lan.ClearSent();

    Post(c.typed);
    for (const char* member : {kMember1, kMember2}) {
      // One post takes one digit for all its members: both are compared with the same text, and
      // the next post has the next digit.
      const Texts sent = ContactsFrom(kOwnIP, member);
      ASSERT_EQ(sent.size(), 1u) << member;
      EXPECT_EQ(Plain(sent[0]), Sj(c.plain)) << member;
      // The check above reads through Plain, so this one looks at the wire itself: the bytes must
      // differ from the plain text with the cipher on and equal it with the cipher off.
      EXPECT_EQ(sent[0] != Sj(c.plain), c.cipher) << "enciphered on the wire";
    }
    EXPECT_EQ(History(), SjAll(c.history));
    EXPECT_EQ(ContactInput(), "");
  }
}

TEST_F(ContactChatPost, TheSequenceDigitRunsFromOneToNineAndThenFromZero) {
  talk2e->CheckBox99->SetChecked(true);
  std::string digits;
  // Eleven posts are the least that show both turns: 1 to 9, then 0 for the tenth and 1 again for
  // the eleventh. Each post leaves one datagram per member here, so each adds one digit to the
  // string.
  for (int n = 0; n < 11; ++n) Post(std::u8string(u8"x"));
  for (const std::string& sent : ContactsTo(kMember1)) digits += sent.substr(0, 1);
  EXPECT_EQ(digits, "12345678901");
}

// The record keeps the text as typed: before the marker and "$改行$".
TEST_F(ContactChatPost, TimeStampsGoInFrontOfTheHistoryLineAndTheRecordGoesToTheExplanationPage) {
  // The hour, minute and second are single digits to show that neither the stamp nor the record
  // pads them: "[9:5:7] " in the history, "9:5:7:0" with the milliseconds in the record.
  loop.SetLocalTime({2026, 12, 14, 9, 5, 7, 0});
  Frenraku_9i->CheckBox6->SetChecked(true);
  Frenraku_9i->CheckBox9->SetChecked(true);
  talk2e->CheckBox32->SetChecked(true);
  Post(std::u8string(u8""));
  // An empty post still makes a history line, here the stamp and its space alone.
  EXPECT_EQ(History(), Texts{"[9:5:7] "});
  EXPECT_EQ(talk2e->RichEdit3->Lines().Lines().back(), Sj(u8"9:5:7:0,[自分],（連絡）"));
  EXPECT_EQ(ContactsTo(kMember1), Texts{Sj(u8"'$改行$")});
}

// === The input box ===

TEST_F(ContactChatPost, OnlyEnterEmptiesTheInputBoxWhateverElsePosts) {
  // The input box has the focus before the quick send's button is clicked, so that the check
  // further down can tell whether the focus comes back.
  Frenraku_9i->RichEdit1->SetFocus();
  forms::AsUser(*Frenraku_9i->RichEdit1).Paste(Sj(u8"打ちかけ"));

  // Three ways of posting that are not Enter. The first argument decides whether the text leaves:
  // 1 sends it and shows it, 0 only adds it to the own history.
  talk2e->OnPostContact(1, Sj(u8"【VPN接続①】状態"));
  Frenraku_9i->Edit12->SetText(Sj(u8"了解"));
  forms::AsUser(*Frenraku_9i->Button11).Click();
  Frenraku_9i->PostContact(0, Sj(u8"連絡時間です！"));
  EXPECT_EQ(ContactInput(), Sj(u8"打ちかけ"));
  EXPECT_EQ(ContactsTo(kMember1), SjAll({u8"【VPN接続①】状態", u8"了解"})) << "the own reminder is not sent";
  EXPECT_EQ(History(), SjAll({u8"【VPN接続①】状態", u8"了解", u8"連絡時間です！"}));
  EXPECT_TRUE(Frenraku_9i->RichEdit1->Focused()) << "the quick send hands the keyboard back";

  // Enter joins the box's lines into one message.
  Frenraku_9i->RichEdit1->SetText(Sj(u8"打ちかけ\r\nの続き"));
  forms::AsUser(*Frenraku_9i->RichEdit1).Press(forms::vk::Return);
  // The sends from the first half of the test are still recorded, so only the last one is looked
  // at.
  EXPECT_EQ(ContactsTo(kMember1).back(), Sj(u8"打ちかけの続き"));
  EXPECT_EQ(ContactInput(), "");
}

TEST_F(ContactChatPost, EscCutsTheInputToTheClipboardAndResetsTheCharacterSize) {
  // The two sizes differ, so 14 afterwards can only have come from the font dialog and not from
  // what the box had before.
  Frenraku_9i->FontDialog1->Font.Size = 14;
  Frenraku_9i->RichEdit1->SelAttributes.Size = 30;
  forms::AsUser box(*Frenraku_9i->RichEdit1);
  box.Paste(Sj(u8"取り消す文"));
  box.Press(forms::vk::Escape);
  EXPECT_EQ(ContactInput(), "");
  EXPECT_EQ(sys::TheClipboard().Text(), Sj(u8"取り消す文"));
  EXPECT_EQ(Frenraku_9i->RichEdit1->SelAttributes.Size, 14);
  EXPECT_TRUE(ContactsTo(kMember1).empty());
}

// === Remote mode, the bridge and the relay ===

TEST_F(ContactChatPost, RemoteModeSendsFourIdenticalNumberedCopiesAHundredMillisecondsApart) {
  Fip_list->CheckBox48->SetChecked(true);
  talk2e->CheckBox99->SetChecked(true);
  Post(std::u8string(u8"交代"));
  EXPECT_EQ(ContactsTo(kMember1).size(), 1u) << "the first copy leaves at once, the rest from the loop";
  // The copies leave at 0, 100, 200 and 300 ms. At 99 there is still one, and the next millisecond
  // brings the second.
  loop.Advance(99);
  EXPECT_EQ(ContactsTo(kMember1).size(), 1u);
  loop.Advance(1);
  EXPECT_EQ(ContactsTo(kMember1).size(), 2u);
  // Far longer than the two copies left to send need, so a fifth would show up too. All four carry
  // the digit 1, by which a receiver can tell a repeat.
  loop.Advance(1000);
  EXPECT_EQ(ContactsTo(kMember1), Texts(4, Sj(u8"1交代")));
  EXPECT_EQ(ContactsTo(kMember2), Texts(4, Sj(u8"1交代")));

  // Without the digits a repeat could not be told from a new message.
  talk2e->CheckBox99->SetChecked(false);
  // The repeats of the first message are all out by now. Cleared earlier, the record would take up
  // late ones and spoil the count below.
  lan.ClearSent();
  Post(std::u8string(u8"待って"));
  loop.Advance(1000);
  EXPECT_EQ(ContactsTo(kMember1), Texts{Sj(u8"待って")});
}

TEST_F(ContactChatPost, BridgedMembersGetTheirsFromTheBridgeServerAndTheAbabNoticeGoesOnlyToThem) {
  TurnBridgeOn();
  loop.RunPending();
  // Members counts from 0 and EnableMember from 1: this is slot 2, which holds kMember2.
  talk2e->Members[1].Bridge->SetChecked(true);
  const std::string bridge = Fip_list->Edit1->Text();
  lan.ClearSent();

  Post(std::u8string(u8"交代"));
  // Both ways end at the same port, so only the source address tells a direct send from one by the
  // bridge server.
  EXPECT_EQ(ContactsFrom(kOwnIP, kMember1), Texts{Sj(u8"交代")});
  EXPECT_EQ(ContactsFrom(bridge, kMember2), Texts{Sj(u8"交代")});
  EXPECT_TRUE(ContactsFrom(kOwnIP, kMember2).empty());

  // The relay's contact texts go to the direct members, bridged ones included.
  lan.ClearSent();
  Frenraku_9i->SendContactToMembers("relayed", true, false);
  EXPECT_EQ(ContactsFrom(kOwnIP, kMember2), Texts{"relayed"});
  EXPECT_TRUE(ContactsFrom(bridge, kMember2).empty());

  lan.ClearSent();
  // This name and the address passed to WarnDoubleDisplay are the two parts of the notice that
  // vary.
  talk2e->Edit30->SetText("pc9");
  talk2e->CheckBox99->SetChecked(true);
  talk2e->CheckBox100->SetChecked(true);
  talk2e->WarnDoubleDisplay(0, "B", kMember1);
  // The notice has the digit 1 because it is the first numbered send of this test. It has the team
  // marker too, although the post of "交代" above went out without one.
  EXPECT_EQ(ContactsFrom(bridge, kMember2),
            Texts{Sj(u8"1'【-注意-■二重表示回避■】pc9で192.168.1.21からABAB通信を受けた。")});
  EXPECT_TRUE(ContactsFrom(kOwnIP, kMember1).empty()) << "the direct members saw the ABAB themselves";
}

TEST_F(ContactChatPost, PlugInsGetTheTextAsSentWithoutItsDigitCutToTheirBuffer) {
  // The folder has to be set before the two clicks below, which bring the plug-ins in.
  talk2e->ProgramFolder = HANASO_TEST_PLUGINS;
  const TestPlugin ttc("dll_ttc"), col("dll_col");
  ASSERT_TRUE(ttc.Loaded() && col.Loaded());
  F_DLL_main->Button5Click(nullptr);
  F_DLL_main->Button7Click(nullptr);
  struct Case {
    const char* what;
    bool addAddress, sendToAll, cipher;
    std::string text;
    std::string frame;  // what frame B of both bridges gets
  };
  const std::string longText(1100, 'x');
  // The key must be there before the table is built, because its last row calls EncipherText at
  // once. CipherOn later sets the same key, so both sides encipher alike.
  talk2e->Edit1->SetText("key");
  const Case cases[] = {
      {"numbered", false, false, false, "a", "2a"},
      {"with the own address", true, false, false, "b", "2192.168.1.10   b"},
      {"cut to its buffer", false, false, false, longText, "2" + longText.substr(0, 1023)},
      {"broadcast with the cipher", false, true, true, "c", "2" + talk2e->EncipherText("c")},
  };
  talk2e->CheckBox99->SetChecked(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    F_DLL_main->CheckBox1->SetChecked(c.addAddress);
    Frenraku_9i->CheckBox1->SetChecked(c.sendToAll);
    CipherOn(c.cipher);
    // The plug-ins go on collecting from row to row, so both are emptied for the comparison with a
    // single text.
    for (const TestPlugin* plugin : {&ttc, &col}) plugin->Reset();
    Frenraku_9i->PostContact(1, c.text);
    EXPECT_EQ(ttc.TextsOf("dll_ttc_sndmsg"), Texts{c.frame});
    EXPECT_EQ(col.TextsOf("dll_col_sndmsg"), Texts{c.frame});
  }
}

// The relay companion and the anti-drop digits exclude each other.
TEST_F(ContactChatPost, TheRelayCompanionGetsTheNumberedSendsButNoBroadcast) {
  const RelayTap tap;
  Post(std::u8string(u8"交代"));
  Frenraku_9i->CheckBox1->SetChecked(true);
  Post(std::u8string(u8"全員へ"));
  // A numbered send to two members reaches the companion as one row, not one for each member, and
  // the broadcast adds none.
  EXPECT_EQ(tap.Joined(), Texts{"2,6727," + Sj(u8"交代")});
}

// === Send to all ===

TEST_F(ContactChatPost, SendToAllBroadcastsToTheOwnSubnetWithoutDigitOrOwnHistoryLine) {
  struct Case {
    const char* own;
    bool notClassful;
    const char* broadcast;
  };
  const Case cases[] = {
      {"192.168.5.3", false, "192.168.5.255"},
      {"10.1.2.3", false, "10.255.255.255"},
      {"172.16.4.5", false, "172.16.255.255"},
      {"192.168.5.3", true, "255.255.255.255"},
  };
  Frenraku_9i->CheckBox1->SetChecked(true);
  talk2e->CheckBox99->SetChecked(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.own + std::string(c.notClassful ? " CheckBox86" : ""));
    talk2e->Edit35->SetText(c.own);
    talk2e->CheckBox86->SetChecked(c.notClassful);
    lan.ClearSent();
    Post(std::u8string(u8"全員へ"));
    // Every datagram to the contact port is counted, so this also shows that the enabled members
    // get no copy of their own beside the broadcast.
    EXPECT_EQ(ContactDestinations(), Texts{c.broadcast});
    EXPECT_EQ(SentTo(c.broadcast, kContactPort), Texts{Sj(u8"全員へ")});
    // The own copy comes back through the contact port and is shown as received.
    EXPECT_TRUE(History().empty());
  }
}

TEST_F(ContactChatPost, ADisplayLineReachesEveryContactWindowOfTheChannelByBroadcast) {
  talk2e->CheckBox22->SetChecked(true);
  talk2e->CheckBox18->SetChecked(true);
  Type(u8"表示の行");
  Enter();
  // The display line as a member's port 6711 gets it serves as the expected text, so the broadcast
  // must carry the same bytes whatever the line is made of.
  const Texts shown = SentTo(kMember1, 6711);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(SentTo("192.168.1.255", kContactPort), shown);
}

TEST_F(ContactChatPost, ASocketErrorIsReportedWithTheTagOfTheSend) {
  struct Case {
    const char* failingHost;
    bool sendToAll, notClassful;
    const char* tag;
  };
  const Case cases[] = {
      {kMember1, false, false, "renraku1"},
      {"192.168.1.255", true, false, "renraku2"},
      {"255.255.255.255", true, true, "BC_renraku"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    clocked.failingSendHost = c.failingHost;
    Frenraku_9i->CheckBox1->SetChecked(c.sendToAll);
    talk2e->CheckBox86->SetChecked(c.notClassful);
    lan.ClearSent();
    const std::string notice = text::ToUtf8(SocketErrorNotice(c.tag));
    // The log is kept from row to row, so the rise is compared: one failed send must give exactly
    // one notice.
    const int before = LogCount(notice);
    Post(std::u8string(u8"x"));
    EXPECT_EQ(LogCount(notice), before + 1);
  }
  // The failing member comes first and the other must still be served, so an error may not end the
  // loop over the members.
  clocked.failingSendHost = kMember1;
  Frenraku_9i->CheckBox1->SetChecked(false);
  lan.ClearSent();
  Post(std::u8string(u8"y"));
  EXPECT_EQ(ContactsTo(kMember2), Texts{"y"}) << "the other members still get theirs";
}

// === Options, buttons and the window ===

TEST_F(ContactChatPost, TheTeamOptionsColourTheSplittersAndTheUsersNeedTheInputTeam) {
  struct Step {
    // A pointer to the member lets each row name the box it changes. The rows build on each other,
    // because the state is not reset between them.
    forms::CheckBox* TFrenraku_9i::*box;
    bool tick;
    bool team, outsideTeam;
    gfx::Color colour;
  };
  constexpr gfx::Color green = gfx::RGB(0, 0x80, 0), yellow = gfx::RGB(0xFF, 0xFF, 0), red = gfx::kRed;
  // The first row ticks CheckBox10 without the input team, and the tick is refused. The last
  // unticks CheckBox9 with both on, and CheckBox10 goes with it, from red straight to green.
  const Step steps[] = {
      {&TFrenraku_9i::CheckBox10, true, false, false, green},  {&TFrenraku_9i::CheckBox9, true, true, false, yellow},
      {&TFrenraku_9i::CheckBox10, true, true, true, red},      {&TFrenraku_9i::CheckBox10, false, true, false, yellow},
      {&TFrenraku_9i::CheckBox10, true, true, true, red},      {&TFrenraku_9i::CheckBox9, false, false, false, green},
  };
  int n = 0;
  for (const Step& s : steps) {
    SCOPED_TRACE(++n);
    // The focus is moved away before each step, so finding it in the input box afterwards is the
    // work of that step, the refused tick included.
    Frenraku_9i->Edit1->SetFocus();
    (Frenraku_9i->*s.box)->SetChecked(s.tick);
    EXPECT_EQ(Frenraku_9i->CheckBox9->Checked(), s.team);
    EXPECT_EQ(Frenraku_9i->CheckBox10->Checked(), s.outsideTeam);
    for (const forms::Splitter* splitter : {Frenraku_9i->Splitter1, Frenraku_9i->Splitter2, Frenraku_9i->Splitter3})
      EXPECT_EQ(splitter->Color(), s.colour) << splitter->Name();
    EXPECT_TRUE(Frenraku_9i->RichEdit1->Focused());
  }
}

TEST_F(ContactChatPost, TheEchoBackWatchNeverStaysTicked) {
  // A tick set from code and one made by a click are both taken back at once.
  Frenraku_9i->CheckBox12->SetChecked(true);
  EXPECT_FALSE(Frenraku_9i->CheckBox12->Checked());
  forms::AsUser(*Frenraku_9i->CheckBox12).Click();
  EXPECT_FALSE(Frenraku_9i->CheckBox12->Checked());
}

TEST_F(ContactChatPost, SaveWritesTheHistoryUnderTheDatedNameAndEmptiesIt) {
  loop.SetLocalTime({2026, 12, 14, 9, 5, 7, 0});
  Frenraku_9i->RichEdit2->Lines().Assign({Sj(u8"交代です"), "b"});
  // The file name pads the minute and second to two digits, "9_05_07", unlike the history's
  // "[9:5:7]".
  const std::u8string name = u8"2026_12_14-9_05_07連絡文.txt";
  const std::filesystem::path file = FolderPath() / name;

  dialogs.Answers = {"cancel"};
  forms::AsUser(*Frenraku_9i->Button1).Click();
  // Cancelling must lose nothing: the history is emptied only once the file has been written.
  EXPECT_EQ(History().size(), 2u);
  EXPECT_FALSE(std::filesystem::exists(file));

  dialogs.Answers = {"ok"};
  forms::AsUser(*Frenraku_9i->Button1).Click();
  EXPECT_EQ(dialogs.Records.back().Answer, "ok:" + FolderSj() + Sj(name));
  EXPECT_EQ(talk2e->SaveDialog1->DefaultExt, "txt");
  // Read as binary, so that the line ends are compared as they are on the disk: "\r\n" after every
  // line, the last one included.
  std::ifstream in(file, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), Sj(u8"交代です") + "\r\nb\r\n");
  EXPECT_TRUE(History().empty());
}

TEST_F(ContactChatPost, ClosingTheWindowEndsTheTimedContact) {
  Frenraku_9i->CheckBox2->SetChecked(true);
  Frenraku_9i->Close();
  EXPECT_FALSE(Frenraku_9i->Visible());
  EXPECT_FALSE(Frenraku_9i->CheckBox2->Checked());
}

TEST_F(ContactChatPost, DraggingASplitterOpensTheFoldedPanelAndKeepsTheSplittersWhole) {
  ASSERT_EQ(Frenraku_9i->Panel5->Height(), 2);
  // A single pixel is enough: the folded panel goes from 2 to at least 4, and the splitters keep
  // their height of 4 instead of giving it up to the panel.
  forms::AsUser(*Frenraku_9i->Splitter3).DragSplitter(-1);
  EXPECT_GE(Frenraku_9i->Panel5->Height(), 4);
  for (const forms::Splitter* splitter : {Frenraku_9i->Splitter1, Frenraku_9i->Splitter2, Frenraku_9i->Splitter3})
    EXPECT_EQ(splitter->Height(), 4) << splitter->Name();
}

// === A program without a network to broadcast to ===

struct LonelyCase {
  const char* own;
  bool notClassful;
};

// A PC whose only address is the loopback one, or that has none, comes up
// with "読込み失敗" as its own address; send-to-all then sends nothing at all.
class ContactChatWithoutNetwork : public AppFixture, public ::testing::WithParamInterface<LonelyCase> {};

TEST_P(ContactChatWithoutNetwork, SendToAllSendsNothingAndSaysWhy) {
  // The address has to be known when the program starts, so it is started here with the parameter
  // and not in SetUp.
  Start(GetParam().own);
  talk2e->CheckBox86->SetChecked(GetParam().notClassful);
  Frenraku_9i->CheckBox1->SetChecked(true);
  lan.ClearSent();
  const std::u8string notice = u8"自分のＩＰアドレスが間違っています。";
  const int before = LogCount(notice);
  Frenraku_9i->PostContact(1, "x");
  // Only the contact port has to stay silent; datagrams to other ports do not matter here.
  for (const auto& d : lan.Sent()) EXPECT_NE(d.ToPort, 6727) << d.ToIP;
  EXPECT_EQ(LogCount(notice), before + 1);
}

INSTANTIATE_TEST_SUITE_P(ContactChatAddresses, ContactChatWithoutNetwork,
                         ::testing::Values(LonelyCase{"127.0.0.1", false}, LonelyCase{"127.0.0.1", true},
                                           LonelyCase{"", false}));

}  // namespace
}  // namespace hanaso_test
