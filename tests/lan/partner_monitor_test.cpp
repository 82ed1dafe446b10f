// The partner monitor channel: the partner's live input on the monitor line,
// settings blocks from the partner, the routes of SendToPartner and the two
// switches of page "補W2" and the input page.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "main_window/notice_rate.h"
#include "main_window/text_file.h"
#include "preroll/temp_mae_9i.h"
#include "tests/lan/lan_ports.h"
#include "tests/lan/lan_test_support.h"
#include "tests/support/bridge_on.h"
#include "tests/support/relay_tap.h"
#include "tests/support/partner_practice.h"

namespace hanaso_test {
namespace {


// Feeds datagrams to the partner's monitor port and checks what the program shows, applies, logs
// and sends in return. The fixture enables two members and makes the first one the partner;
// FromPartner and Deliver bring text in, and the tests read RichEdit27, the settings boxes, the
// log and the record. A settings block is a $set$999 header, lines of the form
// $set$key:value:remark and a closing $end$. Its lines gather in Memo1 and take effect only at
// $end$, so their order and their sender both matter. Delays pass only through loop.Advance.
class PartnerStreamsMonitor : public LanFixture {
protected:
  void SetUp() override {
    LanFixture::SetUp();
    EnableMember(1, kMember1);
    EnableMember(2, kMember2);
    // Slots count from 1, so slot 1 is Members[0], and 0 stands for no partner. Slot and address
    // belong together: a test that changes the partner has to set both.
    talk2e->PartnerSlot = 1;
    talk2e->PartnerAddress = kMember1;
    talk2e->PartnerLinkFlag = true;
    // The outsider can send on the LAN but gets no member slot, so its datagrams come from an
    // address in no list.
    lan.AddHost(kOutsider);
  }

  void FromPartner(const std::string& text) { Deliver(kMember1, kPartnerMonitorPort, text); }
  // Texts are held and sent in the encoding that Sj produces, so expected values must pass through
  // Sj as well.
  void FromPartner(const std::u8string& text) { FromPartner(Sj(text)); }
  std::string MonitorLine() const { return talk2e->RichEdit27->Text(); }

  // A block that sets the manual line count (key 004) to the given value.
  void SendLineCountBlock(const std::string& from, const std::string& value) {
    // The header has to come first: lines that are closed without it apply nothing.
    Deliver(from, kPartnerMonitorPort, Sj(u8"$set$999:＜番号付き表示設定ファイル２＞"));
    Deliver(from, kPartnerMonitorPort, "$set$004:" + value + ":x");
    Deliver(from, kPartnerMonitorPort, "$end$");
  }
};

TEST_F(PartnerStreamsMonitor, LiveInputShowsAndNullEmptiesTheLine) {
  FromPartner(u8"こんにちは");
  EXPECT_EQ(MonitorLine(), Sj(u8"こんにちは"));
  FromPartner("$null$");
  EXPECT_EQ(MonitorLine(), "");
  // Only the exact word is a settings line; the same word in capitals is input.
  FromPartner("$SET$x");
  EXPECT_EQ(MonitorLine(), "$SET$x");
}

TEST_F(PartnerStreamsMonitor, ClearShowsTheMarkForTheDelayAndANewLineStaysShown) {
  FromPartner("$clear$");
  EXPECT_EQ(MonitorLine(), Sj(u8"・"));
  // 499 ms leave the mark standing and one more removes it, which pins the default delay to 500 ms
  // exactly.
  loop.Advance(499);
  EXPECT_EQ(MonitorLine(), Sj(u8"・"));
  loop.Advance(1);
  EXPECT_EQ(MonitorLine(), "");

  FromPartner("$clear$");
  loop.Advance(200);
  // The new text comes 200 ms into the delay. The 1000 ms that follow go well past the 500, so a
  // clear left pending would empty the line and fail the test.
  FromPartner("abc");
  loop.Advance(1000);
  EXPECT_EQ(MonitorLine(), "abc");
}

TEST_F(PartnerStreamsMonitor, AClearDelayThatIsNoNumberActsAsFiveHundred) {
  // Edit66 gives the mark that a clear shows and Edit68 the delay in milliseconds.
  talk2e->Edit66->SetText("--");
  talk2e->Edit68->SetText("abc");
  talk2e->RichEdit27->SetText("x");
  loop.Advance(1000);
  FromPartner("$clear$");
  EXPECT_EQ(MonitorLine(), "--");
  loop.Advance(499);
  EXPECT_EQ(MonitorLine(), "--");
  loop.Advance(1);
  EXPECT_EQ(MonitorLine(), "");
}

TEST_F(PartnerStreamsMonitor, TextsOf1024BytesOrMoreAreDropped) {
  const std::string longest(1023, 'a');
  FromPartner(longest);
  EXPECT_EQ(MonitorLine(), longest);
  // One byte over the longest text taken. The line of 'a' must stay whole, so a text that is too
  // long is neither cut to fit nor allowed to empty the line.
  FromPartner(std::string(1024, 'b'));
  EXPECT_EQ(MonitorLine(), longest);
}

TEST_F(PartnerStreamsMonitor, LineBreaksAsMarksCaretAtTheEndAndTheCopyForThePartnerProgram) {
  talk2e->CheckBox57->SetChecked(true);
  talk2e->CheckBox55->SetChecked(true);
  hanaso_test::MarkPartnerLanRecording();
  FromPartner("ab\r\ncd");
  // The two characters of the line break become one mark, not two.
  EXPECT_EQ(MonitorLine(), Sj(u8"ab■cd"));
  // The caret position is counted in bytes of the stored text, not in characters, so the mark
  // counts with its full encoded length.
  EXPECT_EQ(talk2e->RichEdit27->SelStart(), static_cast<int>(MonitorLine().size()));
  // The copy is the number 11 followed by the text as shown, with the mark already in place of the
  // line break.
  EXPECT_EQ(PartnerPokes, std::vector<std::string>{"11" + Sj(u8"ab■cd")});
}

TEST_F(PartnerStreamsMonitor, EncipheredTextIsDecipheredFirst) {
  talk2e->Edit1->SetText("other");
  // EncipherText works with the phrase that Edit1 holds at the time of the call, so this text must
  // be made before Edit1 changes to the receiving key.
  const std::string otherKey = talk2e->EncipherText(Sj(u8"別の鍵で暗号化した入力中の文です"));
  talk2e->Edit1->SetText("key");
  talk2e->CheckBox42->SetChecked(true);
  FromPartner(talk2e->EncipherText(Sj(u8"暗号の文")));
  EXPECT_EQ(MonitorLine(), Sj(u8"暗号の文"));
  // Text that does not decipher, or deciphers to bytes that are no text, is
  // dropped; the partner's line stays.
  for (const std::string& datagram : {std::string("plain"), otherKey}) {
    FromPartner(datagram);
    EXPECT_EQ(MonitorLine(), Sj(u8"暗号の文"));
  }
}

TEST_F(PartnerStreamsMonitor, ABlockFromThePartnerIsCollectedAndAppliedAtItsEnd) {
  // A start value other than 9 shows that the 9 read later came from the block.
  talk2e->Edit8->SetText("6");
  Deliver(kMember1, kPartnerMonitorPort, Sj(u8"$set$999:＜番号付き表示設定ファイル２＞"));
  Deliver(kMember1, kPartnerMonitorPort, "$set$004:9:x");
  // The header and the one setting are both held, hence 2, while Edit8 keeps its 6 until $end$
  // arrives.
  EXPECT_EQ(talk2e->Memo1->Lines().Count(), 2);
  EXPECT_EQ(talk2e->Edit8->Text(), "6");
  Deliver(kMember1, kPartnerMonitorPort, "$end$");
  EXPECT_EQ(talk2e->Edit8->Text(), "9");
  EXPECT_EQ(talk2e->Memo1->Lines().Count(), 0);
  EXPECT_TRUE(LogContains(u8"表示設定受信：$end$"));
  // The record in RichEdit3 gets the settings line too, not only the log.
  EXPECT_NE(talk2e->RichEdit3->Lines().Text().find(Sj(u8":表示設定受信：$set$004:9:x")), std::string::npos);
  // Settings lines never reach the monitor line.
  EXPECT_EQ(MonitorLine().find("$set$"), std::string::npos);
}

// The partner's block runs the handlers as a start-up pass would: no question
// pops up on this PC, whose operator may be away, and the flag is given back.
TEST_F(PartnerStreamsMonitor, ABlockAsksNothingGivesTheStartFlagBackAndSaysWhatItApplied) {
  Ftemp_mae_9i->RichEdit1->SetText(Sj(u8"読み原稿"));
  // Both states are tried because the block must give back the value it found; a block that simply
  // set the flag to true would pass the first round only.
  for (const bool startupComplete : {true, false}) {
    SCOPED_TRACE(startupComplete);
    talk2e->StartupComplete = startupComplete;
    const size_t dialogsBefore = dialogs.Records.size();
    Deliver(kMember1, kPartnerMonitorPort, Sj(u8"$set$999:＜番号付き表示設定ファイル２＞"));
    // The value changes with the round, true and then false, so the second block switches the mode
    // again instead of repeating a state that already holds.
    Deliver(kMember1, kPartnerMonitorPort, "$set$00954:" + std::string(startupComplete ? "true" : "false") + ":c");
    Deliver(kMember1, kPartnerMonitorPort, "$set$004:9:x");
    Deliver(kMember1, kPartnerMonitorPort, "$end$");
    EXPECT_EQ(dialogs.Records.size(), dialogsBefore);
    EXPECT_EQ(talk2e->StartupComplete, startupComplete);
    EXPECT_EQ(talk2e->Edit8->Text(), "9");
    EXPECT_EQ(Ftemp_mae_9i->RichEdit1->Text(), Sj(u8"読み原稿"));
  }
  // One sender's repeat of a notice within a second is written as the second ends.
  loop.Advance(NoticeRate::kPeriod);
  // The notice counts 2 lines, keys 00954 and 004; the header is not a setting. It is expected
  // twice, once for each round.
  EXPECT_EQ(LogCount(u8"パートナーから受信した設定2行を反映しました。"), 2);
}

// A mode of the template pre-roll switched on from afar keeps what the
// operator has in its roll or its history, and the start-up word list is not
// read over it.
TEST_F(PartnerStreamsMonitor, ABlockThatSwitchesAModeKeepsWhatTheOperatorHas) {
  // The file gives a start-up read something to load. Without it, unchanged memos would not show
  // that the read was left out.
  WriteFile("Julius「単語・読み」リスト.txt", Sj(u8"起動時の単語,たんご"));
  struct Case {
    const char* key;
    std::function<forms::CustomMemo&()> held;
    // A pointer to member, so the table can name a box of the form and the check can look it up on
    // Ftemp_mae_9i later.
    forms::CheckBox* TFtemp_mae_9i::*mode;
  };
  const auto roll1 = []() -> forms::CustomMemo& { return *Ftemp_mae_9i->RichEdit1; };
  const auto roll3 = []() -> forms::CustomMemo& { return *Ftemp_mae_9i->RichEdit3; };
  const auto history = []() -> forms::CustomMemo& { return *Ftemp_mae_9i->Memo1; };
  // Each row pairs a settings key with the memo its mode works on and the box it ticks. Two keys
  // share RichEdit1, two share RichEdit3, and one uses the history in Memo1.
  const Case cases[] = {
      {"00939", roll1, &TFtemp_mae_9i::CheckBox30},   {"00954", roll1, &TFtemp_mae_9i::CheckBox40},
      {"00936", roll3, &TFtemp_mae_9i::CheckBox25},   {"00971", roll3, &TFtemp_mae_9i::CheckBox48},
      {"00955", history, &TFtemp_mae_9i::CheckBox41},
  };
  for (const bool startupComplete : {true, false}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.key) + (startupComplete ? " after start-up" : " start flag down"));
      // All five modes go off first, so each case is a real change from off to on and no mode of
      // the case before is still active.
      for (forms::CheckBox* box : {Ftemp_mae_9i->CheckBox30, Ftemp_mae_9i->CheckBox40, Ftemp_mae_9i->CheckBox41,
                                   Ftemp_mae_9i->CheckBox25, Ftemp_mae_9i->CheckBox48})
        box->SetChecked(false);
      talk2e->StartupComplete = startupComplete;
      forms::CustomMemo& held = c.held();
      // The same two lines serve all three memos. They have the shape of the history: a heading,
      // then a row of four comma-separated fields whose last two are empty.
      const std::vector<std::string> operatorLines{Sj(u8"---ロール1原稿, 表示文, 生の認識文, 訂正ルール履歴---"),
                                                   Sj(u8"オペレーターの行,表示した行,,")};
      held.Lines().Assign(operatorLines);
      const size_t dialogsBefore = dialogs.Records.size();
      FromPartner(u8"$set$999:＜番号付き表示設定ファイル２＞");
      FromPartner("$set$" + std::string(c.key) + ":true:c");
      FromPartner("$end$");
      // A file read may still be under way when $end$ returns. Comparing before it has finished
      // could miss lines that are overwritten a moment later.
      ASSERT_TRUE(loop.RunUntil([&held] { return !PickedFileInFlight(held); }));
      EXPECT_TRUE((Ftemp_mae_9i->*c.mode)->Checked());
      EXPECT_EQ(held.Lines().Lines(), operatorLines);
      EXPECT_EQ(dialogs.Records.size(), dialogsBefore);
    }
  }
}

// Whoever listens to the log or the record must not learn the pass phrase,
// and a partner cannot set it.
TEST_F(PartnerStreamsMonitor, ThePassPhraseOfABlockIsNeitherLoggedNorApplied) {
  const std::string phrase = "secret-phrase";
  talk2e->Edit1->SetText("own-phrase");
  Deliver(kMember1, kPartnerMonitorPort, Sj(u8"$set$999:＜番号付き表示設定ファイル２＞"));
  Deliver(kMember1, kPartnerMonitorPort, "$set$00807:" + phrase + ":c");
  Deliver(kMember1, kPartnerMonitorPort, "$end$");
  EXPECT_EQ(talk2e->Edit1->Text(), "own-phrase");
  // The log and the record are written separately, so the phrase has to be absent from both.
  EXPECT_EQ(LogUtf8().find(phrase), std::string::npos);
  EXPECT_EQ(talk2e->RichEdit3->Lines().Text().find(phrase), std::string::npos);
  // The key is still logged, with a remark in place of the value, so the log shows that such a
  // line came.
  EXPECT_TRUE(LogContains(u8"表示設定受信：$set$00807:（パスワードは記録しない）"));
}

TEST_F(PartnerStreamsMonitor, BlocksFromOthersThanThePartnerChangeNothing) {
  // Turns on the log lines about irregular traffic, from which the sender's address is read below.
  Fip_list->CheckBox47->SetChecked(true);
  const std::string before = talk2e->Edit8->Text();
  for (const char* sender : {kMember2, kOutsider}) {
    // Notes where the log ends, so the address is looked for only among the lines that this
    // sender's block adds.
    const int logLines = LogLineCount();
    SendLineCountBlock(sender, "9");
    EXPECT_EQ(talk2e->Edit8->Text(), before) << sender;
    EXPECT_EQ(talk2e->Memo1->Lines().Count(), 0) << sender;
    EXPECT_EQ(LogLinesFrom(logLines).back(), Sj(u8"発信者アドレス:") + sender);
  }
  // Without a partner nobody's block is taken.
  talk2e->PartnerSlot = 0;
  // The partner's address and link flag still name member 1 here; slot 0 alone is enough to have
  // the block refused.
  SendLineCountBlock(kMember1, "9");
  EXPECT_EQ(talk2e->Edit8->Text(), before);
}

TEST_F(PartnerStreamsMonitor, TheRelayCompanionsBlockIsTakenOnlyWhileItIsOpen) {
  const std::string before = talk2e->Edit8->Text();
  // The lines go straight into ProcessMonitorText under the companion's address, because no host
  // on the test LAN stands for it.
  auto block = [this](const std::string& value) {
    talk2e->ProcessMonitorText(Sj(u8"$set$999:＜番号付き表示設定ファイル２＞"), "10.12.1.100");
    talk2e->ProcessMonitorText("$set$004:" + value + ":x", "10.12.1.100");
    talk2e->ProcessMonitorText("$end$", "10.12.1.100");
  };
  block("9");
  EXPECT_EQ(talk2e->Edit8->Text(), before);
  // The companion counts as open while the tap lives. Nothing else changes between the refused 9
  // and the accepted 8.
  const RelayTap relay;
  block("8");
  EXPECT_EQ(talk2e->Edit8->Text(), "8");
}

// The LAN cipher's switch (key 806) and the save of the start-up file (616)
// come in a settings block only on the partner's channel: from the partner,
// or through the relay companion while it is open. The block of anyone else,
// a member and the partner program's link included, changes nothing (the
// numbered commands: KnownSenderTest).
TEST_F(PartnerStreamsMonitor, TheCipherSwitchAndTheStartupFileComeOnlyOnThePartnersChannel) {
  // With the partner program marked as running, the refusal on its link cannot be put down to the
  // program being absent.
  MarkPartnerProgramRunning();
  const std::filesystem::path startupFile = FolderPath() / "自動読込表示設定.dp9";
  const auto onUdp = [this](const char* sender) {
    return [this, sender](const std::string& line) { Deliver(sender, kPartnerMonitorPort, line); };
  };
  const auto throughRelay = [](const std::string& line) { talk2e->ProcessMonitorText(line, "10.12.1.100"); };
  // Text on this link carries the number 31 in front of the settings line.
  const auto fromPartnerProgram = [](const std::string& line) { F_DLL_main->DdeServerItem2Change("31" + line); };
  struct Path {
    const char* name;
    std::function<void(const std::string&)> deliver;
    // relayOpen decides whether a tap lives during the round; taken is the outcome expected of
    // both the switch and the file.
    bool relayOpen, taken;
  };
  const Path paths[] = {
      {"the partner", onUdp(kMember1), false, true},
      {"another member", onUdp(kMember2), false, false},
      {"a PC in no list", onUdp(kOutsider), false, false},
      {"the partner program's link", fromPartnerProgram, false, false},
      {"the relay companion, closed", throughRelay, false, false},
      {"the relay companion, open", throughRelay, true, true},
  };
  for (const Path& path : paths) {
    SCOPED_TRACE(path.name);
    // A block that is taken leaves the cipher on and the file behind. Both are undone here, since
    // a cipher still on would make the plain lines of the next round unreadable.
    talk2e->CheckBox42->SetChecked(false);
    std::filesystem::remove(startupFile);
    // The optional ties the tap to one round: it is destroyed at the end of the loop body, so the
    // companion is not open for the next path.
    std::optional<RelayTap> relay;
    if (path.relayOpen) relay.emplace();
    // Key 806 can stand before other plain lines because nothing is applied until $end$; the
    // cipher is not yet on when they arrive.
    for (const std::string& line : {Sj(u8"$set$999:＜番号付き表示設定ファイル２＞"), std::string("$set$806:true:x"),
                                    std::string("$set$616:true:x"), std::string("$end$")})
      path.deliver(line);
    EXPECT_EQ(talk2e->CheckBox42->Checked(), path.taken);
    EXPECT_EQ(std::filesystem::exists(startupFile), path.taken);
  }
}

TEST_F(PartnerStreamsMonitor, FileNamesOutsideTheProgramFolderInAPartnersBlockAreRefused) {
  Deliver(kMember1, kPartnerMonitorPort, Sj(u8"$set$999:＜番号付き表示設定ファイル２＞"));
  // A save that climbs out with ".." and a load by absolute path cover both ways of leaving the
  // folder.
  Deliver(kMember1, kPartnerMonitorPort, "$set$615:../x.dp9:save");
  Deliver(kMember1, kPartnerMonitorPort, "$set$617:/etc/passwd:load");
  Deliver(kMember1, kPartnerMonitorPort, "$end$");
  EXPECT_EQ(LogCount(u8"はプログラムのフォルダの外を指すので使えません。"), 2);
  // The refusal in the log does not prove that nothing was saved, so the place where the file
  // would have landed is checked too.
  EXPECT_FALSE(std::filesystem::exists(FolderPath().parent_path() / "x.dp9"));
}

TEST_F(PartnerStreamsMonitor, LinesCollectedBeforeThePartnerChangedAreDropped) {
  Deliver(kMember1, kPartnerMonitorPort, Sj(u8"$set$999:＜番号付き表示設定ファイル２＞"));
  Deliver(kMember1, kPartnerMonitorPort, "$set$004:9:x");
  talk2e->PartnerSlot = 2;
  talk2e->PartnerAddress = kMember2;
  const std::string before = talk2e->Edit8->Text();
  // With this line the two lines held from member 1 must go. If they stayed, the $end$ below would
  // find a header and set Edit8 to 9.
  Deliver(kMember2, kPartnerMonitorPort, "$set$005:70:x");
  Deliver(kMember2, kPartnerMonitorPort, "$end$");
  // The new partner's lines lack the header, so nothing applies.
  EXPECT_EQ(talk2e->Edit8->Text(), before);
  SendLineCountBlock(kMember2, "7");
  EXPECT_EQ(talk2e->Edit8->Text(), "7");
}

TEST_F(PartnerStreamsMonitor, ABlockOverTwoThousandLinesIsDroppedWithANotice) {
  const std::string before = talk2e->Edit8->Text();
  Deliver(kMember1, kPartnerMonitorPort, Sj(u8"$set$999:＜番号付き表示設定ファイル２＞"));
  // The header and 3000 settings pass the limit by 1001 lines, so the block is given up as a whole
  // and its closing line applies nothing.
  for (int i = 0; i < 3000; ++i) talk2e->ProcessMonitorText("$set$004:9:x", kMember1);
  EXPECT_LE(talk2e->Memo1->Lines().Count(), 2000);
  talk2e->ProcessMonitorText("$end$", kMember1);
  EXPECT_EQ(talk2e->Edit8->Text(), before);
  // One notice for the whole block, although many lines arrive past the limit.
  EXPECT_EQ(LogCount(u8"2000行を越えた"), 1);
  // The next block is taken again.
  SendLineCountBlock(kMember1, "7");
  EXPECT_EQ(talk2e->Edit8->Text(), "7");
}

TEST_F(PartnerStreamsMonitor, TheTypistsLiveInputGoesToThePartnersMonitorPort) {
  Type(u8"途中の文");
  // What the box holds goes at each key's release.
  Press(forms::vk::Right);
  ASSERT_FALSE(SentTo(kMember1, kPartnerMonitorPort).empty());
  EXPECT_EQ(SentTo(kMember1, kPartnerMonitorPort).back(), Sj(u8"途中の文"));
  // Member 2 is enabled but is not the partner, so this port carries nothing to it.
  EXPECT_TRUE(SentTo(kMember2, kPartnerMonitorPort).empty());
  Press(forms::vk::Escape);
  EXPECT_EQ(SentTo(kMember1, kPartnerMonitorPort).back(), "$clear$");
}

TEST_F(PartnerStreamsMonitor, SendToPartnerRoutes) {
  // The second argument tells live input (true) from settings (false). With a partner on the LAN
  // both take the same route; without one they differ.
  talk2e->SendToPartner("live", true);
  talk2e->SendToPartner("$set$x", false);
  EXPECT_EQ(SentTo(kMember1, kPartnerMonitorPort), (std::vector<std::string>{"live", "$set$x"}));

  // A bridged partner hears from the internet window at the first channel's port.
  lan.ClearSent();
  TurnBridgeOn();
  talk2e->Members[0].Bridge->SetChecked(true);
  talk2e->SendToPartner("bridged", false);
  // Exactly one datagram: the bridged route replaces the one to the partner's monitor port and is
  // not an addition to it.
  ASSERT_EQ(lan.Sent().size(), 1u);
  EXPECT_EQ(lan.Sent()[0].ToPort, 6712);
  EXPECT_EQ(lan.Sent()[0].Data, "bridged");
}

TEST_F(PartnerStreamsMonitor, WithoutAPartnerSettingsGoOnlyToAnOpenRelayCompanion) {
  talk2e->PartnerSlot = 0;
  talk2e->SendToPartner("$set$x", false);
  EXPECT_TRUE(lan.Sent().empty());
  EXPECT_EQ(LogCount(u8"LANのパートナー無しで設定送信しようとした。"), 1);

  const RelayTap relay;
  talk2e->SendToPartner("$set$x", false);
  talk2e->SendToPartner("$end$", false);
  talk2e->SendToPartner("live", true);
  // The live text is missing because only settings go to the companion when there is no partner.
  // Each copy reads as kind, port and payload.
  EXPECT_EQ(relay.Joined(), (std::vector<std::string>{"3,6756,$set$x", "3,6756,$end$"}));
  // Still the single notice from before the companion opened: settings that it takes raise none,
  // and neither does live text.
  EXPECT_EQ(LogCount(u8"LANのパートナー無しで設定送信しようとした。"), 1);
  EXPECT_TRUE(lan.Sent().empty());
}

TEST_F(PartnerStreamsMonitor, AboveTheMonitorOnlyWithTwoTypists) {
  talk2e->RadioButton5->SetChecked(true);
  // AsUser clicks as the operator would, so the box's handler runs and can take the tick back.
  forms::AsUser(*talk2e->CheckBox112).Click();
  EXPECT_FALSE(talk2e->CheckBox112->Checked());
  EXPECT_EQ(LogCount(u8"「モニター部の上に表示」は2人入力時のみ使用できます。"), 1);
  talk2e->RadioButton4->SetChecked(true);
  forms::AsUser(*talk2e->CheckBox112).Click();
  EXPECT_TRUE(talk2e->CheckBox112->Checked());
}

TEST_F(PartnerStreamsMonitor, DisplayEchoBackMirrorsTheInternetWindowAndWarnsWhileItIsHidden) {
  Fip_list->Hide();
  talk2e->CheckBox126->SetChecked(true);
  EXPECT_TRUE(Fip_list->CheckBox16->Checked());
  ASSERT_EQ(dialogs.Records.size(), 1u);
  EXPECT_EQ(dialogs.Records[0].Text.find(Sj(u8"「表示エコーバック」チェックを入れると表示部を\n 入力班全員")), 0u);
  talk2e->CheckBox126->SetChecked(false);
  EXPECT_FALSE(Fip_list->CheckBox16->Checked());
  Fip_list->Show();
  talk2e->CheckBox126->SetChecked(true);
  EXPECT_TRUE(Fip_list->CheckBox16->Checked());
  // Still the one dialog from the hidden window: neither the untick nor the tick with the window
  // shown has added another.
  EXPECT_EQ(dialogs.Records.size(), 1u);
}

}  // namespace
}  // namespace hanaso_test
