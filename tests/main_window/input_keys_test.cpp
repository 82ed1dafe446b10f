/*
 * Presses keys in the input boxes and checks what each one does to the text, the display and those
 * who follow the typing. The LAN record is read by port: 6712 for the partner's monitor line, 6721
 * for the eight-person monitors and 6723 for the erase commands. The partner program is followed
 * through the send box of its link, whose change handler a test replaces before the first key.
 * Sends that are delayed or come back as a broadcast need the loop to run, so such tests check the
 * state before and after it moves.
 */
#include <gtest/gtest.h>

#include "external/dll_main.h"
#include "input/fkey_memo_9i.h"
#include "input/sub_input_9i.h"
#include "internet/ip_list.h"
#include "main_window/msg_box.h"
#include "main_window/talk2e.h"
#include "platform/system/system.h"
#include "tests/main_window/typist_input_support.h"
#include "tests/support/partner_practice.h"

namespace {

using hanaso_test::Sj;
using hanaso_test::TeamTypistFixture;
namespace vk = forms::vk;

class InputKeysTest : public TeamTypistFixture {
protected:
  // Member 1 as the established partner.
  void PairWithMember1() {
    // The three fields are set directly, without any exchange with the member. This has to come
    // before the first key, since the partner's monitor line is sent from the key press.
    talk2e->PartnerSlot = 1;
    talk2e->PartnerAddress = kMember1;
    talk2e->PartnerLinkFlag = true;
  }
  // What the partner's monitor line and the eight-person monitors got.
  std::vector<std::string> MonitorSent() const { return SentTo(6712); }
  std::vector<std::string> EightSent() const { return SentTo(6721); }
  // On the eight-person port a text is headed by the sender's address and a comma.
  static std::string Eight(const std::u8string& text) { return std::string(kOwnIP) + "," + Sj(text); }
  // Records what the partner program link is handed, emptying the send box as the link does.
  void RecordPartnerProgram() {
    hanaso_test::MarkPartnerProgramRunning();
    F_DLL_main->Edit11->OnChange = [this](forms::Component*) {
      const std::string message = F_DLL_main->Edit11->Text();
      // Emptying the send box below changes it again and calls this handler a second time. The
      // empty text ends that call; without the return it would be recorded as a message.
      if (message.empty()) return;
      poked_.push_back(message);
      F_DLL_main->Edit11->SetText("");
    };
  }
  std::vector<std::string> poked_;
};

TEST_F(InputKeysTest, EscCutsTheInputAndShiftEscBringsItBack) {
  PairWithMember1();
  Type(u8"あいう");
  Press(vk::Escape);
  EXPECT_EQ(Input(), "");
  EXPECT_EQ(sys::TheClipboard().Text(), Sj(u8"あいう"));
  EXPECT_TRUE(talk2e->InputReedited);
  // The partner gets the same word for ESC as for BackSpace, while the eight-person monitors tell
  // them apart: "○消去○" here, "●消去●" for BackSpace.
  EXPECT_EQ(MonitorSent().back(), "$clear$");
  EXPECT_EQ(EightSent().back(), Eight(u8"○消去○"));
  // The text comes back from the clipboard, not from a copy of its own. That is why the clipboard
  // can be given other text below, and it replaces the whole input.
  Press(vk::Escape, forms::ssShift);
  EXPECT_EQ(Input(), Sj(u8"あいう"));
  // A copied line keeps no line break of its own.
  sys::TheClipboard().SetText(Sj(u8"えお\r\n"));
  Press(vk::Escape, forms::ssShift);
  EXPECT_EQ(Input(), Sj(u8"えお"));
}

TEST_F(InputKeysTest, LiveInputNamesHowTheBoxWasEmptied) {
  PairWithMember1();
  struct Case {
    uint16_t key;
    const char* partner;
    const char8_t* eight;
  };
  // With the box empty, the key decides the word: BackSpace reports an erasure, another key an
  // empty line. A box that holds text sends that text, as the last part shows.
  const Case cases[] = {{vk::Back, "$clear$", u8"●消去●"}, {'X', "$null$", u8"$改行$"}};
  for (const Case& c : cases) {
    Type(u8"");
    Press(c.key);
    EXPECT_EQ(MonitorSent().back(), c.partner);
    EXPECT_EQ(EightSent().back(), Eight(c.eight));
  }
  Type(u8"かき");
  Press('K');
  EXPECT_EQ(MonitorSent().back(), Sj(u8"かき"));
  EXPECT_EQ(EightSent().back(), Eight(u8"かき"));
}

TEST_F(InputKeysTest, EmptyBoxWordsGoTwiceWithTheCollisionOptions) {
  PairWithMember1();
  Fip_list->CheckBox85->SetChecked(true);
  Fip_list->CheckBox73->SetChecked(true);
  Press(vk::Back);
  EXPECT_EQ(MonitorSent(), (std::vector<std::string>{"$clear$", "$clear$"}));
  EXPECT_EQ(EightSent(), (std::vector<std::string>{Eight(u8"●消去●"), Eight(u8"●消去●")}));
}

// With "間隔をおく" the second sends wait on the loop's clock, and what
// follows them waits behind them, in order; the key returns at once.
TEST_F(InputKeysTest, TheRepeatPauseWaitsOnTheLoopAndKeepsTheOrder) {
  PairWithMember1();
  Fip_list->CheckBox85->SetChecked(true);
  Fip_list->CheckBox73->SetChecked(true);
  Fip_list->CheckBox76->SetChecked(true);
  lan.ClearSent();
  // The clock of the loop is read before and after the key. A pause waited out inside the key
  // handler would show as a difference.
  const evloop::Millis pressed = loop.Now();
  Press(vk::Back);
  EXPECT_EQ(loop.Now(), pressed) << "the key stalled the loop";
  const std::string clear = "$clear$", eight = Eight(u8"●消去●");
  // Both ports go into one list in the order of sending; read port by port, the order between the
  // two kinds of message would be lost.
  const auto sent = [this] {
    std::vector<std::string> texts;
    for (const auto& d : lan.Sent())
      if (d.ToPort == 6712 || d.ToPort == 6721) texts.push_back(d.Data);
    return texts;
  };
  EXPECT_EQ(sent(), std::vector<std::string>{clear});
  loop.Advance(9);
  EXPECT_EQ(sent(), std::vector<std::string>{clear});
  loop.Advance(1);
  // The pause is 10 milliseconds. At its end the second "$clear$" goes out, and the first
  // eight-person message follows at once; its own repeat starts the next pause.
  EXPECT_EQ(sent(), (std::vector<std::string>{clear, clear, eight}));
  // The next key's sends queue behind the pause still running.
  Press(vk::Back);
  EXPECT_EQ(sent().size(), 3u);
  loop.Advance(10);
  EXPECT_EQ(sent(), (std::vector<std::string>{clear, clear, eight, eight, clear}));
  // Two pauses were still to run. The first ends with the repeated "$clear$" and the next
  // eight-person message, the second with that message's repeat, which makes eight messages for
  // two keys.
  loop.Advance(20);
  EXPECT_EQ(sent(), (std::vector<std::string>{clear, clear, eight, eight, clear, clear, eight, eight}));
}

TEST_F(InputKeysTest, CommitOnlyEightSendingSparesTheDisplayPcs) {
  EnableMember(2, kMember2);
  talk2e->Members[1].Name->SetText(Sj(u8"表示1"));
  // Typed before: a change of the box counts as text committed into it.
  Type(u8"途中");
  talk2e->CheckBox114->SetChecked(true);
  Press('A');
  auto sentTo = [&](const std::string& address) {
    int count = 0;
    for (const auto& d : lan.Sent()) count += d.ToPort == 6721 && d.ToIP == address;
    return count;
  };
  // The key alone reaches member 1 but not member 2, whose name marks a display PC. Member 2 gets
  // its first message when the change is passed on as committed text.
  EXPECT_EQ(sentTo(kMember1), 1);
  EXPECT_EQ(sentTo(kMember2), 0);
  talk2e->UpdateLiveInput(0x8140);  // text committed into the box
  EXPECT_EQ(sentTo(kMember2), 1);
}

TEST_F(InputKeysTest, PrefillAfterEscWhenAsked) {
  talk2e->Edit25->SetText("`1");
  talk2e->Edit31->SetText(Sj(u8"司会"));
  talk2e->CheckBox70->SetChecked(true);
  Type(u8"あいう");
  Press(vk::Escape);
  // The prefill is the colour code and the speaker's name together. The last message to the
  // eight-person monitors is this new content, not the erase word.
  EXPECT_EQ(Input(), Sj(u8"`1司会"));
  EXPECT_EQ(EightSent().back(), Eight(u8"`1司会"));
}

TEST_F(InputKeysTest, F8EnclosesTheInputBehindThePrefill) {
  talk2e->CheckBox43->SetChecked(true);
  struct Case {
    const char8_t *prefill, *input;
    forms::ShiftState shift;
    const char8_t* result;
  };
  // Without Shift the brackets are "「」", with Shift "♪" on both sides. A prefill at the front
  // stays outside them, and a line break in the input is kept.
  const Case cases[] = {
      {u8"", u8"あいう", 0, u8"「あいう」"},
      {u8"", u8"あいう", forms::ssShift, u8"♪あいう♪"},
      {u8"司会", u8"司会あいう", 0, u8"司会「あいう」"},
      {u8"", u8"あ\r\nい", 0, u8"「あ\r\nい」"},
  };
  for (const Case& c : cases) {
    talk2e->Edit31->SetText(Sj(c.prefill));
    Type(c.input);
    Press(vk::F8, c.shift);
    EXPECT_EQ(Input(), Sj(c.result));
  }
  // With F8 taken for the brackets, its memo row gives way to a label.
  EXPECT_TRUE(Ffkey_memo_9i->Label1->Visible());
  EXPECT_FALSE(Ffkey_memo_9i->Edit62->Visible());
}

TEST_F(InputKeysTest, F7BuildsTheCorrectionTemplateFromTheDisplaySelection) {
  talk2e->CheckBox52->SetChecked(true);
  Receive(kMember1, u8"ABC");
  const std::string all = talk2e->RichEdit2->Text();
  // The display's text ends with the received line, with no break behind it, so the last three
  // bytes are "ABC".
  talk2e->RichEdit2->SetSelStart(static_cast<int>(all.size()) - 3);
  talk2e->RichEdit2->SetSelLength(3);
  Type(u8"消える");
  Press(vk::F7);
  EXPECT_EQ(Input(), Sj(u8"訂正：↑の「ABC」は「」です。"));
  // At most 253 bytes, whole characters, no line breaks; also from the display.
  std::u8string long_;
  for (int i = 0; i < 200; ++i) long_ += u8"亜";
  Receive(kMember1, u8"xy");
  Receive(kMember1, long_);
  const std::string text = talk2e->RichEdit2->Text();
  // "xy" and the line break take four bytes and the 200 characters take 400, so the selection
  // starts exactly at "xy".
  talk2e->RichEdit2->SetSelStart(static_cast<int>(text.size()) - 404);
  talk2e->RichEdit2->SetSelLength(404);
  uint16_t key = vk::F7;
  // The key goes to the display, not to the input box, yet the template has to appear in the input
  // box and take the focus there.
  forms::AsUser(*talk2e->RichEdit2).KeyDown(key, 0);
  // "xy", the line break and 124 characters make 252 bytes; the 125th would split at 253.
  std::u8string kept;
  for (int i = 0; i < 124; ++i) kept += u8"亜";
  // The cut comes before the break is dropped: the break counts towards the limit but is not
  // quoted, so 250 of the 252 bytes remain.
  const std::string quoted = "xy" + Sj(kept);
  EXPECT_EQ(Input(), Sj(u8"訂正：↑の「") + quoted + Sj(u8"」は「」です。"));
  EXPECT_TRUE(talk2e->RichEdit1->Focused());
}

TEST_F(InputKeysTest, MemoRowsInsertAtTheCaretOrReplaceTheInput) {
  Ffkey_memo_9i->Edit56->SetText(Sj(u8"【拍手】"));
  Ffkey_memo_9i->Edit65->SetText(Sj(u8"司会："));
  Ffkey_memo_9i->CheckBox9->SetChecked(true);
  Type(u8"あい");
  // Carets count bytes, so 2 lies between "あ" and "い". F2 inserts there, while the tick in
  // CheckBox9 makes F11 replace the whole input.
  talk2e->RichEdit1->SetSelStart(2);
  Press(vk::F2);
  EXPECT_EQ(Input(), Sj(u8"あ【拍手】い"));
  Press(vk::F11);
  EXPECT_EQ(Input(), Sj(u8"司会："));
  Ffkey_memo_9i->Edit65->SetText("");
  Press(vk::F11);  // an empty ticked row still empties the box
  EXPECT_EQ(Input(), "");
}

TEST_F(InputKeysTest, ArrowsJumpToTheEndsOnTheFirstAndLastLine) {
  talk2e->CheckBox108->SetChecked(true);
  Type(u8"abc\r\ndef\r\nghi");
  talk2e->RichEdit1->SetSelStart(2);
  Press(vk::Up);
  EXPECT_EQ(talk2e->RichEdit1->SelStart(), 0);
  // A line break counts two, so "def" starts at 5 and "ghi" at 10. Position 6 is one character
  // into its line, and one character into the next is 11. The end of the text is 13.
  talk2e->RichEdit1->SetSelStart(6);  // the middle line: no jump, the box's own ↓ to the line below
  Press(vk::Down);
  EXPECT_EQ(talk2e->RichEdit1->SelStart(), 11);
  talk2e->RichEdit1->SetSelStart(11);
  Press(vk::Down);
  EXPECT_EQ(talk2e->RichEdit1->SelStart(), 13);
}

TEST_F(InputKeysTest, CtrlEnterBreaksTheLineInsideTheBoxAndEnterCommitsBoth) {
  Type(u8"あい");
  talk2e->RichEdit1->SetSelStart(2);
  Press(vk::Return, forms::ssCtrl);
  EXPECT_EQ(Input(), Sj(u8"あ\r\nい"));
  EXPECT_TRUE(DisplayLinesSent().empty());
  Press(vk::Return);
  // The break stays part of one entry; the lines do not go out as two.
  EXPECT_EQ(DisplayLinesSent(), std::vector<std::string>{Sj(u8"あ\r\nい")});
}

TEST_F(InputKeysTest, F12CommitsABlankLineInFrontAndOptionallyBehind) {
  Type(u8"あいう");
  Press(vk::F12);
  // The blank line travels as the word "$改行$" and shows as an empty row. CheckBox13 adds another
  // one behind the text.
  EXPECT_EQ(DisplayLinesSent(), SjLines({u8"$改行$", u8"あいう"}));
  lan.ClearSent();
  talk2e->CheckBox13->SetChecked(true);
  Type(u8"えお");
  Press(vk::F12);
  EXPECT_EQ(DisplayLinesSent(), SjLines({u8"$改行$", u8"えお", u8"$改行$"}));
  EXPECT_EQ(NewLines(), SjLines({u8"", u8"あいう", u8"", u8"えお", u8""}));
  // The flag must be down when the key returns, since it holds back the punctuation triggers while
  // it is up.
  EXPECT_FALSE(talk2e->BlankLineKeyBusy);
}

// With a line that continues (blank-line-only mode and CheckBox80, ticked in
// the form) the box left empty by F12 gets the prefill only when the input
// was the empty-entry word.
TEST_F(InputKeysTest, F12PrefillsAContinuingLineOnlyAfterTheEmptyEntryWord) {
  Set(talk2e->CheckBox8);
  talk2e->CheckBox53->SetChecked(true);
  talk2e->Edit31->SetText(Sj(u8"司会："));
  Type(u8"");
  Press(vk::F12);
  EXPECT_EQ(Input(), "");
  Type(u8"$改行$");
  Press(vk::F12);
  EXPECT_EQ(Input(), Sj(u8"司会："));
}

// The rows of the text being typed leave the display when the typist moves
// to another input box, and again when the typist comes back.
TEST_F(InputKeysTest, MovingToAnotherInputBoxTakesTheOwnProcessRowsOff) {
  Set(talk2e->CheckBox83);  // with the parallel display in fixed columns
  // The column is four bytes wide: "あいう" takes six, so it wraps into "あい" and "う" with the mark
  // "◆" behind it.
  talk2e->Edit_sub_20->SetText("4");
  Type(u8"あいう");
  Press('A');
  ASSERT_EQ(NewLines(), SjLines({u8"あい", u8"う◆"}));
  // Just the rows drawn for the typing go; the mark stays and the text itself remains in the box.
  // The next key draws the rows again, which sets up the way back.
  Fsub_input_9i->RichEdit1->SetFocus();
  EXPECT_EQ(NewLines(), SjLines({u8"◆"}));
  EXPECT_FALSE(talk2e->Parallel.Typists[0].ProcessShown);
  EXPECT_EQ(Input(), Sj(u8"あいう"));
  Press('A');
  ASSERT_EQ(NewLines(), SjLines({u8"あい", u8"う◆"}));
  talk2e->RichEdit1->SetFocus();
  EXPECT_EQ(NewLines(), SjLines({u8"◆"}));
}

TEST_F(InputKeysTest, F11ErasesTheLastCharacterAndTellsTheTeam) {
  talk2e->CheckBox47->SetChecked(true);
  talk2e->CheckBox32->SetChecked(true);
  // "表" is two bytes in cp932, the second being 5C, the code of the backslash. F11 has to take
  // both and leave "ab".
  Type(u8"ab表");
  Enter();
  Press(vk::F11);
  EXPECT_EQ(NewLines(), std::vector<std::string>{"ab"});
  EXPECT_EQ(SentTo(6723), std::vector<std::string>{"del"});
  EXPECT_TRUE(text::ToUtf8(talk2e->RichEdit3->Lines().Lines().back()).ends_with("（ＤＥＬ）"));
}

// An erase adds no line: the static display keeps its rows and says nothing,
// so the message window does not come up over the typist's work.
TEST_F(InputKeysTest, F11InTheStaticDisplayKeepsItsRowsWithoutANotice) {
  talk2e->CheckBox47->SetChecked(true);
  talk2e->CheckBox84->SetChecked(true);
  Type(u8"ab表");
  Enter();
  // One visible line is the state to be kept; the same number after the erase shows that no row
  // was added or lost.
  ASSERT_EQ(talk2e->Scroll.VisibleLines, 1);
  F_msg_box->Button2->Click();  // the log emptied and the window hidden
  Press(vk::F11);
  EXPECT_EQ(NewLines(), std::vector<std::string>{"ab"});
  EXPECT_EQ(talk2e->Scroll.VisibleLines, 1);
  EXPECT_FALSE(F_msg_box->Visible());
  EXPECT_EQ(F_msg_box->RichEdit1->Lines().Count(), 0);
}

TEST_F(InputKeysTest, ShiftF11BlanksTheScreenAndKeepsTheLines) {
  talk2e->CheckBox47->SetChecked(true);
  Type(u8"abc");
  Enter();
  Press(vk::F11, forms::ssShift);
  EXPECT_EQ(NewLines(), std::vector<std::string>{"abc"});
  // The view is moved one full screen past the last line, so the lines are out of sight but still
  // in the text.
  EXPECT_EQ(talk2e->Scroll.BottomLine, talk2e->RichEdit2->Lines().Count() + talk2e->Scroll.VisibleLines);
  EXPECT_EQ(SentTo(6723), std::vector<std::string>{"cls"});
}

TEST_F(InputKeysTest, AllTeamsDelComesBackThroughTheBroadcast) {
  talk2e->CheckBox47->SetChecked(true);
  talk2e->CheckBox73->SetChecked(true);
  Type(u8"abc");
  Enter();
  // Lets the traffic of the commit run out first, so that the next run of the loop brings back the
  // erase alone.
  loop.RunPending();
  EXPECT_EQ(NewLines(), std::vector<std::string>{"abc"});
  Press(vk::F11);
  // Erasing at once and again on the return would take two characters and leave "a" instead of
  // "ab".
  EXPECT_EQ(NewLines(), std::vector<std::string>{"abc"});  // not yet: it comes back
  EXPECT_EQ(SentTo(6723), std::vector<std::string>{"del"});
  for (const auto& d : lan.Sent()) {
    if (d.ToPort == 6723) {
      EXPECT_EQ(d.ToIP, "192.168.1.255");
    }
  }
  loop.RunPending();
  EXPECT_EQ(NewLines(), std::vector<std::string>{"ab"});
}

TEST_F(InputKeysTest, PartnerProgramGetsEachNewInputAgainAfterTheBoxWasEmptied) {
  RecordPartnerProgram();
  Type(u8"あ");
  Press('A');
  // The same text is not handed over twice. An emptied box is passed on as "$null$", after which
  // the same "あ" counts as new and is sent again.
  Press('A');  // unchanged: no repeat
  Type(u8"");
  Press(vk::Back);
  Type(u8"あ");
  Press('A');
  EXPECT_EQ(poked_, (std::vector<std::string>{"10" + Sj(u8"あ"), "10$null$", "10" + Sj(u8"あ")}));
}

TEST_F(InputKeysTest, EnterTellsThePartnerProgram) {
  RecordPartnerProgram();
  Type(u8"あ");
  Enter();
  // The first Enter emptied the box, so this one commits an empty line, which the partner program
  // gets as "$改行$". Committed text is headed by "00", text still being typed by "10".
  Enter();
  EXPECT_EQ(poked_, (std::vector<std::string>{"00" + Sj(u8"あ"), Sj(u8"00$改行$")}));
}

TEST_F(InputKeysTest, F9TellsThePartnerProgramWhichUndoAndTheNewInput) {
  RecordPartnerProgram();
  Type(u8"abc");
  Enter();
  for (forms::ShiftState shift : {forms::ShiftState{0}, forms::ShiftState{forms::ssShift}}) {
    uint16_t key = vk::F9;
    forms::AsUser(*talk2e->RichEdit1).KeyDown(key, shift);
  }
  // The undo is reported before the text it puts back into the box. The word "false" stands for F9
  // alone and "true" for F9 with Shift; after both, the box holds "abc" again.
  EXPECT_EQ(poked_, (std::vector<std::string>{"00abc", "00$undo$false$", "10abc", "00$undo$true$", "10abc"}));
}

TEST_F(InputKeysTest, ClearNoticeLeavesTheMonitorLineAfterItsTime) {
  talk2e->RichEdit27->SetText(Sj(u8"・"));
  talk2e->Edit68->SetText("300");
  loop.Advance(299);
  EXPECT_EQ(talk2e->RichEdit27->Text(), Sj(u8"・"));
  loop.Advance(1);
  EXPECT_EQ(talk2e->RichEdit27->Text(), "");
  // The timer stops after it has emptied the line once.
  EXPECT_EQ(talk2e->Timer4->Interval(), 0);
  // An empty field is not accepted: 500 takes its place, and the timer takes that interval at
  // once.
  talk2e->Edit68->SetText("");
  EXPECT_EQ(talk2e->Edit68->Text(), "500");
  EXPECT_EQ(talk2e->Timer4->Interval(), 500);
}

TEST_F(InputKeysTest, TheFirstKeyArmsTheWarningAndACommitResetsIt) {
  talk2e->CheckBox15->SetChecked(true);
  // Coloured by hand, since no time passes in this test; without it, the commit's reset of the
  // frame could not be seen.
  talk2e->Panel1->SetColor(gfx::kRed);
  // The key arms the timer while the box is still empty, before any change of the text.
  Press('A');
  EXPECT_EQ(talk2e->Timer3->Interval(), 15000);
  Type(u8"a");
  Enter();
  EXPECT_EQ(talk2e->Timer3->Interval(), 0);
  EXPECT_NE(talk2e->Panel1->Color(), gfx::kRed);
}

}  // namespace
