/*
 * Drives the typist's box and the main window's commit calls, then checks where the text ends up:
 * on the display, in the lines sent, on the record page, in the roll window's history or still in
 * the box. In sentence mode the text is split first, and the 512-byte limit then holds for each
 * piece, so earlier pieces can be out already when a later one is refused. Sent lines pile up in
 * the fixture, which is why tests that commit in rounds clear them. A refused text must survive in
 * the box; an accepted one gives way to the speaker prefill.
 */
#include <gtest/gtest.h>

#include "correction/kakunin.h"
#include "fixed_slides/tabletennis1.h"
#include "input/sub_input_9i.h"
#include "internet/ip_list.h"
#include "main_window/talk2e.h"
#include "platform/system/system.h"
#include "preroll/temp_mae_9i.h"
#include "tests/main_window/typist_input_support.h"
#include "tests/support/bridge_on.h"

namespace {

using hanaso_test::TurnBridgeOn;

using hanaso_test::Sj;
using hanaso_test::TeamTypistFixture;

class CommitTest : public TeamTypistFixture {
protected:
  // Sentence mode is run on top of the blank-line mode, which CheckBox8 alone switches on further
  // down; CheckBox64 adds the split.
  void SentenceMode() {
    Set(talk2e->CheckBox8);
    talk2e->CheckBox64->SetChecked(true);
  }
};

TEST_F(CommitTest, EnterShowsTheLineSendsItAndEmptiesTheBox) {
  talk2e->Edit31->SetText(Sj(u8"司会："));
  Type(u8"こんにちは");
  Enter();
  EXPECT_EQ(NewLines(), SjLines({u8"こんにちは"}));
  EXPECT_EQ(DisplayLinesSent(), SjLines({u8"こんにちは"}));
  EXPECT_EQ(talk2e->LastSentDisplayText, Sj(u8"こんにちは"));
  EXPECT_TRUE(talk2e->OwnLineLast);
  EXPECT_EQ(Input(), Sj(u8"司会："));  // the speaker prefill for the next line
}

TEST_F(CommitTest, SentenceModeSplitsAtEverySentenceEnd) {
  struct Case {
    const char8_t* input;
    bool questionEnds;
    std::vector<std::u8string> sent;
  };
  // A sentence end followed by more text sends the piece and then $改行$. Two followers suppress
  // that extra break: a closing bracket, which opens the next piece, and a line break already in
  // the input. A last piece without an end mark, such as "」い", gets no break either.
  const Case cases[] = {
      {u8"あ。い。", false, {u8"あ。", u8"$改行$", u8"い。", u8"$改行$"}},
      {u8"あ。」い", false, {u8"あ。", u8"」い"}},
      {u8"あ。\r\nい", false, {u8"あ。", u8"\r\nい"}},
      {u8"あ？い。", true, {u8"あ？", u8"$改行$", u8"い。", u8"$改行$"}},
      {u8"あ？い。", false, {u8"あ？い。", u8"$改行$"}},
  };
  SentenceMode();
  talk2e->Edit31->SetText(Sj(u8"司会："));
  for (const Case& c : cases) {
    SCOPED_TRACE(text::ToUtf8(Sj(c.input)));
    // Decides whether "？" counts as a sentence end: "あ？い。" is two pieces with it and one without.
    talk2e->CheckBox110->SetChecked(c.questionEnds);
    lan.ClearSent();
    Type(c.input);
    Enter();
    EXPECT_EQ(DisplayLinesSent(), SjLines(c.sent));
    EXPECT_EQ(Input(), Sj(u8"司会："));
  }
}

TEST_F(CommitTest, SentenceModeShowsEachSentenceOnItsOwnLine) {
  SentenceMode();
  Type(u8"あ。い。");
  Enter();
  // The first sentence joins the open line, each empty commit opens the next.
  ASSERT_GE(Lines().size(), 3u);
  // The empty last entry is the row opened by the break after "い。"; nothing has been written on it
  // yet.
  EXPECT_EQ(std::vector<std::string>(Lines().end() - 3, Lines().end()), SjLines({u8"あ。", u8"い。", u8""}));
}

TEST_F(CommitTest, ATextOfMoreThan512BytesIsRefusedAndStaysInTheBox) {
  // The limit counts CP932 bytes, so 512 is the longest text accepted, equal to 256 full-width
  // characters, and 513 is the shortest refused.
  const std::string fits(512, 'a'), tooLong(513, 'b');
  talk2e->RichEdit1->SetText(fits);  // put there by another window
  Enter();
  EXPECT_EQ(DisplayLinesSent(), std::vector<std::string>{fits});
  EXPECT_EQ(Input(), "");
  talk2e->RichEdit1->SetText(tooLong);
  Enter();
  EXPECT_EQ(Input(), tooLong);
  // The sent list still holds just the first text, so the refused one did not go out in part.
  EXPECT_EQ(DisplayLinesSent(), std::vector<std::string>{fits});
  EXPECT_TRUE(LogContains(u8"全角256字以上の文字を送ろうとした。"));
  Type(std::string(600, 'c'));  // typing stops short of the limit
  EXPECT_LE(Input().size(), 512u);
}

TEST_F(CommitTest, EnterEndsCorrectionModeAndShowsWhatWasHeldFirst) {
  talk2e->CheckBox85->SetChecked(true);
  // While CheckBox85 is ticked a received line is held back, so the display gains nothing until
  // the typist commits.
  Receive(kMember1, u8"held");
  EXPECT_TRUE(NewLines().empty());
  Type(u8"own");
  Enter();
  EXPECT_FALSE(talk2e->CheckBox85->Checked());
  EXPECT_EQ(talk2e->Button12->Caption(), Sj(u8"止"));
  // The held line must come before the typist's own, or the display would lose the order in which
  // they arrived.
  EXPECT_EQ(NewLines(), SjLines({u8"held", u8"own"}));
}

TEST_F(CommitTest, ARefusedSentenceEndsTheSplitAndStaysInTheBox) {
  SentenceMode();
  // 511 bytes plus the two of "。" make 513, one over the limit, so this sentence is refused as a
  // single piece.
  const std::string tooLong = std::string(511, 'x') + Sj(u8"。");
  // The second text begins with a closing bracket, which takes the other path at a sentence end;
  // the rest must stay in the box whole on both.
  for (const std::string& after : {Sj(u8"う。"), Sj(u8"」う。")}) {
    lan.ClearSent();
    talk2e->RichEdit1->SetText(Sj(u8"あ。") + tooLong + after);
    Enter();
    // The first sentence and its break went out before the refusal, so they must not return to the
    // box, or the next Enter would send them twice.
    EXPECT_EQ(DisplayLinesSent(), SjLines({u8"あ。", u8"$改行$"}));
    EXPECT_EQ(Input(), tooLong + after);
    Enter();  // refused again, and still kept
    EXPECT_EQ(Input(), tooLong + after);
  }
}

TEST_F(CommitTest, TheFrameKeyOfTheFixedFormSlidesCountsInTheLimit) {
  Ftabletennis1->CheckBox4->SetChecked(true);
  // 512 bytes would pass alone, but the "u" put in front of each routed line, seen in the sent
  // lines below, makes 513.
  talk2e->RichEdit1->SetText(std::string(512, 'a'));
  Enter();
  EXPECT_TRUE(DisplayLinesSent().empty());
  EXPECT_TRUE(LogContains(u8"全角256字以上の文字を送ろうとした。"));
  Type(u8"得点");
  Enter();
  // The routed line made the main window the slide screen; the typist's key
  // brings the framed window and its input box back.
  talk2e->ToggleFrameless();
  Type(u8"");
  Enter();
  // The empty entry goes out as a full-width space behind the key instead of a $改行$, and that
  // space is what lands in the slide's row 30.
  EXPECT_EQ(DisplayLinesSent(), SjLines({u8"u得点", u8"u　"}));
  EXPECT_EQ(Ftabletennis1->RichEdit1->Lines()[30], Sj(u8"　"));
}

TEST_F(CommitTest, AnInputStartingWithAContactMarkIsClearedNotCommitted) {
  talk2e->CheckBox107->SetChecked(true);
  Type(u8"★休憩します");
  Enter();
  EXPECT_EQ(Input(), "");
  EXPECT_TRUE(DisplayLinesSent().empty());
  // An empty mark marks nothing.
  talk2e->Edit42->SetText("");
  // Every text starts with an empty string, so a bare prefix check against the emptied mark would
  // swallow this line too.
  Type(u8"休憩します");
  Enter();
  EXPECT_EQ(DisplayLinesSent(), SjLines({u8"休憩します"}));
}

TEST_F(CommitTest, CommitsOfOtherWindowsLeaveTheTypistsBoxAlone) {
  SentenceMode();
  talk2e->Edit31->SetText(Sj(u8"司会："));
  Type(u8"打ちかけ");
  // Zero is the result of a commit that went through. The text comes as an argument, so there is
  // no box to empty or refill.
  EXPECT_EQ(talk2e->CommitText(Sj(u8"前ロール")), 0);
  // This call follows the typist's sentence mode and splits its text, still without touching the
  // box.
  talk2e->CommitWindowText(Sj(u8"あ。い。"));
  EXPECT_EQ(DisplayLinesSent(), SjLines({u8"前ロール", u8"あ。", u8"$改行$", u8"い。", u8"$改行$"}));
  EXPECT_EQ(Input(), Sj(u8"打ちかけ"));
}

// The box committed from is the one emptied, whichever control has the focus.
TEST_F(CommitTest, ACommitFromASubInputFieldEmptiesThatFieldOnly) {
  talk2e->Edit31->SetText(Sj(u8"司会："));
  Type(u8"打ちかけ");
  forms::RichEdit& field = *Fsub_input_9i->RichEdit2;
  field.SetText(Sj(u8"サブから"));
  EXPECT_EQ(talk2e->CommitWithAutoBreakIn(field), 0);
  EXPECT_EQ(field.Text(), Sj(u8"司会："));
  // Repeats the check for the sentence split, where the field is refilled after several pieces
  // instead of one.
  SentenceMode();
  field.SetText(Sj(u8"あ。い。"));
  EXPECT_EQ(talk2e->CommitSentences(field), 0);
  EXPECT_EQ(field.Text(), Sj(u8"司会："));
  EXPECT_EQ(DisplayLinesSent(), SjLines({u8"サブから", u8"あ。", u8"$改行$", u8"い。", u8"$改行$"}));
  EXPECT_EQ(Input(), Sj(u8"打ちかけ"));
  // The focus stayed in the typist's box throughout, so emptying the focused control would have
  // wiped the half-typed text.
  EXPECT_TRUE(talk2e->RichEdit1->Focused());
}

TEST_F(CommitTest, OnlyTheTextBeforeTheCaretIsCommitted) {
  // Makes the caret count: at position 3 of "abcdef" the commit takes "abc" and "def" waits for
  // the next Enter.
  talk2e->CheckBox53->SetChecked(true);
  Type(u8"abcdef");
  talk2e->RichEdit1->SetSelStart(3);
  Enter();
  EXPECT_EQ(DisplayLinesSent(), std::vector<std::string>{"abc"});
  EXPECT_EQ(Input(), "def");
  // In sentence mode the waiting text loses its leading line break.
  SentenceMode();
  Type(u8"あ。\r\nい");
  talk2e->RichEdit1->SetSelStart(4);
  Enter();
  EXPECT_EQ(Input(), Sj(u8"い"));
}

TEST_F(CommitTest, EmptyEnterInBlankLineModeBreaksTheLineAndResetsTheCount) {
  Set(talk2e->CheckBox8);
  Type(u8"ab");
  Enter();
  EXPECT_EQ(talk2e->BlankLineByteCount, 2);
  Enter();
  Type(u8"cd");
  Enter();
  EXPECT_EQ(DisplayLinesSent(), SjLines({u8"ab", u8"$改行$", u8"cd"}));
  // The count covers the open line alone: the empty Enter set it back, so "cd" gives 2 and not 4.
  EXPECT_EQ(talk2e->BlankLineByteCount, 2);
  EXPECT_EQ(Lines()[Lines().size() - 2], "ab");
  EXPECT_EQ(Lines().back(), "cd");
}

TEST_F(CommitTest, BlankLineModeBreaksPast4000BytesAndKeepsTheEntryForUndo) {
  Set(talk2e->CheckBox8);
  // Eight times 500 fills the open line to exactly 4000 bytes without a break; the ten bytes that
  // follow bring it to 4010, the figure in the log, and go on a new line.
  for (int i = 0; i < 8; ++i) talk2e->CommitText(std::string(500, 'x'));
  talk2e->CommitText("0123456789");
  EXPECT_TRUE(LogContains(u8"4000Byte以上になったので改行しました。4010"));
  EXPECT_EQ(Lines().back(), "0123456789");
  // The newest own row must be the entry itself, not the automatic break sent around it, or undo
  // would take back the wrong thing.
  EXPECT_EQ(talk2e->OwnRows[0], "0123456789");
}

TEST_F(CommitTest, PaletteModeSendsToThePalettesOnly) {
  loop.SetLocalTime({2026, 12, 12, 9, 5, 7, 0});
  talk2e->CheckBox21->SetChecked(true);
  talk2e->CheckBox32->SetChecked(true);
  Type(u8"確認");
  Enter();
  EXPECT_TRUE(NewLines().empty());
  EXPECT_TRUE(DisplayLinesSent().empty());
  EXPECT_EQ(SentTo(6730), SjLines({u8"確認"}));
  // The record is still written, with a label telling that the line went to the palettes; the time
  // parts carry no leading zeros here.
  EXPECT_EQ(talk2e->RichEdit3->Lines().Lines().back(), Sj(u8"9:5:7:0,[自分],（修正パレットに送信）確認"));
}

TEST_F(CommitTest, RecordsOnTheExplanationPageCarryTheTimes) {
  struct Case {
    forms::CheckBox* record;
    std::string line;
    std::vector<std::string> sent;
  };
  // The clock is at 9:05:07.000 for the first key and 1500 ms later at Enter, hence 8:500. The
  // first record gives the commit time alone. The second gives commit time and start time,
  // zero-padded, and puts the start time into the sent line as well.
  const Case cases[] = {
      {talk2e->CheckBox32, Sj(u8"9:5:8:500,[自分],abc"), {"abc"}},
      {talk2e->CheckBox20, "09:05:08:500,09:05:07:000,abc", {"09:05:07:000,abc"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record->Name());
    lan.ClearSent();
    loop.SetLocalTime({2026, 12, 12, 9, 5, 7, 0});
    c.record->SetChecked(true);
    // The first key press fixes the start time; without it, before the clock moves on, start and
    // commit would show the same time.
    Press('A');
    loop.Advance(1500);
    Type(u8"abc");
    Enter();
    ASSERT_GT(talk2e->RichEdit3->Lines().Count(), 0);
    EXPECT_EQ(talk2e->RichEdit3->Lines().Lines().back(), c.line);
    EXPECT_EQ(DisplayLinesSent(), c.sent);
    // A commit must clear the flag, or the next input would be recorded with the start time of
    // this one.
    EXPECT_FALSE(talk2e->InputStartRecorded);
    c.record->SetChecked(false);
  }
}

TEST_F(CommitTest, OptionalSinksGetTheCommittedLine) {
  talk2e->CheckBox41->SetChecked(true);
  Ftemp_mae_9i->CheckBox25->SetChecked(true);
  Ftemp_mae_9i->CheckBox41->SetChecked(true);
  Ftemp_mae_9i->RichEdit1->SetText(Sj(u8"原稿1\r\n原稿2"));
  // Puts the caret on the second row, which the history lines quote in their first column.
  Ftemp_mae_9i->RichEdit1->SetSelStart(8);
  // Set directly, as if a rule had fired. The first commit writes it into its history line and
  // empties it, so the second line ends in an empty column.
  Ftemp_mae_9i->FiredRuleTrail = Sj(u8"【ﾛｰﾙ2の1行】");
  Type(u8"本文");
  Enter();
  Enter();
  EXPECT_EQ(sys::TheClipboard().Text(), Sj(u8"本文"));  // the empty entry copies nothing
  // The roll-3 echo waits for its timer; the history starts with its header.
  EXPECT_EQ(Ftemp_mae_9i->Memo8->Lines().Lines(), SjLines({u8"本文"}));
  EXPECT_EQ(Ftemp_mae_9i->Memo1->Lines()[1], Sj(u8"原稿2,本文,,【ﾛｰﾙ2の1行】"));
  EXPECT_EQ(Ftemp_mae_9i->Memo1->Lines()[2], Sj(u8"原稿2,$改行$,,"));
}

TEST_F(CommitTest, AllTeamsModeShowsTheOwnLineWhenItComesBack) {
  talk2e->CheckBox73->SetChecked(true);
  Type(u8"全員へ");
  Enter();
  EXPECT_TRUE(NewLines().empty());
  // The line goes to the subnet's broadcast address, so the sender receives it too. Showing it at
  // commit as well would put it on the display twice.
  EXPECT_EQ(lan.Sent().back().ToIP, "192.168.1.255");
  // Delivers the waiting packets, among them the typist's own line.
  loop.RunPending();
  EXPECT_EQ(NewLines(), SjLines({u8"全員へ"}));
}

TEST_F(CommitTest, ASendErrorOnOneSlotIsReportedAndTheOtherSlotsStillGetTheLine) {
  // An invalid address unticks its slot; ticking it again keeps the address.
  talk2e->Members[0].Address->SetText("no address");
  talk2e->Members[0].Enable->SetChecked(true);
  EnableMember(2, kMember2);
  talk2e->CommitText("abc");
  EXPECT_EQ(DisplayLinesSent(), std::vector<std::string>{"abc"});
  EXPECT_TRUE(LogContains(u8"【通信エラー】【30】LANケーブルが外れたりルータが切れた可能性あり。"));
  // The own display gets the line in spite of the failed send.
  EXPECT_EQ(NewLines(), std::vector<std::string>{"abc"});
}

TEST_F(CommitTest, AllTeamsSendingNeedsAValidOwnAddress) {
  talk2e->CheckBox73->SetChecked(true);
  // After start-up an invalid own address is rewritten; a failed read keeps it.
  talk2e->StartupComplete = false;
  talk2e->Edit35->SetText(Sj(u8"読込み失敗"));
  talk2e->StartupComplete = true;
  talk2e->CommitText("abc");
  EXPECT_TRUE(DisplayLinesSent().empty());
  EXPECT_TRUE(LogContains(u8"自分のＩＰアドレスが間違っています。"));
}

// In bridge mode the internet window relays every committed line to the
// members it bridges, besides the LAN send.
TEST_F(CommitTest, BridgeModeRelaysTheCommittedLine) {
  std::vector<std::string> relayed;
  talk2e->OnRelayDisplayText = [&relayed](const std::string& text) { relayed.push_back(text); };
  // Committed before the bridge is on, so its absence from the relayed list shows that the handler
  // alone does not cause a relay.
  talk2e->CommitText("abc");
  TurnBridgeOn();
  talk2e->CommitText("def");
  EXPECT_EQ(relayed, std::vector<std::string>{"def"});
}

TEST_F(CommitTest, ControlBytesAreCleanedBeforeTheLineIsShown) {
  talk2e->CommitText("a\tb\x01" + Sj(u8"表"));
  EXPECT_EQ(NewLines(), std::vector<std::string>{"a b@" + Sj(u8"表")});
}

TEST(SanitizeReceivedTextTest, KeepsWholeCharactersAndMarksTheRest) {
  // The last case splits its literal after \x01 because the following "d" is a hex digit and would
  // be read into the escape. 0x7F passes unchanged, and 0xB1 is a half-width katakana, complete in
  // one byte.
  const std::pair<std::string, std::string> cases[] = {
      {"a\tb", "a b"},
      {"\x01\x7F\xFD", "@\x7F@"},
      {"\r\n", "\r\n"},
      {Sj(u8"表＝"), Sj(u8"表＝")},   // trail bytes that look like ASCII
      {"\xA0\x80\xB1", "@@\xB1"},    // 0xA0 and 0x80 only inside a character
      {"a\x82", "a@"},               // a lead byte without its trail byte
      {"ab" + Sj(u8"表") + "c\x01" "d\x95", "ab" + Sj(u8"表") + "c@d@"},  // runs of ASCII between the others
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(Ttalk2e::SanitizeReceivedText(in), out);
}

}  // namespace
