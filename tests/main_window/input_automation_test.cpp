/*
 * Changes the text of the input boxes by typing, by input-method commits and by direct setting,
 * and checks which changes send a line by themselves. A test ticks the options first, because a
 * change of the text is what sets the automation going; then it reads the lines recorded by the
 * LAN, the text left in the box, the colour of the warning frame and the interval of Timer3. Time
 * passes only when a test advances the loop, so the waits are exact to the millisecond. The last
 * tests cover the options themselves: which ones exclude, require or tick one another.
 */
#include <gtest/gtest.h>

#include "correction/kakunin.h"
#include "external/dll_main.h"
#include "input/fkey_memo_9i.h"
#include "input/sub_input_9i.h"
#include "external/renshu.h"
#include "main_window/talk2e.h"
#include "platform/system/system.h"
#include "preroll/temp_mae_9i.h"
#include "side_channels/moni8_9i.h"
#include "tests/main_window/typist_input_support.h"

namespace {

using hanaso_test::Sj;
using hanaso_test::TeamTypistFixture;
namespace vk = forms::vk;

class InputAutomationTest : public TeamTypistFixture {
protected:
  // Text the input method commits into the box.
  void Convert(const std::u8string& result) {
    // The committed text joins what the box already holds, so two calls in a row build one longer
    // input, unlike Type, which replaces the content.
    forms::AsUser user(*talk2e->RichEdit1);
    user.StartComposition();
    user.CommitComposition(Sj(result));
    user.EndComposition();
  }
  bool FrameRed() const {
    // Red and at rest are not opposites: a frame with just some panels coloured fails both checks,
    // so each helper proves a state of the whole frame.
    for (forms::Panel* panel : talk2e->InputWarningFrame())
      if (panel->Color() != gfx::kRed) return false;
    return true;
  }
  bool FrameAtRest() const {
    for (forms::Panel* panel : talk2e->InputWarningFrame())
      if (panel->Color() != gfx::kButtonFace) return false;
    return true;
  }
  // The speaker prefill "`1司会" through the colour code's up-down.
  void PrefillSpeaker() {
    // The first click gives "`0" and the second "`1". Together with the name in Edit31 the prefill
    // is "`1司会".
    forms::AsUser(*talk2e->UpDown8).ClickArrow(1);
    forms::AsUser(*talk2e->UpDown8).ClickArrow(1);
    talk2e->Edit31->SetText(Sj(u8"司会"));
  }
};

TEST_F(InputAutomationTest, TheLengthLimitColoursTheFrameAndCommitsAtExactlyTheLimit) {
  // CheckBox51 only warns: at 40 bytes the frame turns red and nothing is sent. CheckBox54 commits
  // at the same limit, taken from Edit21.
  talk2e->CheckBox51->SetChecked(true);
  talk2e->Edit21->SetText("40");
  Type(std::string(39, 'a'));
  EXPECT_TRUE(FrameAtRest());
  Type(std::string(40, 'a'));
  EXPECT_TRUE(FrameRed());
  // Ticked while the box still holds the 40 characters. The empty record after the next change
  // shows that neither the ticking nor 39 characters sent anything.
  talk2e->CheckBox54->SetChecked(true);
  Type(std::string(39, 'a'));
  EXPECT_TRUE(DisplayLinesSent().empty());
  EXPECT_TRUE(FrameAtRest());
  // A double-byte character counts two bytes.
  Type(std::string(38, 'a') + Sj(u8"あ"));
  // 38 single bytes and one double-byte character make exactly 40, so the line goes out at the
  // limit itself and not one past it.
  EXPECT_EQ(DisplayLinesSent(), std::vector<std::string>{std::string(38, 'a') + Sj(u8"あ")});
  EXPECT_EQ(Input(), "");
}

TEST_F(InputAutomationTest, PunctuationCommitsAtOnceWhereverItStands) {
  struct Case {
    forms::CheckBox* option;
    const char8_t* input;
    bool commits;
  };
  // CheckBox61 looks for the full-width marks and CheckBox65 for the half-width ones; a mark of
  // the other kind leaves the text in the box. A mark in the middle, as in "あ。い", sends the whole
  // input, not just the part in front of it.
  const Case cases[] = {
      {talk2e->CheckBox61, u8"あ。い", true},   {talk2e->CheckBox61, u8"あ、", true},
      {talk2e->CheckBox61, u8"なに？", true},   {talk2e->CheckBox61, u8"あ.い", false},
      {talk2e->CheckBox61, u8"＝B", false},     // 81 81 42: no "。" (81 42) between the characters
      {talk2e->CheckBox65, u8"ok.", true},      {talk2e->CheckBox65, u8"a,b", true},
      {talk2e->CheckBox65, u8"why?", true},     {talk2e->CheckBox65, u8"あ。", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(text::ToUtf8(Sj(c.input)));
    // One of the two options is on in a row, so a commit can be put down to the option under test.
    talk2e->CheckBox61->SetChecked(c.option == talk2e->CheckBox61);
    talk2e->CheckBox65->SetChecked(c.option == talk2e->CheckBox65);
    // A row that does not commit leaves its text behind, and Convert would add to it. The record
    // is cleared after the emptying, so that it holds nothing but what the conversion sends.
    Type(u8"");
    lan.ClearSent();
    Convert(c.input);
    EXPECT_EQ(DisplayLinesSent(), c.commits ? std::vector<std::string>{Sj(c.input)} : std::vector<std::string>{});
    EXPECT_EQ(Input(), c.commits ? "" : Sj(c.input));
  }
}

TEST_F(InputAutomationTest, CommitDisplaySendsEachConversionButNeverThePrefillAlone) {
  PrefillSpeaker();
  EXPECT_EQ(talk2e->Edit25->Text(), "`1");
  talk2e->CheckBox63->SetChecked(true);
  Type(u8"`1司会");
  EXPECT_TRUE(DisplayLinesSent().empty());
  // The conversion lands behind the prefill and the line goes out with both. The emptied box is
  // then filled with the prefill again, which is itself a change of the text and must not start
  // another commit.
  Convert(u8"今日は");
  EXPECT_EQ(DisplayLinesSent(), std::vector<std::string>{Sj(u8"`1司会今日は")});
  EXPECT_EQ(Input(), Sj(u8"`1司会"));  // the prefill of the emptied box sends nothing
  EXPECT_EQ(DisplayLinesSent().size(), 1u);
}

TEST_F(InputAutomationTest, APrefillLongerThanTheLimitIsNotCommittedAgain) {
  PrefillSpeaker();
  talk2e->CheckBox54->SetChecked(true);
  // The prefill "`1司会" takes 6 bytes and is over this limit of 4 on its own. With "あ" the box
  // holds 8 and commits once; the prefill put back afterwards is again over the limit, and without
  // an exception for it the commits would not end.
  talk2e->Edit21->SetText("4");
  Type(u8"`1司会あ");
  EXPECT_EQ(DisplayLinesSent(), std::vector<std::string>{Sj(u8"`1司会あ")});
  EXPECT_EQ(Input(), Sj(u8"`1司会"));
}

// While the practice remote measures verbatim speed, a practice line typed
// in full hurries its timer on to the next line; nothing else does.
TEST_F(InputAutomationTest, AFullPracticeLineHurriesThePracticeRemote) {
  // ModelText is the line to be typed. Typing it in full with CheckBox4 off must leave the timer
  // alone, which is why the interval is read once before the option is ticked.
  F_renshu->ModelText = Sj(u8"今日は晴れ");
  Type(Sj(u8"今日は晴れ"));
  EXPECT_EQ(F_renshu->Timer1->Interval(), 0) << "measurement off";

  F_renshu->CheckBox4->SetChecked(true);
  F_renshu->Timer1->SetInterval(60000);  // the line is shown for a minute
  Type(Sj(u8"今日は"));
  EXPECT_EQ(F_renshu->Timer1->Interval(), 60000) << "line not complete";
  Type(Sj(u8"今日は晴れ"));
  // The complete line cuts the remaining wait from a minute to 10 milliseconds, so the timer
  // itself still makes the step to the next line.
  EXPECT_EQ(F_renshu->Timer1->Interval(), 10);

  F_renshu->Timer1->SetInterval(0);
  F_renshu->CheckBox4->SetChecked(false);
  Type(Sj(u8"今日は晴れ"));
  EXPECT_EQ(F_renshu->Timer1->Interval(), 0);
}

TEST_F(InputAutomationTest, EachChangeKeepsTheReadingCaretAndHidesAnUnmarkedTeamStrip) {
  talk2e->CheckBox59->SetChecked(true);
  Type(u8"あいう");
  // Three double-byte characters end at byte 6.
  EXPECT_EQ(talk2e->ReadingCaret, 6);
  talk2e->RichEdit11->SetVisible(true);
  // The strip stays in view while the text of this box carries the "▼" mark. Nothing is checked
  // until the next change of the input, since that change is what hides an unmarked strip.
  Fmoni8_9i->RichEdit3->SetText(Sj(u8"▼連絡"));
  Type(u8"え");
  EXPECT_TRUE(talk2e->RichEdit11->Visible());
  Fmoni8_9i->RichEdit3->SetText(Sj(u8"連絡"));
  Type(u8"お");
  EXPECT_FALSE(talk2e->RichEdit11->Visible());
}

TEST_F(InputAutomationTest, EscAndEraseKeysHoldTheCommitDisplayUntilTheNextEnter) {
  talk2e->CheckBox63->SetChecked(true);
  talk2e->CheckBox61->SetChecked(false);
  // After ESC nothing goes out automatically, whatever is typed, until Enter.
  Press(vk::Escape);
  // Two conversions are held one after the other and stay in the box together, so the Enter sends
  // them as a single line.
  Convert(u8"あ。");
  Convert(u8"いう");
  EXPECT_TRUE(DisplayLinesSent().empty());
  Enter();
  EXPECT_EQ(DisplayLinesSent(), std::vector<std::string>{Sj(u8"あ。いう")});
  // A Delete that leaves text holds it; a BackSpace that empties the box releases it.
  lan.ClearSent();
  // The option is off while the text is put in, since that change would otherwise count as a
  // conversion and be sent before the Delete is pressed.
  talk2e->CheckBox63->SetChecked(false);
  Type(u8"かき");
  talk2e->CheckBox63->SetChecked(true);
  Press(vk::Delete);
  EXPECT_TRUE(talk2e->CommitDisplayHeld);
  Convert(u8"く");
  EXPECT_TRUE(DisplayLinesSent().empty());
  // The hold lasts while text remains. Once the presses have emptied the box it is gone, and the
  // next conversion goes out without an Enter.
  for (int i = 0; i < 3; ++i) Press(vk::Back);
  EXPECT_EQ(Input(), "");
  EXPECT_FALSE(talk2e->CommitDisplayHeld);
  Convert(u8"け");
  EXPECT_EQ(DisplayLinesSent(), std::vector<std::string>{Sj(u8"け")});
}

TEST_F(InputAutomationTest, TheBlankLineKeyHoldsThePunctuationTriggers) {
  talk2e->CheckBox61->SetChecked(true);
  // Set by hand, because the flag is down again by the time an F12 press returns. While it is up,
  // a text that would commit at its "。" stays in the box.
  talk2e->BlankLineKeyBusy = true;
  Convert(u8"あ。");
  EXPECT_EQ(Input(), Sj(u8"あ。"));
  talk2e->BlankLineKeyBusy = false;
}

TEST_F(InputAutomationTest, TheWarningTimerTurnsTheFrameRedAfterTheSeconds) {
  // CheckBox15 gives the warning without the commit. The 15 seconds of Edit16 become 15000
  // milliseconds, counted from the change of the input.
  talk2e->CheckBox15->SetChecked(true);
  talk2e->Edit16->SetText("15");
  Type(u8"あ");
  EXPECT_EQ(talk2e->Timer3->Interval(), 15000);
  loop.Advance(14999);
  EXPECT_FALSE(FrameRed());
  loop.Advance(1);
  EXPECT_TRUE(FrameRed());
  // The timer fires once and stops; the red frame then stays until something resets it.
  EXPECT_EQ(talk2e->Timer3->Interval(), 0);
  EXPECT_EQ(Input(), Sj(u8"あ"));  // only CheckBox23 commits
  // ESC resets it.
  Press(vk::Escape);
  EXPECT_TRUE(FrameAtRest());
}

TEST_F(InputAutomationTest, TheWarningTimerCommitsTheFocusedSubInputField) {
  // No seconds are set here, so the test relies on the value the form starts with, which has to be
  // 15 for the advance below to reach the end.
  talk2e->CheckBox23->SetChecked(true);
  Fsub_input_9i->Show();
  forms::RichEdit& lower = *Fsub_input_9i->RichEdit2;
  // The focus decides which box the timer commits. The main box armed it but has no focus, so its
  // "あ" must still be there at the end.
  lower.SetFocus();
  ASSERT_TRUE(lower.Focused());
  Type(u8"あ");  // the main box's change arms the timer
  lower.SetText(Sj(u8"下の欄"));
  loop.Advance(15000);
  EXPECT_EQ(DisplayLinesSent(), std::vector<std::string>{Sj(u8"下の欄")});
  EXPECT_EQ(lower.Text(), "");
  EXPECT_EQ(Input(), Sj(u8"あ"));
  EXPECT_TRUE(FrameAtRest());  // the commit reset the frame
  // The committed text is left on the clipboard as well.
  EXPECT_EQ(sys::TheClipboard().Text(), Sj(u8"下の欄"));
}

TEST_F(InputAutomationTest, WithNoInputBoxFocusedTheFrameStaysRedUntilTheNextCommit) {
  talk2e->CheckBox23->SetChecked(true);
  Type(u8"あ");
  // RichEdit2 is the display, not an input box. The timer then finds nothing to commit, so the
  // frame turns red although the option asks for a commit.
  talk2e->RichEdit2->SetFocus();
  ASSERT_FALSE(talk2e->RichEdit1->Focused());
  loop.Advance(15000);
  EXPECT_TRUE(DisplayLinesSent().empty());
  EXPECT_TRUE(FrameRed());
  // A further minute brings neither a late commit nor a reset; it takes the Enter below to put the
  // frame at rest.
  loop.Advance(60000);
  EXPECT_TRUE(FrameRed());
  talk2e->RichEdit1->SetFocus();
  Enter();
  EXPECT_TRUE(FrameAtRest());
}

TEST_F(InputAutomationTest, ABadNumberGivesOneNoticeAndLeavesTheInput) {
  struct Case {
    forms::CheckBox* option;
    forms::Edit* field;
    const char* text;
    const char8_t* notice;
  };
  // Zero, a negative number and a word are refused alike. Each notice quotes the field's text and
  // names the field, so no two rows share a notice and the counts stay separate.
  const Case cases[] = {
      {talk2e->CheckBox54, talk2e->Edit21, "0", u8"「入力部の文字数で流す」の文字数「0」"},
      {talk2e->CheckBox54, talk2e->Edit21, "abc", u8"「入力部の文字数で流す」の文字数「abc」"},
      {talk2e->CheckBox51, talk2e->Edit21, "-3", u8"「入力部の文字数で流す」の文字数「-3」"},
      {talk2e->CheckBox15, talk2e->Edit16, "abc", u8"「時間で流す」の秒数「abc」"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    c.field->SetText(c.text);
    c.option->SetChecked(true);
    // With this option on, the "。" of the last input would commit if the automation went on after
    // the bad number. That the text stays shows that it stopped there.
    talk2e->CheckBox61->SetChecked(true);
    // Three changes run into the same bad number, but the notice comes once and does not repeat
    // with each character typed.
    for (const char8_t* input : {u8"あ", u8"あい", u8"あい。"}) Type(input);
    EXPECT_EQ(LogCount(c.notice), 1);
    EXPECT_EQ(Input(), Sj(u8"あい。"));  // the later steps are skipped too
    EXPECT_TRUE(DisplayLinesSent().empty());
    EXPECT_EQ(talk2e->Timer3->Interval(), 0);
    // The option goes off and a valid number comes back, so that the next row meets just its own
    // fault.
    c.option->SetChecked(false);
    c.field->SetText(c.field == talk2e->Edit16 ? "15" : "40");
  }
}

TEST_F(InputAutomationTest, ARefusedLengthCommitKeepsTheTextInItsBox) {
  talk2e->CheckBox54->SetChecked(true);
  forms::Memo& voice = *Fsub_input_9i->Memo1;
  // 600 bytes are past the 512 that 256 full-width characters take, so the length option starts a
  // commit which the sending refuses. The box may be emptied only after a line was accepted;
  // otherwise the typist would lose the phrase.
  const std::string phrase(600, 'a');
  voice.SetText(phrase);  // the field's change runs the automation
  EXPECT_EQ(voice.Text(), phrase);
  EXPECT_TRUE(DisplayLinesSent().empty());
  EXPECT_EQ(LogCount(u8"全角256字以上の文字を送ろうとした。"), 1);
}

TEST_F(InputAutomationTest, TheSecondsAndLengthFieldsMirrorTheirUpDowns) {
  struct Case {
    forms::Edit* field;
    forms::UpDown* upDown;
  };
  // The link runs both ways: the text moves the up-down to 20, and a click on the arrow writes 21
  // back. Text that is no number leaves the position at the last good value.
  for (const Case& c : {Case{talk2e->Edit16, talk2e->UpDown3}, Case{talk2e->Edit21, talk2e->UpDown5}}) {
    SCOPED_TRACE(c.field->Name());
    c.field->SetText("20");
    EXPECT_EQ(c.upDown->Position(), 20);
    forms::AsUser(*c.upDown).ClickArrow(1);
    EXPECT_EQ(c.field->Text(), "21");
    c.field->SetText("xyz");
    EXPECT_EQ(c.upDown->Position(), 21);
  }
  EXPECT_EQ(talk2e->UpDown3->Min(), 1);
  EXPECT_EQ(talk2e->UpDown5->Min(), 0);
}

TEST_F(InputAutomationTest, AutomationOptionsExcludeEachOther) {
  talk2e->CheckBox61->SetChecked(true);
  talk2e->CheckBox65->SetChecked(true);
  talk2e->CheckBox63->SetChecked(true);
  EXPECT_FALSE(talk2e->CheckBox61->Checked());
  EXPECT_FALSE(talk2e->CheckBox65->Checked());
  EXPECT_TRUE(LogContains(u8"「確定で自動的に表示する。」のチェックを入れました。"));
  // The exclusion works from both sides: CheckBox63 took CheckBox65 off above, and CheckBox65 now
  // takes CheckBox63 off.
  talk2e->CheckBox65->SetChecked(true);
  EXPECT_FALSE(talk2e->CheckBox63->Checked());
  // With sentence mode on, "send before the caret" and the automatic commits never stay on together.
  talk2e->CheckBox64->SetChecked(true);
  EXPECT_TRUE(talk2e->CheckBox8->Checked());
  EXPECT_TRUE(LogContains(u8"「表示1」ページの「空行のみ改行」のチェックを入れました。"));
  talk2e->CheckBox53->SetChecked(true);
  EXPECT_FALSE(talk2e->CheckBox65->Checked());
  talk2e->CheckBox61->SetChecked(true);
  EXPECT_FALSE(talk2e->CheckBox53->Checked());
  // The question mark needs the sentence mode; leaving it takes both followers off.
  talk2e->CheckBox64->SetChecked(false);
  // Ticking the follower brings its requirement along instead of being refused, unlike CheckBox36,
  // which springs back when CheckBox35 is off.
  talk2e->CheckBox110->SetChecked(true);
  EXPECT_TRUE(talk2e->CheckBox64->Checked());
  talk2e->CheckBox121->SetChecked(true);
  talk2e->CheckBox64->SetChecked(false);
  EXPECT_FALSE(talk2e->CheckBox110->Checked());
  EXPECT_FALSE(talk2e->CheckBox121->Checked());
}

TEST_F(InputAutomationTest, UntickingTheWarningOptionsRestsTheFrame) {
  talk2e->CheckBox15->SetChecked(true);
  talk2e->CheckBox51->SetChecked(true);
  // Edit21 is left as the form sets it; 45 characters have to reach that limit for the frame to
  // turn red.
  Type(std::string(45, 'a'));
  EXPECT_TRUE(FrameRed());
  talk2e->CheckBox51->SetChecked(false);
  EXPECT_TRUE(FrameAtRest());
  EXPECT_EQ(talk2e->Timer3->Interval(), 15000);  // the length option leaves the timer alone
  talk2e->CheckBox15->SetChecked(false);
  EXPECT_EQ(talk2e->Timer3->Interval(), 0);
}

TEST_F(InputAutomationTest, InputOptionsWithExclusions) {
  // The line break inside the box is refused in the parallel display.
  Set(talk2e->CheckBox9);
  // A refused option springs back unticked and a notice tells why; the display mode already chosen
  // wins.
  talk2e->CheckBox35->SetChecked(true);
  EXPECT_FALSE(talk2e->CheckBox35->Checked());
  EXPECT_TRUE(LogContains(u8"「入力部内で改行」を指定すると「平行表示」は同時に指定できません。"));
  // Refused in its turn, because CheckBox35, which it depends on, has just been sent back.
  talk2e->CheckBox36->SetChecked(true);
  EXPECT_FALSE(talk2e->CheckBox36->Checked());
  EXPECT_TRUE(LogContains(u8"「入力部内で改行する」のチェックを入れてください。"));
  // F11 as erase key hides its memo row and switches off the redraw.
  talk2e->CheckBox40->SetChecked(true);
  talk2e->CheckBox47->SetChecked(true);
  EXPECT_FALSE(Ffkey_memo_9i->Edit65->Visible());
  EXPECT_TRUE(Ffkey_memo_9i->Label4->Visible());
  EXPECT_FALSE(talk2e->CheckBox40->Checked());
  talk2e->CheckBox47->SetChecked(false);
  EXPECT_TRUE(Ffkey_memo_9i->Edit65->Visible());
  EXPECT_FALSE(Ffkey_memo_9i->Label4->Visible());
  // The colour code ticks the markup display.
  talk2e->CheckBox_9s_32->SetChecked(false);
  forms::AsUser(*talk2e->UpDown8).ClickArrow(1);
  EXPECT_EQ(talk2e->Edit25->Text(), "`0");
  EXPECT_TRUE(talk2e->CheckBox_9s_32->Checked());
  // One step below "`0" there is no code, so the field becomes empty.
  forms::AsUser(*talk2e->UpDown8).ClickArrow(-1);
  EXPECT_EQ(talk2e->Edit25->Text(), "");
}

TEST_F(InputAutomationTest, PaletteRoutingOptions) {
  talk2e->CheckBox122->SetChecked(true);
  talk2e->CheckBox123->SetChecked(true);
  EXPECT_FALSE(talk2e->CheckBox122->Checked());
  talk2e->CheckBox122->SetChecked(true);
  EXPECT_FALSE(talk2e->CheckBox123->Checked());

  // Shown first, so that its disappearance below can be put down to CheckBox21.
  Fkakunin->Show();
  talk2e->CheckBox30->SetChecked(true);
  talk2e->CheckBox21->SetChecked(true);
  EXPECT_FALSE(Fkakunin->Visible());
  EXPECT_FALSE(talk2e->CheckBox30->Checked());
  EXPECT_FALSE(talk2e->CheckBox30->Visible());
  EXPECT_FALSE(talk2e->Button23->Visible());
  EXPECT_TRUE(talk2e->CheckBox11->Checked());
  // Unticking brings Button23 back into view, so the hiding is not final.
  talk2e->CheckBox21->SetChecked(false);
  EXPECT_TRUE(talk2e->Button23->Visible());

  // The box acts for one in another window: ticking it opens that window and ticks CheckBox30
  // there, and unticking takes that tick off again.
  talk2e->CheckBox120->SetChecked(true);
  EXPECT_TRUE(Ftemp_mae_9i->Visible());
  EXPECT_TRUE(Ftemp_mae_9i->CheckBox30->Checked());
  talk2e->CheckBox120->SetChecked(false);
  EXPECT_FALSE(Ftemp_mae_9i->CheckBox30->Checked());

  talk2e->CheckBox125->SetChecked(true);
  EXPECT_TRUE(F_DLL_main->CheckBox16->Checked());
  EXPECT_TRUE(LogContains(u8"「認識文を前ロール1へ転送」チェックをいれました。"));

  // Both boxes start opposite to what the button should leave, so each expectation below proves a
  // change.
  talk2e->CheckBox60->SetChecked(true);
  talk2e->CheckBox_9s_32->SetChecked(false);
  forms::AsUser(*talk2e->Button75).Click();
  EXPECT_TRUE(talk2e->CheckBox66->Checked());
  EXPECT_FALSE(talk2e->CheckBox60->Checked());
  EXPECT_TRUE(talk2e->CheckBox_9s_32->Checked());
}

}  // namespace
