// The palette's three channels with the program as typist, main corrector
// and synced corrector, the peers played on the simulated LAN.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "correction/kakunin.h"
#include "correction/shusei_moni.h"
#include "preroll/temp_mae_9i.h"
#include "platform/forms/as_user.h"
#include "tests/lan/lan_test_support.h"
#include "tests/support/relay_tap.h"

namespace hanaso_test {
namespace {

// A datagram on the text port is the bare text. On the monitor and sync ports it starts with a
// pane number and a comma, as in "2,abc".
constexpr uint16_t kTextPort = 6730;
constexpr uint16_t kMonitorPort = 6732;
constexpr uint16_t kSyncPort = 6717;

// Base for the three ports with two enabled members. Deliver plays an incoming datagram; SentTo
// shows what went out to the peers and Relayed what went to the relay.
class PaletteChannels : public LanFixture {
protected:
  // The tap is created once the base set-up is done, and the list of sent datagrams is cleared
  // last so that tests start from nothing.
  void SetUp() override {
    LanFixture::SetUp();
    EnableMember(1, kMember1);
    EnableMember(2, kMember2);
    Tap.emplace();
    lan.ClearSent();
  }

  // Panes are numbered from 1, as in the datagrams. The number must be 1 to 6, since it indexes
  // the array unchecked.
  static forms::RichEdit* Pane(int k) {
    forms::RichEdit* const panes[6] = {Fkakunin->RichEdit1, Fkakunin->RichEdit2, Fkakunin->RichEdit3,
                                       Fkakunin->RichEdit4, Fkakunin->RichEdit5, Fkakunin->RichEdit6};
    return panes[k - 1];
  }
  static std::array<std::string, 6> Panes() {
    std::array<std::string, 6> texts;
    for (int k = 1; k <= 6; ++k) texts[static_cast<size_t>(k - 1)] = Pane(k)->Text();
    return texts;
  }
  // Fills from pane 1 on and leaves panes beyond the list as they are; more than six texts would
  // run past the array. Setting a pane also sends monitor datagrams, so tests that count those
  // clear the list afterwards.
  static void FillPanes(const std::vector<std::string>& texts) {
    for (size_t k = 0; k < texts.size(); ++k) Pane(static_cast<int>(k) + 1)->SetText(texts[k]);
  }
  std::vector<std::string> MonitorLines() const { return Fshusei_moni->RichEdit1->Lines().Lines(); }

  void CipherOn(const char* key = "key") {
    talk2e->Edit1->SetText(key);
    talk2e->CheckBox42->SetChecked(true);
  }

  // Empty until SetUp has run; Relayed reads it without a check.
  std::optional<RelayTap> Tap;
  std::vector<std::string> Relayed() const { return Tap->Joined(); }
};

// === Palette texts ===

TEST_F(PaletteChannels, AReceivedTextFillsTheFirstEmptyPaneAndGoesOutOnTheMonitorPort) {
  Fkakunin->Show();
  FillPanes({"a", "", "c"});
  // Drops the datagrams that filling the panes has just caused.
  lan.ClearSent();
  Deliver(kMember1, kTextPort, Sj(u8"確認文"));
  EXPECT_EQ(Panes(), (std::array<std::string, 6>{"a", Sj(u8"確認文"), "c", "", "", ""}));
  // The number in front is the pane that took the text, here 2, the first empty one. The sync port
  // stays silent because CheckBox30 is not ticked.
  const std::vector<std::string> monitor{"2," + Sj(u8"確認文")};
  EXPECT_EQ(SentTo(kMember1, kMonitorPort), monitor);
  EXPECT_EQ(SentTo(kMember2, kMonitorPort), monitor);
  EXPECT_TRUE(SentTo(kSyncPort).empty());
}

TEST_F(PaletteChannels, AHiddenPaletteStoresNothingButTheRelayStillGetsItsCopy) {
  F_DLL_main->CheckBox24->SetChecked(true);
  Deliver(kMember1, kTextPort, "abc");
  EXPECT_EQ(Panes(), (std::array<std::string, 6>{}));
  // The copy carries the port number in front of the data, so the relay's far end can tell the
  // channels apart.
  EXPECT_EQ(Relayed(), std::vector<std::string>{"2,6730,abc"});
}

TEST_F(PaletteChannels, BlankLinesAndTextsThatFailToDecipherNeverReachAPaneOrTheCaptions) {
  Fkakunin->Show();
  CipherOn();
  // "$改行$" is the text sent for a blank line. It deciphers correctly and is still dropped, while
  // the next datagram fails to decipher at all.
  Deliver(kMember1, kTextPort, talk2e->EncipherText(Sj(u8"$改行$")));
  Deliver(kMember1, kTextPort, "not base64!");
  EXPECT_EQ(Panes(), (std::array<std::string, 6>{}));
  // Committing it straight would have shown a blank caption line.
  Set(talk2e->CheckBox122);
  Deliver(kMember1, kTextPort, "not base64!");
  EXPECT_TRUE(NewLines().empty());
}

TEST_F(PaletteChannels, TheLastPaneTakesTextsUpTo253BytesAndPostsTheOneThatDoesNotFit) {
  Fkakunin->Show();
  // With all panes filled, a new text is appended to the last one. あい has 4 bytes and 250 + 4 =
  // 254 is too long, so it goes to the log whole; "abc" makes exactly 253 and fits.
  FillPanes({"1", "2", "3", "4", "5", std::string(250, 'x')});
  Deliver(kMember1, kTextPort, Sj(u8"あい"));
  EXPECT_EQ(Pane(6)->Text(), std::string(250, 'x'));
  EXPECT_TRUE(LogContains(u8"あい"));
  Deliver(kMember1, kTextPort, "abc");
  EXPECT_EQ(Pane(6)->Text(), std::string(250, 'x') + "abc");
  EXPECT_EQ(Pane(5)->Text(), "5");
}

TEST_F(PaletteChannels, TextsOfTheOwnRecognisersGoOnToEveryMembersPalette) {
  F_DLL_main->CheckBox5->SetChecked(true);
  talk2e->CheckBox22->SetChecked(true);
  Deliver("127.0.0.1", kTextPort, "own");
  Deliver(kOutsider, kTextPort, "other");
  EXPECT_EQ(Pane(1)->Text(), "own");
  EXPECT_EQ(Pane(2)->Text(), "other");
  EXPECT_EQ(SentTo(kMember1, kTextPort), std::vector<std::string>{"own"});
  EXPECT_EQ(SentTo(kMember2, kTextPort), std::vector<std::string>{"own"});
}

TEST_F(PaletteChannels, ATypistsCommitGoesToTheMembersPalettesInsteadOfTheirDisplays) {
  talk2e->CheckBox22->SetChecked(true);
  talk2e->CheckBox21->SetChecked(true);
  Type(u8"打った文");
  Enter();
  EXPECT_EQ(SentTo(kMember1, kTextPort), std::vector<std::string>{Sj(u8"打った文")});
  // The commit must go to one place only: on the members' palette port, and not also as a display
  // line.
  EXPECT_TRUE(DisplayLinesSent().empty());
  // A typist's own panes stay off the monitor channel.
  Pane(1)->SetText("x");
  EXPECT_TRUE(SentTo(kMonitorPort).empty());
}

// === Routing ===

TEST_F(PaletteChannels, RoutedTextsLeaveThePanesAlone) {
  Fkakunin->CheckBox2->SetChecked(true);
  Ftemp_mae_9i->CheckBox59->SetChecked(true);
  talk2e->CheckBox120->SetChecked(true);
  Deliver(kMember1, kTextPort, "abc");
  // The prefix makes every text differ from the uncorrected one.
  EXPECT_EQ(Ftemp_mae_9i->Memo7->Lines().Lines(), (std::vector<std::string>{"`2J/abc"}));
  // With CheckBox58 ticked, the uncorrected text follows as a line of its own under the code `5,
  // so "d" adds two lines.
  Ftemp_mae_9i->CheckBox58->SetChecked(true);
  Deliver(kMember1, kTextPort, "d");
  EXPECT_EQ(Ftemp_mae_9i->Memo7->Lines().Lines(), (std::vector<std::string>{"`2J/abc", "`2J/d", "`5d"}));
  EXPECT_EQ(Panes(), (std::array<std::string, 6>{}));
}

TEST_F(PaletteChannels, InsertAtTheCaretOrShowDirectlyKeepsTheTypistsInput) {
  Type(u8"入力中");
  // The caret counts bytes, so 2 is behind 入. The two inserted letters move it to 4, behind them,
  // and the typist can go on from there.
  talk2e->RichEdit1->SetSelStart(2);
  talk2e->CheckBox123->SetChecked(true);
  Deliver(kMember1, kTextPort, "ab");
  EXPECT_EQ(Input(), Sj(u8"入ab力中"));
  EXPECT_EQ(talk2e->RichEdit1->SelStart(), 4);
  // The caret route is switched off before the direct one is tried, so the last check can show
  // that the input line stayed as it was.
  Set(talk2e->CheckBox123, false);
  Set(talk2e->CheckBox122);
  talk2e->CheckBox22->SetChecked(true);
  Deliver(kMember1, kTextPort, Sj(u8"直接"));
  EXPECT_EQ(NewLines(), std::vector<std::string>{Sj(u8"直接")});
  EXPECT_FALSE(SentTo(kMember1, 6711).empty());
  EXPECT_EQ(Input(), Sj(u8"入ab力中"));
}

TEST_F(PaletteChannels, LiveTalkRouteCutsSentencesIntoRollOneOrQueuesTheText) {
  talk2e->CheckBox125->SetChecked(true);
  F_DLL_main->CheckBox16->SetChecked(true);
  // Roll 1's confirmation, which the route switches on, would take the hand-over memo's lines at once.
  Ftemp_mae_9i->CheckBox30->SetChecked(false);
  Deliver(kMember1, kTextPort, "one");
  EXPECT_EQ(Ftemp_mae_9i->Memo4->Lines().Lines(), std::vector<std::string>{"one"});
  F_DLL_main->CheckBox19->SetChecked(true);
  // Emptied so that the comparison below sees only the pieces of the next text.
  Ftemp_mae_9i->Memo4->Lines().Clear();
  // The text is cut behind each 。 into three pieces, and the remainder without 。 counts as one.
  // Two pauses are enough for three pieces, since the first needs no wait.
  Deliver(kMember1, kTextPort, Sj(u8"一つ。二つ。三"));
  // Sentence by sentence, 30 ms apart.
  loop.Advance(2 * TF_DLL_main::kSplitPauseMs);
  EXPECT_EQ(Ftemp_mae_9i->Memo4->Lines().Lines(), SjLines({u8"一つ。", u8"二つ。", u8"三"}));
}

// === Monitor and sync ===

TEST_F(PaletteChannels, AMonitorDatagramSetsOnlyItsLineOfTheCorrectionMonitor) {
  // The monitor window is not open yet, so this datagram must be dropped; Button35 opens it
  // afterwards.
  Deliver(kMember1, kMonitorPort, "1,hidden");
  EXPECT_EQ(MonitorLines()[0], Sj(u8"1訂正係りが修正している様子がモニターできます。"));
  talk2e->Button35->Click();
  Deliver(kMember1, kMonitorPort, Sj(u8"3,●消去●"));
  Deliver(kMember1, kMonitorPort, "12,abc,d");
  EXPECT_EQ(MonitorLines(), (std::vector<std::string>{"abc,d", "2", Sj(u8"●消去●"), "4", "5", "6"}));
}

TEST_F(PaletteChannels, ASyncedCorrectorTakesTextsOnlyFromTheMainCorrectorsSync) {
  Fkakunin->Show();
  talk2e->CheckBox30->SetChecked(true);
  // With CheckBox30 ticked alone, a text on the text port is ignored; otherwise the pane would be
  // filled both by it and by the sync.
  Deliver(kMember1, kTextPort, "typed");
  EXPECT_EQ(Pane(1)->Text(), "");
  Deliver(kMember1, kSyncPort, "1,typed");
  Deliver(kMember1, kSyncPort, "12,abc");
  // Gives the empty text in "2," something to clear. This change itself sends datagrams, so the
  // list is cleared before the sync arrives.
  Pane(2)->SetText("old");
  lan.ClearSent();
  Deliver(kMember1, kSyncPort, "2,");
  EXPECT_EQ(Panes(), (std::array<std::string, 6>{"abc", "", "", "", "", ""}));
  // A synced change goes on to the monitors but never back on the sync channel.
  EXPECT_EQ(SentTo(kMember1, kMonitorPort), std::vector<std::string>{"2,"});
  // Sending it back would let two synced palettes pass the same change to and fro.
  EXPECT_TRUE(SentTo(kMember1, kSyncPort).empty());
}

TEST_F(PaletteChannels, ASyncedPaneDropsWhatAUserIsComposingThere) {
  Fkakunin->Show();
  talk2e->CheckBox30->SetChecked(true);
  Pane(2)->SetText("old");
  int compositionEnds = 0;
  // Counts the events, to show that dropping the composition raises exactly one and that a later
  // sync without composing raises none.
  Pane(2)->OnCompositionEnd = [&compositionEnds](forms::Component*) { ++compositionEnds; };
  forms::AsUser user(*Pane(2));
  user.UpdateComposition(Sj(u8"かん"), 4);
  Deliver(kMember1, kSyncPort, "2,abc");
  EXPECT_FALSE(Pane(2)->Composing());
  EXPECT_EQ(compositionEnds, 1);
  EXPECT_TRUE(Pane(2)->Visible());
  EXPECT_EQ(Pane(2)->Text(), "abc");
  // A pane nobody composes in takes its sync without a composition event.
  Deliver(kMember1, kSyncPort, "2,def");
  EXPECT_EQ(compositionEnds, 1);
  EXPECT_EQ(Pane(2)->Text(), "def");
}

TEST_F(PaletteChannels, TheMainCorrectorsPaneChangeReachesTheSyncedPalettes) {
  Fkakunin->Show();
  talk2e->CheckBox30->SetChecked(true);
  // CheckBox31 together with CheckBox30 makes this PC the main corrector: it takes texts from the
  // text port again and sends its pane changes on the sync port.
  talk2e->CheckBox31->SetChecked(true);
  Deliver(kMember1, kTextPort, "typed");
  EXPECT_EQ(Pane(1)->Text(), "typed");
  EXPECT_EQ(SentTo(kMember2, kSyncPort), std::vector<std::string>{"1,typed"});
  // Lines typed apart travel joined.
  Pane(3)->SetText("A\r\nB");
  // The line break is removed before sending, because the monitor keeps one line for a pane and a
  // break would push the others down.
  EXPECT_EQ(SentTo(kMember2, kSyncPort).back(), "3,AB");
  EXPECT_EQ(SentTo(kMember2, kMonitorPort).back(), "3,AB");
}

TEST_F(PaletteChannels, KeyReleasesMarkEmptiedPanesAndSyncWhileUnconfirmedIsOn) {
  struct Case {
    uint16_t key;
    const char8_t* sent;
  };
  // The pane is empty in all three cases. Backspace (8) and Esc (27) send different marks, so
  // watchers can see how it was emptied; another key such as A (65) sends just the empty text.
  for (const Case& c : {Case{8, u8"1,●消去●"}, Case{27, u8"1,○消去○"}, Case{65, u8"1,"}}) {
    lan.ClearSent();
    forms::AsUser(*Pane(1)).KeyUp(c.key);
    EXPECT_EQ(SentTo(kMember1, kMonitorPort), std::vector<std::string>{Sj(c.sent)}) << c.key;
  }
  talk2e->CheckBox30->SetChecked(true);
  // Looked up by name, as a component of the main window; it starts out ticked. The off state is
  // tried first, then the on state, each with a cleared list.
  auto* unconfirmed = dynamic_cast<forms::CheckBox*>(talk2e->FindComponent("CheckBox38"));
  EXPECT_TRUE(unconfirmed->Checked());
  for (bool on : {false, true}) {
    unconfirmed->SetChecked(on);
    lan.ClearSent();
    forms::AsUser(*Pane(4)).KeyUp(65);
    EXPECT_EQ(SentTo(kMember1, kSyncPort).size(), on ? 1u : 0u);
  }
}

TEST_F(PaletteChannels, MonitorAndSyncDatagramsTravelEnciphered) {
  CipherOn();
  talk2e->CheckBox30->SetChecked(true);
  Pane(1)->SetText("abc");
  // The pane number is enciphered along with the text. Comparing with a second EncipherText call
  // works because the same text and key give the same result.
  EXPECT_EQ(SentTo(kMember1, kMonitorPort), std::vector<std::string>{talk2e->EncipherText("1,abc")});
  EXPECT_EQ(SentTo(kMember1, kSyncPort), std::vector<std::string>{talk2e->EncipherText("1,abc")});
  EXPECT_EQ(Relayed(), (std::vector<std::string>{"2,6732," + talk2e->EncipherText("1,abc"),
                                               "2,6717," + talk2e->EncipherText("1,abc")}));
  Deliver(kMember1, kSyncPort, talk2e->EncipherText("2,xyz"));
  EXPECT_EQ(Pane(2)->Text(), "xyz");
}

// === Bad input and probes ===

TEST_F(PaletteChannels, BadDatagramsChangeNoPaneOnAnyPort) {
  // The foreign key is set only to make this one datagram; CipherOn later replaces it with "key".
  talk2e->Edit1->SetText("other key");
  const std::string otherKeyCipher = talk2e->EncipherText("2,abc");
  Fkakunin->Show();
  talk2e->Button35->Click();
  talk2e->CheckBox30->SetChecked(true);
  talk2e->CheckBox31->SetChecked(true);
  // No pane is empty and the last one is at its limit of 253 bytes, so even rows that are valid
  // plain texts on the text port, such as "5", find no room.
  FillPanes({"1", "2", "3", "4", "5", std::string(253, 'x')});
  const std::vector<std::string> before = MonitorLines();
  const std::array<std::string, 6> panes = Panes();
  // For the monitor and sync ports these lack a comma, have a pane number that is no digit or lies
  // outside 1 to 6, are empty, are too long or hold broken bytes. The length 5 keeps the zero byte
  // inside the string.
  const std::vector<std::string> bad = {"5", "x,abc", "7,abc", "0,abc", "", std::string(1024, '1'),
                                        std::string("\x82", 1), std::string("\xff\x00\x81\x01,", 5)};
  for (bool cipher : {false, true}) {
    if (cipher) CipherOn();
    for (const std::string& plain : bad) {
      const std::string data = cipher ? talk2e->EncipherText(plain) : plain;
      for (uint16_t port : {kTextPort, kMonitorPort, kSyncPort}) Deliver(kMember1, port, data);
    }
  }
  for (uint16_t port : {kMonitorPort, kSyncPort}) Deliver(kMember1, port, otherKeyCipher);
  EXPECT_EQ(Panes(), panes);
  EXPECT_EQ(MonitorLines(), before);
  // 1023 bytes are taken, 1024 are not.
  talk2e->CheckBox42->SetChecked(false);
  // Number and comma take 2 bytes, so 1021 letters make 1023. The 253-byte limit for appended
  // texts does not apply to a synced pane.
  Deliver(kMember1, kSyncPort, "3," + std::string(1021, 'y'));
  EXPECT_EQ(Pane(3)->Text(), std::string(1021, 'y'));
  Deliver(kMember1, kSyncPort, "4," + std::string(1022, 'y'));
  EXPECT_EQ(Pane(4)->Text(), "4");
}

TEST_F(PaletteChannels, ProbesAreAnsweredFromEachPortEvenWithThePaletteHidden) {
  // The palette is not shown here and the asker is no member, yet the answer must come, and from
  // the port that was asked.
  for (uint16_t port : {kTextPort, kMonitorPort, kSyncPort}) {
    lan.ClearSent();
    Deliver(kOutsider, port, "$UPP1$");
    ASSERT_EQ(SentTo(kOutsider, port), std::vector<std::string>{"$UPP2$"}) << port;
    EXPECT_EQ(lan.Sent().back().FromPort, port);
  }
}

// === The least of the external tools window ===

TEST_F(PaletteChannels, InsertingAtTheCaretKeepsTheInputAndReportsWhatWouldPass1024Bytes) {
  talk2e->RichEdit1->SetText(std::string(1000, 'a'));
  talk2e->RichEdit1->SetSelStart(1000);
  // 1000 + 25 would pass the limit of 1024 by one byte. So 24 letters go in, and the one left over
  // is named in the log instead of vanishing silently.
  F_DLL_main->InsertTextAtInputCaret(std::string(25, 'b'));
  EXPECT_EQ(Input(), std::string(1000, 'a') + std::string(24, 'b'));
  EXPECT_TRUE(LogContains(u8"挿入しなかった：b"));
}

}  // namespace
}  // namespace hanaso_test
