// The contact window's receiving side: the contact port's gates and probes,
// the anti-drop digits, the team filter, notices, status replies, the
// history and its ceiling, the plug-in copies, the flash, and the paths from
// the bridge and the relay companion.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "external/dll_main.h"
#include "input/sub_input_9i.h"
#include "platform/text/cp932.h"
#include "tests/side_channels/contact_receive_fixture.h"
#include "tests/support/relay_tap.h"
#include "tests/support/test_plugin.h"

namespace hanaso_test {
namespace {

using ContactChatReceive = ContactReceiveFixture;

// === The receive chain ===

TEST_F(ContactChatReceive, AMessageBecomesAStampedHistoryLineAndARecordLine) {
  // The stamp belongs to the history and the record has a time of its own, so the second message,
  // with the stamp off, still gets "9:5:7:30" in its record line.
  Frenraku_9i->CheckBox6->SetChecked(true);
  talk2e->CheckBox32->SetChecked(true);
  loop.SetLocalTime({2026, 4, 1, 9, 5, 7, 30});
  Contact(kMember1, u8"交代お願いします");
  EXPECT_EQ(History().back(), Sj(u8"[9:5:7] 交代お願いします"));
  EXPECT_EQ(talk2e->RichEdit3->Lines().Lines().back(), Sj(u8"9:5:7:30,[192.168.1.21],（連絡）交代お願いします"));
  Frenraku_9i->CheckBox6->SetChecked(false);
  // The mark for an empty post turns back into an empty line here, and the record line ends after
  // its heading.
  Contact(kMember1, u8"$改行$");
  EXPECT_EQ(History().back(), "");
  EXPECT_EQ(talk2e->RichEdit3->Lines().Lines().back(), Sj(u8"9:5:7:30,[192.168.1.21],（連絡）"));
}

// The Part's table: both states of "入力班内のみ連絡" against the three kinds
// of first character.
TEST_F(ContactChatReceive, TheTeamMarkerDecidesWhatEachSideShows) {
  struct Case {
    bool inputTeam;
    std::u8string received;
    // No value means that the message is dropped without a trace in the history, which is not the
    // same as an empty line.
    std::optional<std::u8string> shown;
  };
  // The marker itself is never shown. The input team sees where a text is from or for, by a
  // heading; the users see theirs bare, and the team's own "'" messages not at all.
  const Case cases[] = {
      {true, u8"'班内", u8"班内"},
      {true, u8"!班外", u8"【入力者】⇒【利用者】班外"},
      {true, u8"利用者から", u8"【利用者】利用者から"},
      {false, u8"'班内", std::nullopt},
      {false, u8"!班外", u8"班外"},
      {false, u8"利用者から", u8"利用者から"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(reinterpret_cast<const char*>(c.received.c_str()));
    Frenraku_9i->CheckBox9->SetChecked(c.inputTeam);
    Frenraku_9i->RichEdit2->Lines().Clear();
    Contact(kMember1, c.received);
    if (c.shown)
      EXPECT_EQ(History(), std::vector<std::string>{Sj(*c.shown)});
    else
      EXPECT_TRUE(History().empty());
  }
}

TEST_F(ContactChatReceive, ANoticeOfAnotherPcGoesToTheMessageLogOnly) {
  Contact(kMember1, u8"【-注意-】回線が切れました");
  EXPECT_TRUE(LogContains(u8"【-注意-】回線が切れました"));
  EXPECT_TRUE(History().empty());
  // The background of the history still has the colour of ColorDialog2, the one it has at rest.
  EXPECT_EQ(Frenraku_9i->RichEdit2->Color(), Frenraku_9i->ColorDialog2->SelColor) << "no flash";
}

TEST_F(ContactChatReceive, ADatagramThatDoesNotDecipherIsDroppedNotShownEmpty) {
  CipherOn();
  Contact(kMember1, "not base64!");
  EXPECT_TRUE(History().empty());
  // A good datagram under the same key does get through, so the one before was dropped for its
  // content and not because the port was shut.
  Contact(kMember1, talk2e->EncipherText(Sj(u8"暗号の連絡")));
  EXPECT_EQ(History(), SjLines({u8"暗号の連絡"}));
}

// The gates of the contact port: the fixed search list, the size, and in
// all-teams mode a sender that looks like a class broadcast address.
TEST_F(ContactChatReceive, TheGatesDropBeforeAnythingIsShown) {
  // 1023 bytes is the longest datagram taken, and one byte more is dropped whole, not cut.
  Contact(kMember1, std::string(1023, 'a'));
  Contact(kMember1, std::string(1024, 'b'));
  ASSERT_EQ(History().size(), 1u);
  EXPECT_EQ(History()[0], std::string(1023, 'a'));

  talk2e->CheckBox73->SetChecked(true);
  // The simulated LAN has to know the address as a host before it can send from it.
  lan.AddHost("192.168.1.255");
  Contact("192.168.1.255", "from a broadcast address");
  Contact(kMember2, "unicast");
  Fip_list->CheckBox44->SetChecked(true);
  // The same member was let in just before, so only the tick of CheckBox44 can have stopped this
  // one.
  Contact(kMember2, "outside the search list");
  EXPECT_EQ(History().back(), "unicast");
  // The two lines are the 1023 bytes from the start and "unicast"; the three other datagrams left
  // nothing.
  EXPECT_EQ(History().size(), 2u);
  EXPECT_TRUE(dialogs.Records.empty());
}

TEST_F(ContactChatReceive, AProbeIsAnsweredAndMarkedButNeverShown) {
  Fip_list->CheckBox42->SetChecked(true);
  Fip_list->CheckBox31->SetChecked(true);
  Contact(kMember1, "$UPP1$");
  // "$UPP1$" asks and is answered with "$UPP2$". An arriving "$UPP2$" is the answer to a question
  // of our own, and turns the mark in the status table from "▲" to "⑤".
  EXPECT_EQ(ContactsTo(kMember1), std::vector<std::string>{"$UPP2$"});
  EXPECT_TRUE(LogContains(u8"ｏ）⑤連絡用（６７２７）■パンチ■192.168.1.21"));
  EXPECT_EQ(Fip_list->PunchStatus.Cell(0, 4), Sj(u8"▲連絡窓"));
  Contact(kMember1, "$UPP2$");
  EXPECT_TRUE(LogContains(u8"ｏ）⑤連絡用（６７２７）■応答■192.168.1.21"));
  EXPECT_EQ(Fip_list->PunchStatus.Cell(0, 4), Sj(u8"⑤連絡窓"));
  EXPECT_TRUE(History().empty());
}

TEST_F(ContactChatReceive, TheRelayCompanionGetsTheTextAsReceivedUnlessContactsAreExcluded) {
  const RelayTap tap;
  CipherOn();
  F_DLL_main->CheckBox24->SetChecked(true);
  const std::string wire = talk2e->EncipherText("abc");
  Contact(kMember1, wire);
  // The companion gets the enciphered bytes just as they came in, while the history below shows
  // "abc".
  EXPECT_EQ(tap.Wire(), (std::vector<RelayPacket>{{"2", "6727", wire}}));
  F_DLL_main->CheckBox30->SetChecked(true);
  Contact(kMember1, wire);
  EXPECT_EQ(tap.Wire().size(), 1u);
  // The exclusion holds for the companion only: the second message is in the history as well.
  EXPECT_EQ(History(), (std::vector<std::string>{"abc", "abc"}));
}

// === Status requests ===

TEST_F(ContactChatReceive, AStatusRequestOnAPcWithBothNoLogOptionsGivesTwoRepliesAndDisablesBoth) {
  // Settings can tick both; a click would untick the other.
  for (forms::CheckBox* box : {talk2e->CheckBox132, talk2e->CheckBox133}) {
    const auto click = box->OnClick;
    // The handler is taken off just for the tick, so that the second box does not untick the
    // first, and is put back so that the box behaves as usual in the rest of the test.
    box->OnClick = nullptr;
    box->SetChecked(true);
    box->OnClick = click;
  }
  // The name and the internet address are set because the replies quote them: the first gives the
  // name and the LAN address, the second adds the internet address.
  talk2e->Edit30->SetText("PC-X");
  Fip_list->Edit1->SetText("203.0.113.1");
  lan.ClearSent();
  const std::string request = Sj(u8"【遠隔接続⑩】入力班の設定確認通信:PC-B:192.168.1.22");
  Contact(kMember2, request);
  // Member 2 asked, but the replies are looked for at member 1: they go out as contacts to the
  // team and not to the asker alone.
  const std::vector<std::string> sent = ContactsTo(kMember1);
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_NE(text::FindText(sent[0], Sj(u8"【VPN接続⑩】〇:PC-X:192.168.1.10")), std::string::npos);
  EXPECT_NE(text::FindText(sent[1], Sj(u8"【Tarvik接続⑩】●:PC-X:192.168.1.10:203.0.113.1")), std::string::npos);
  EXPECT_FALSE(talk2e->CheckBox132->Enabled());
  EXPECT_FALSE(talk2e->CheckBox133->Enabled());
  EXPECT_EQ(History().back(), request) << "the request itself is shown";
}

TEST_F(ContactChatReceive, AStatusRequestWithoutNoLogOptionsIsOnlyShown) {
  Contact(kMember2, u8"【遠隔接続⑩】入力班の設定確認通信:PC-B:192.168.1.22");
  EXPECT_TRUE(ContactsTo(kMember1).empty());
  EXPECT_TRUE(talk2e->CheckBox132->Enabled());
  EXPECT_EQ(History().size(), 1u);
}

// === Anti-drop digits ===

class ContactChatAntiDrop : public ContactReceiveFixture {
protected:
  void SetUp() override {
    ContactReceiveFixture::SetUp();
    // Ticked last, after the members are set up. A member slot that has received nothing yet
    // expects the digit 1.
    talk2e->CheckBox99->SetChecked(true);
  }
  // Counts the gap notices that give this name. The name is in the windows' own encoding, so it is
  // joined first and the whole line is then converted for the log.
  int GapNotices(const std::string& name) const {
    return LogCount(text::ToUtf8(Sj(u8"【注意】連絡窓で") + name + Sj(u8"からの連絡番号が飛んだ。")));
  }
};

TEST_F(ContactChatAntiDrop, GapsAreReportedOnceAndRepeatsShowOnce) {
  struct Case {
    const char* name;
    std::vector<std::string> datagrams;
    std::vector<std::string> shown;
    // The number of notices, not of missing messages. For 1, 2, 4 the slot expects 3 and gets 4:
    // one notice, and "d" is shown all the same.
    int gaps;
  };
  const Case cases[] = {
      {"digits 1, 2, 4", {"1a", "2b", "4d"}, {"a", "b", "d"}, 1},
      {"four copies of remote mode", {"1a", "1a", "1a", "1a"}, {"a"}, 0},
      {"9 is followed by 0", {"1a", "2b", "3c", "4d", "5e", "6f", "7g", "8h", "9i", "0j", "1k"},
       {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k"}, 0},
      {"a restarted member begins at 1 again", {"1a", "2b", "1c"}, {"a", "b", "c"}, 1},
      {"the same text with another digit is new", {"1a", "2a"}, {"a", "a"}, 0},
  };
  // A member slot's expectations live as long as the program: each case
  // comes from a member slot of its own.
  int slot = 3;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string address = "192.168.1.3" + std::to_string(slot);
    const std::string name = "PC-" + std::to_string(slot);
    EnableMember(slot, address);
    talk2e->Members[static_cast<size_t>(slot - 1)].Name->SetText(name);
    ++slot;
    Frenraku_9i->RichEdit2->Lines().Clear();
    for (const std::string& datagram : c.datagrams) Contact(address, datagram);
    EXPECT_EQ(History(), c.shown);
    EXPECT_EQ(GapNotices(name), c.gaps);
  }
}

TEST_F(ContactChatAntiDrop, TheGapNoticeNamesTheFirstEnabledSlotOfTheSender) {
  // Slot 3 holds the address but is not enabled: the name comes from slot 4.
  talk2e->Members[2].Address->SetText("192.168.1.23");
  talk2e->Members[2].Name->SetText("PC-OFF");
  EnableMember(4, "192.168.1.23");
  talk2e->Members[3].Name->SetText("PC-ON");
  // The slot is new and expects 1, so a 5 as the first message is already a gap. From here on 6 is
  // expected.
  Contact("192.168.1.23", "5x");
  EXPECT_EQ(GapNotices("PC-ON"), 1);
  talk2e->Members[3].Enable->SetChecked(false);
  // No enabled slot has the address any more, but the digits are still followed: 8 comes where 6
  // was due, and the notice uses the words for a PC that is not in the list.
  Contact("192.168.1.23", "8y");
  EXPECT_EQ(GapNotices(Sj(u8"班メンバ一覧に無いパソコン")), 1);
  // The display machine follows the digits silently.
  Fip_list->CheckBox75->SetChecked(true);
  // 3 comes where 9 was due, which would be a third notice. The expectation still moves on to 4
  // and the text is shown.
  Contact("192.168.1.23", "3z");
  EXPECT_EQ(Frenraku_9i->ExpectedContactDigit(3), 4);
  EXPECT_EQ(History(), (std::vector<std::string>{"x", "y", "z"}));
  EXPECT_EQ(LogCount(u8"からの連絡番号が飛んだ。"), 2);
}

// The copies of a message show once from a PC outside the member slots, and
// from one that takes its slot between them (its next message follows on
// from that one, no gap).
TEST_F(ContactChatAntiDrop, CopiesShowOnceFromOutsideTheSlotsAndAcrossTakingASlot) {
  constexpr const char* kNewcomer = "192.168.1.40";
  for (const char* datagram : {"3x", "3x"}) Contact(kOutsider, datagram);
  Contact(kNewcomer, "5y");
  EnableMember(3, kNewcomer);
  // The slot is new but must not expect 1: it goes on from the 5 received before it was taken. So
  // the copy of "5y" is dropped, and 6 is what comes next.
  for (const char* datagram : {"5y", "6z", "6z"}) Contact(kNewcomer, datagram);
  EXPECT_EQ(History(), (std::vector<std::string>{"x", "y", "z"}));
  EXPECT_EQ(LogCount(u8"からの連絡番号が飛んだ。"), 0);
}

TEST_F(ContactChatAntiDrop, AMessageWithoutADigitIsWarnedAndNotShown) {
  Contact(kMember1, u8"数字なし");
  // Two lines: the warning and the text received.
  EXPECT_TRUE(LogContains(u8"【-警告-⑭】192.168.1.21からの連絡は「表示落ち防止」ではない。"));
  EXPECT_TRUE(LogContains(u8"【受信文】数字なし"));
  EXPECT_TRUE(History().empty());
  // A sender in no slot is not checked, but loses its digit all the same.
  Contact(kOutsider, "7free");
  EXPECT_EQ(History(), std::vector<std::string>{"free"});
}

// === The history's ceiling ===

TEST_F(ContactChatReceive, AFloodKeepsTheHistoryUnderItsCeilingByDroppingTheOldestLines) {
  constexpr size_t kCeiling = 655360;
  // About ten million bytes in all, some fifteen times the ceiling.
  for (int k = 0; k < 10000; ++k) Contact(kMember1, std::to_string(k) + std::string(1000, 'x'));
  const text::Strings& history = Frenraku_9i->RichEdit2->Lines();
  // Two bytes are added for each line's end, so the lines count with what they take in the whole
  // text and not by their characters alone.
  EXPECT_LE(history.Bytes() + 2 * static_cast<size_t>(history.Count()), kCeiling);
  // About 651 lines of this length fit below the ceiling. The lower bound shows that old lines go
  // as room is needed, and that the history is not simply emptied.
  EXPECT_GT(history.Count(), 500);
  EXPECT_EQ(History().back(), "9999" + std::string(1000, 'x'));
  EXPECT_NE(History().front(), "0" + std::string(1000, 'x'));
  // Empty lines count too.
  for (int k = 0; k < 400000; ++k) Frenraku_9i->AddHistoryLine("");
  EXPECT_LE(history.Bytes() + 2 * static_cast<size_t>(history.Count()), kCeiling);
  EXPECT_TRUE(dialogs.Records.empty());
}

TEST_F(ContactChatReceive, ColonsControlBytesAndEmptyDatagramsAreEachOneLineWithoutADialog) {
  const std::string colons(50, ':');
  Contact(kMember1, colons);
  // The length is given because the text has a zero byte in it, where a plain literal would end.
  // The last byte opens a double-byte character whose second half never comes.
  Contact(kMember1, std::string("a\0b\x81", 4));
  Contact(kMember1, "");
  EXPECT_EQ(History().front(), colons);
  EXPECT_EQ(History().size(), 3u);
  EXPECT_TRUE(dialogs.Records.empty());
}

// === Plug-in copies ===

class ContactChatPlugins : public ContactReceiveFixture {
protected:
  void SetUp() override {
    ContactReceiveFixture::SetUp();
    // The folder comes before the clicks that open the plug-ins, and the opening is asserted,
    // because a plug-in that is not there would only look like one that got no text.
    talk2e->ProgramFolder = HANASO_TEST_PLUGINS;
    F_DLL_main->Button5Click(nullptr);
    F_DLL_main->Button7Click(nullptr);
    ASSERT_TRUE(F_DLL_main->PluginOpen(Plugin::kTtc));
    ASSERT_TRUE(F_DLL_main->PluginOpen(Plugin::kCol));
    // What the plug-ins got while they were opened does not belong to a test.
    ttc.Reset();
    col.Reset();
  }
  TestPlugin ttc{"dll_ttc"}, col{"dll_col"};
};

TEST_F(ContactChatPlugins, BothBridgesGetTheShownTextInFrameB) {
  // The stamp is on to show that it stays in the window: the copies below are "abc" and "def"
  // without it.
  Frenraku_9i->CheckBox6->SetChecked(true);
  Contact(kMember1, "abc");
  F_DLL_main->CheckBox1->SetChecked(true);
  Contact(kMember1, "def");
  const std::vector<std::string> copies{"2abc", "2192.168.1.21   def"};
  EXPECT_EQ(ttc.TextsOf("dll_ttc_sndmsg"), copies);
  EXPECT_EQ(col.TextsOf("dll_col_sndmsg"), copies);
}

// The team prefix can take a text past the copy's 1023 bytes: it is cut on a
// character boundary, and a long pseudo sender to 15 characters.
TEST_F(ContactChatPlugins, ACopyIsCutToItsBuffersOnWholeCharacters) {
  Frenraku_9i->CheckBox9->SetChecked(true);
  F_DLL_main->CheckBox1->SetChecked(true);
  std::string text;
  // 511 characters of two bytes are 1022 bytes, and the "!" makes 1023, still within what the
  // contact port takes. The heading of 22 bytes in place of the "!" then brings the text to 1044.
  for (int k = 0; k < 511; ++k) text += Sj(u8"あ");
  // Called directly, because no datagram could come from a sender of 19 characters.
  Frenraku_9i->HandleContact("!" + text, "1234567890123456789", false);
  const std::vector<std::string> copies = ttc.TextsOf("dll_ttc_sndmsg");
  ASSERT_EQ(copies.size(), 1u);
  const std::string expected = Sj(u8"【入力者】⇒【利用者】") + text;
  EXPECT_EQ(copies[0], "2123456789012345" + std::string(text::CutBytes(expected, 1023)));
  // One byte for the frame, 15 for the sender, and 1022 for the text: a cut at 1023 would leave
  // half of a two-byte character, so that byte is given up.
  EXPECT_EQ(copies[0].size(), 1u + 15u + 1022u);
}

// === The reception flash ===

TEST_F(ContactChatReceive, TheFlashColoursForTwoSecondsFromTheLastReception) {
  // This box adds the panel boundaries of the main and sub input windows to the flash; the two
  // rich edits flash without it.
  Frenraku_9i->CheckBox13->SetChecked(true);
  const gfx::Color flash = Frenraku_9i->ColorDialog1->SelColor;
  const gfx::Color background = Frenraku_9i->ColorDialog2->SelColor;
  const std::vector<forms::Control*> areas{Frenraku_9i->RichEdit1, Frenraku_9i->RichEdit2};
  const std::vector<forms::Control*> boundaries{talk2e->Panel1,         talk2e->Panel22,        talk2e->Panel23,
                                                Fsub_input_9i->Panel1, Fsub_input_9i->Panel2, Fsub_input_9i->Panel3};
  const auto colours = [](const std::vector<forms::Control*>& controls) {
    std::vector<gfx::Color> out;
    for (const forms::Control* control : controls) out.push_back(control->Color());
    return out;
  };
  Contact(kMember1, "one");
  EXPECT_EQ(colours(areas), std::vector<gfx::Color>(2, flash));
  EXPECT_EQ(colours(boundaries), std::vector<gfx::Color>(6, flash));
  // The second message starts the two seconds anew at 1500 ms, so the colour holds until 3500:
  // still there at 3499, gone one millisecond later.
  loop.Advance(1500);
  Contact(kMember1, "two");
  loop.Advance(1999);
  EXPECT_EQ(colours(areas), std::vector<gfx::Color>(2, flash));
  loop.Advance(1);
  EXPECT_EQ(colours(areas), std::vector<gfx::Color>(2, background));
  EXPECT_EQ(colours(boundaries), std::vector<gfx::Color>(6, gfx::kButtonFace));

  Contact(kMember1, "three");
  // Unticked in the middle of a flash, the boundaries go back at once and do not wait for the
  // timer.
  Frenraku_9i->CheckBox13->SetChecked(false);
  EXPECT_EQ(colours(boundaries), std::vector<gfx::Color>(6, gfx::kButtonFace)) << "unticking resets them";
  // Lets the flash of "three" run out, so that the colour checked at the end comes from "four".
  loop.Advance(2000);
  Contact(kMember1, "four");
  EXPECT_EQ(colours(boundaries), std::vector<gfx::Color>(6, gfx::kButtonFace)) << "only the rich edits flash";
  EXPECT_EQ(colours(areas), std::vector<gfx::Color>(2, flash));
}

// === From the bridge and the relay companion ===

class ContactChatBridge : public ContactReceiveFixture {
protected:
  static constexpr const char* kBridgeIP = "203.0.113.1";
  static constexpr const char* kFar = "203.0.113.7";

  void SetUp() override {
    ContactReceiveFixture::SetUp();
    lan.AddHost(kFar);
    talk2e->CheckBox22->SetChecked(true);
    // The bridge's address is entered before the endpoints are bound again, so that the new
    // binding can take it up; only then is CheckBox40 ticked.
    Fip_list->Edit1->SetText(kBridgeIP);
    talk2e->RebindAllEndpoints();
    Fip_list->CheckBox40->SetChecked(true);
    // Without this tick the bridge tests would be checking a program with no bridge, so they stop
    // here if it does not hold.
    ASSERT_TRUE(Fip_list->CheckBox40->Checked());
    const MemberSlot& far = talk2e->Members[2];
    far.Address->SetText(kFar);
    far.Enable->SetChecked(true);
    far.Bridge->SetChecked(true);
    lan.ClearSent();
  }
  // The datagram goes to the bridge's address and not to the PC's own on the LAN, so it arrives at
  // the bridge's contact server.
  void FromFar(const std::string& text) {
    lan.Inject(kFar, kContactPort, kBridgeIP, kContactPort, text);
    loop.RunPending();
  }
};

TEST_F(ContactChatBridge, TheBridgesContactServerAndTheRelayRowReachTheHistory) {
  FromFar(Sj(u8"ブリッジから"));
  const RelayTap tap;
  // A row from the companion is the port number followed directly by the text in Base64.
  tap.Data("6727" + talk2e->Base64Encode(Sj(u8"中継から")));
  loop.RunPending();
  EXPECT_EQ(History(), SjLines({u8"ブリッジから", u8"中継から"}));
}

TEST_F(ContactChatBridge, InBridgeModeEachSideForwardsToTheOther) {
  ASSERT_TRUE(talk2e->StartupComplete);
  Contact(kMember1, "lan only");
  EXPECT_TRUE(ContactsTo(kFar).empty()) << "outside bridge mode nothing is forwarded";
  // Bridge mode is read from whether this group box is visible; the fixture hides it, so the first
  // message above stayed on the LAN.
  Fip_list->GroupBox21->SetVisible(true);
  Contact(kMember1, "from the lan");
  ASSERT_EQ(ContactsTo(kFar).size(), 1u);
  EXPECT_EQ(ContactsTo(kFar)[0], "from the lan");
  FromFar("from the internet");
  ASSERT_FALSE(ContactsTo(kMember2).empty());
  // The way back: what came in over the internet goes on to a member on the LAN.
  EXPECT_EQ(ContactsTo(kMember2).back(), "from the internet");
  // Forwarding changes nothing in the own window: each message is shown once, whichever side it
  // came from.
  EXPECT_EQ(History(), (std::vector<std::string>{"lan only", "from the lan", "from the internet"}));
}

}  // namespace
}  // namespace hanaso_test
