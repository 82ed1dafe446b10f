// The correction keys of the rolls: F6 and its variants fill and send the
// correction-send window, F4 corrects from the reading script, F6 outside
// confirm mode builds the word list, F7 writes a correction note and F5
// hands a selection to the ruby page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "correction/teisei.h"
#include "input/sub_input_9i.h"
#include "tests/preroll/template_roll_support.h"

namespace hanaso_test {
namespace {

using forms::vk::F4;
using forms::vk::F5;
using forms::vk::F6;
using forms::vk::F7;

constexpr uint16_t kCorrectionPort = 6739;
// Kept as plain numbers because SetUp writes them as decimal captions into the labels the colours
// come from. The tests expect colour 1 on a correction, colour 2 on a target and colour 5 on a
// line confirmed unchanged.
constexpr gfx::Color kColour1 = 255, kColour2 = 16711680, kColour5 = 32768;

// Both edits of the correction window start empty, so an empty Target() later means that the key
// did not fill it. RadioButton15 is the choice that adds no colour codes to the line; tests that
// want codes pick another button.
class TemplateRollCorrectionKeys : public TemplateRollFixture {
protected:
  void SetUp() override {
    TemplateRollFixture::SetUp();
    talk2e->CheckBox66->SetChecked(true);
    talk2e->Label_9s_c[0]->SetCaption(std::to_string(kColour1));
    talk2e->Label_9s_c[1]->SetCaption(std::to_string(kColour2));
    talk2e->Label_9s_c[4]->SetCaption(std::to_string(kColour5));
    F_teisei->RadioButton2->SetChecked(true);
    F_teisei->RadioButton15->SetChecked(true);
    F_teisei->Edit1->SetText("");
    F_teisei->Edit2->SetText("");
  }
  // Roll 3 as the display echo, roll 1 in confirm mode with its F6 keys.
  void KeepDisplayInRoll3() { Pre().CheckBox25->SetChecked(true); }
  // Both boxes are needed. With confirm mode alone F6 leaves the target empty, as
  // F6InRoll1NeedsConfirmModeWithItsOption checks.
  void ConfirmInRoll1() {
    Pre().CheckBox30->SetChecked(true);
    Pre().CheckBox49->SetChecked(true);
  }
  // The length counts from the start, so the start is set first. Both are in bytes, two for each
  // full-width character.
  void Select(forms::RichEdit& roll, int start, int length) {
    roll.SetSelStart(start);
    roll.SetSelLength(length);
  }
  std::string Target() const { return F_teisei->Edit1->Text(); }
  std::string Correction() const { return F_teisei->Edit2->Text(); }
  std::vector<std::string> Corrections() const { return SentTo(kMember1, kCorrectionPort); }
};

TEST_F(TemplateRollCorrectionKeys, AWholeLineCorrectionAfterASelectedTargetIsRefusedUntilAWholeLineTarget) {
  KeepDisplayInRoll3();
  Fill(Roll(3), {u8"明日は晴れ", u8"明日は雨", u8"今日は雨"});
  // The first three characters take six bytes, so 6 and 4 select the last two characters. Position
  // 4, checked below, is the character just before them and has to keep its colour.
  Select(Roll(3), 6, 4);
  Key(Roll(3), F6);
  EXPECT_EQ(Target(), Sj(u8"晴れ"));
  EXPECT_EQ(Roll(3).ColorAt(6), kColour2);
  EXPECT_EQ(Roll(3).ColorAt(4), Roll(3).Font().Color);

  // A caret without a selection stands for the whole line. That does not fit a target that was
  // only part of a line, so the key is refused, the old target stays and nothing is sent.
  Roll(3).SetSelStart(Roll(3).LineIndex(1));
  Key(Roll(3), F6, forms::ssShift);
  EXPECT_TRUE(LogContains(u8"「元文」を範囲選択して指定したのに、「訂正文」で1行全体を指定しようとした。"));
  EXPECT_EQ(Target(), Sj(u8"晴れ"));
  EXPECT_TRUE(Corrections().empty());

  // A whole-line target clears the flag; the whole-line correction then goes out.
  Roll(3).SetSelStart(Roll(3).LineIndex(1) + 2);
  Key(Roll(3), F6);
  // The whole line is taken and coloured, yet the caret comes back to the place where it stood.
  EXPECT_EQ(Roll(3).SelStart(), Roll(3).LineIndex(1) + 2);
  EXPECT_EQ(Roll(3).ColorAt(Roll(3).LineIndex(1)), kColour2);
  Roll(3).SetSelStart(Roll(3).LineIndex(2));
  Key(Roll(3), F6, forms::ssShift);
  EXPECT_EQ(Correction(), Sj(u8"今日は雨"));
  EXPECT_EQ(Roll(3).ColorAt(Roll(3).LineIndex(2)), kColour1);
  ASSERT_EQ(Corrections().size(), 1u);
  // Only the target and the correction are compared here; the full record with its remaining
  // fields is checked in the next test.
  EXPECT_TRUE(Corrections()[0].starts_with(Sj(u8"明日は雨,今日は雨,")));
}

TEST_F(TemplateRollCorrectionKeys, ASelectedCorrectionIsWrappedInTheChosenColourAndSent) {
  KeepDisplayInRoll3();
  Pre().CheckBox46->SetChecked(true);
  // Picks the colour whose codes are expected around the correction, in place of the uncoded
  // choice made in SetUp.
  F_teisei->RadioButton8->SetChecked(true);
  Fill(Roll(3), {u8"晴れ", u8"雨です"});
  Key(Roll(3), F6);
  // The first F6 took the whole first line as target. A selected correction may follow a
  // whole-line target; only the reverse pairing is refused.
  Select(Roll(3), Roll(3).LineIndex(1), 2);
  Key(Roll(3), F6, forms::ssShift);
  EXPECT_EQ(Lines(Roll(3)), (std::vector<std::string>{Sj(u8"晴れ"), Sj(u8"`2雨`0です")}));
  // The selection grows from two bytes to six: two for the opening code, two for the character and
  // two for the closing code. Offset 6 is thus the first byte after it, which has to keep the font
  // colour.
  EXPECT_EQ(Roll(3).SelText(), Sj(u8"`2雨`0"));
  EXPECT_EQ(Roll(3).ColorAt(Roll(3).LineIndex(1)), kColour1);
  EXPECT_EQ(Roll(3).ColorAt(Roll(3).LineIndex(1) + 6), Roll(3).Font().Color);
  // The member gets the bare correction: the colour codes are put into the roll but not into this
  // field.
  EXPECT_EQ(Corrections(), std::vector<std::string>{Sj(u8"晴れ,雨,false,1,1")});
  EXPECT_FALSE(Pre().TargetIsSelection.Roll3);
}

TEST_F(TemplateRollCorrectionKeys, CtrlF6ConfirmsTheLineUnchangedAndMovesOn) {
  ConfirmInRoll1();
  Pre().CheckBox46->SetChecked(true);
  F_teisei->RadioButton9->SetChecked(true);
  Fill(Roll(1), {u8"明日", u8"次の行"}, 2);
  Key(Roll(1), F6, forms::ssCtrl);
  EXPECT_EQ(Target(), Sj(u8"明日"));
  EXPECT_EQ(Correction(), Sj(u8"明日"));
  EXPECT_EQ(Lines(Roll(1))[0], Sj(u8"`3明日`0"));
  EXPECT_EQ(Roll(1).ColorAt(0), kColour5);
  // The wrapped line is eight bytes long: a code of two, four of text and a code of two. Position
  // 7 is its last byte, so the closing code is coloured as well.
  EXPECT_EQ(Roll(1).ColorAt(7), kColour5);
  EXPECT_EQ(Roll(1).SelStart(), Roll(1).LineIndex(1));
  EXPECT_EQ(Roll(1).SelLength(), 0);
  ASSERT_EQ(Corrections().size(), 1u);
  EXPECT_TRUE(Corrections()[0].starts_with(Sj(u8"明日,明日,")));
  EXPECT_TRUE(Corrections()[0].ends_with(",2"));

  // With "無し" the line stays as it was.
  F_teisei->RadioButton15->SetChecked(true);
  Fill(Roll(1), {u8"明日"});
  // Shift added to Ctrl+F6 still confirms the line: it is coloured, but no codes are added to it.
  Key(Roll(1), F6, forms::ssCtrl | forms::ssShift);
  EXPECT_EQ(Lines(Roll(1))[0], Sj(u8"明日"));
  EXPECT_EQ(Roll(1).ColorAt(0), kColour5);
}

TEST_F(TemplateRollCorrectionKeys, F6InRoll1NeedsConfirmModeWithItsOption) {
  Pre().CheckBox30->SetChecked(true);
  Fill(Roll(1), {u8"明日"});
  Key(Roll(1), F6);
  EXPECT_EQ(Target(), "");
  Pre().CheckBox49->SetChecked(true);
  Key(Roll(1), F6);
  EXPECT_EQ(Target(), Sj(u8"明日"));
  // Plain F6 only sets the target; nothing goes out until a correction has been given.
  EXPECT_TRUE(Corrections().empty());
}

TEST_F(TemplateRollCorrectionKeys, TargetOnlyModeLeavesTheCorrectionToTheCorrectionWindow) {
  KeepDisplayInRoll3();
  Pre().CheckBox57->SetChecked(true);
  // Hidden first, so that the window being visible later can only come from the key.
  F_teisei->Hide();
  Fill(Roll(3), {u8"", u8"明日は晴れ"});
  Key(Roll(3), F6);
  EXPECT_TRUE(LogContains(u8"「元文」が空行です。"));
  // An empty line is refused before the window is opened, so a useless target does not bring it
  // up.
  EXPECT_FALSE(F_teisei->Visible());

  Roll(3).SetSelStart(Roll(3).LineIndex(1));
  Key(Roll(3), F6);
  EXPECT_EQ(Target(), Sj(u8"明日は晴れ"));
  // The correction starts as a copy of the target and the focus moves to it, so the user edits the
  // line in the correction window instead of in the roll.
  EXPECT_EQ(Correction(), Sj(u8"明日は晴れ"));
  EXPECT_EQ(Roll(3).SelText(), Sj(u8"明日は晴れ"));
  EXPECT_EQ(Roll(3).ColorAt(Roll(3).LineIndex(1)), kColour2);
  EXPECT_TRUE(F_teisei->Visible());
  EXPECT_TRUE(F_teisei->Edit2->Focused());

  Key(Roll(3), F6, forms::ssShift);
  EXPECT_TRUE(LogContains(u8"「元文のみ指定、訂正送信Wで訂正」チェックの時は、Shift+F6は使えません。"));
  EXPECT_TRUE(Corrections().empty());
}

TEST_F(TemplateRollCorrectionKeys, F4CorrectsTheLastCommittedTextFromTheReadingScript) {
  Pre().CheckBox40->SetChecked(true);
  talk2e->CommitText(Sj(u8"今日は雨"));
  Pre().CheckBox41->SetChecked(true);
  // Any non-empty value will do; it is there so that the clearing checked below can be seen.
  Pre().FiredRuleTrail = "trail";
  // The first line takes six bytes plus its break, so position 8 lies in the second line. That
  // line is the correction, while the target comes from the last commit and not from the roll.
  Fill(Roll(1), {u8"前の行", u8"今日は晴れ"}, 8);
  const int caret = Roll(1).SelStart();
  Key(Roll(1), F4);
  EXPECT_EQ(Target(), Sj(u8"今日は雨"));
  EXPECT_EQ(Correction(), Sj(u8"今日は晴れ"));
  ASSERT_EQ(Corrections().size(), 1u);
  EXPECT_TRUE(Corrections()[0].starts_with(Sj(u8"今日は雨,今日は晴れ,")));
  EXPECT_EQ(Pre().Memo1->Lines().Lines().back(), Sj(u8"【F4訂正】今日は雨　⇒今日は晴れ"));
  EXPECT_EQ(Pre().FiredRuleTrail, "");
  // Unlike Ctrl+F6, F4 leaves the caret where it was.
  EXPECT_EQ(Roll(1).SelStart(), caret);
}

TEST_F(TemplateRollCorrectionKeys, F4TargetsTheLastCommitAlsoWithLanSendingOff) {
  Pre().CheckBox40->SetChecked(true);
  talk2e->CommitText(Sj(u8"送った行"));
  // With LAN sending off the second text is committed here without being sent. It must still
  // replace the earlier one as the target, or F4 would correct a line that is no longer the
  // latest.
  talk2e->CheckBox22->SetChecked(false);
  talk2e->CommitText(Sj(u8"今日は雨"));
  Fill(Roll(1), {u8"今日は晴れ"});
  Key(Roll(1), F4);
  EXPECT_EQ(Target(), Sj(u8"今日は雨"));
}

TEST_F(TemplateRollCorrectionKeys, WithTheReadingScriptCorrectionOnF6DoesNothingInRoll1) {
  ConfirmInRoll1();
  // Confirm mode and its F6 option are both on, so this box alone is what takes F6 away from roll
  // 1.
  Pre().CheckBox40->SetChecked(true);
  Fill(Roll(1), {u8"明日"});
  Key(Roll(1), F6);
  EXPECT_EQ(Target(), "");
}

TEST_F(TemplateRollCorrectionKeys, F6OutsideConfirmModeCopiesToTheWordList) {
  Pre().CheckBox48->SetChecked(true);
  Fill(Roll(3), {u8"単語"});
  Fill(Roll(1), {u8"晴れ　はれ", u8"雨　あめ"}, 2);
  Key(Roll(1), F6);
  // The first F6 had no selection and copied the whole line with its reading. Now two bytes are
  // selected, so only the word goes to the list and only those bytes are coloured.
  Select(Roll(1), Roll(1).LineIndex(1), 2);
  Key(Roll(1), F6);
  EXPECT_EQ(Lines(Roll(3)), (std::vector<std::string>{Sj(u8"単語"), Sj(u8"晴れ　はれ"), Sj(u8"雨")}));
  EXPECT_EQ(Roll(1).ColorAt(0), kColour1);
  EXPECT_EQ(Roll(1).ColorAt(Roll(1).LineIndex(1)), kColour1);
  EXPECT_EQ(Roll(1).ColorAt(Roll(1).LineIndex(1) + 2), Roll(1).Font().Color);
  EXPECT_TRUE(Corrections().empty());
}

TEST_F(TemplateRollCorrectionKeys, F7QuotesWholeCharactersOfTheSelectionWithoutLineBreaks) {
  KeepDisplayInRoll3();
  talk2e->CheckBox52->SetChecked(true);
  std::u8string fullWidth;
  for (int i = 0; i < 150; ++i) fullWidth += u8"あ";
  std::u8string kept;
  for (int i = 0; i < 126; ++i) kept += u8"あ";
  struct Case {
    std::u8string selected;
    std::u8string quoted;
  };
  // The last case selects 300 bytes and keeps 252, which is 126 whole characters. A cut inside a
  // two-byte character would leave half of it in the note.
  const Case cases[] = {{u8"晴れ", u8"晴れ"}, {u8"晴れ\r\nです", u8"晴れです"}, {fullWidth, kept}};
  for (const Case& c : cases) {
    Roll(3).SetText(Sj(c.selected));
    Roll(3).SelectAll();
    Key(Roll(3), F7);
    // The whole text is compared, so a quote left over from the previous case would fail here:
    // each F7 replaces what the box held.
    EXPECT_EQ(talk2e->RichEdit1->Text(), talk2e->Edit94->Text() + Sj(c.quoted) + talk2e->Edit95->Text());
    EXPECT_TRUE(talk2e->RichEdit1->Focused());
  }
}

TEST_F(TemplateRollCorrectionKeys, F7GoesToTheVisibleInputBox) {
  KeepDisplayInRoll3();
  talk2e->CheckBox52->SetChecked(true);
  Fill(Roll(3), {u8"晴れ"});
  Roll(3).SelectAll();
  Fsub_input_9i->Show();
  // Another page is put in front first, so that the key has to bring the input page forward
  // itself.
  Fsub_input_9i->PageControl1->SetActivePage(Fsub_input_9i->TabSheet3);
  Key(Roll(3), F7);
  EXPECT_EQ(Fsub_input_9i->PageControl1->ActivePage(), Fsub_input_9i->TabSheet1);
  EXPECT_EQ(Fsub_input_9i->RichEdit1->Text(), talk2e->Edit94->Text() + Sj(u8"晴れ") + talk2e->Edit95->Text());
  EXPECT_TRUE(Fsub_input_9i->RichEdit1->Focused());

  Fsub_input_9i->Hide();
  talk2e->Panel1->SetVisible(false);
  // Emptied so that the last check can show that no note was written into the hidden input box.
  talk2e->RichEdit1->SetText("");
  Key(Roll(3), F7);
  ASSERT_FALSE(dialogs.Records.empty());
  EXPECT_EQ(dialogs.Records.back().Text, Sj(u8"入力部かサブ入力ウィンドのどちらかを表示してください。"));
  EXPECT_EQ(talk2e->RichEdit1->Text(), "");
}

TEST_F(TemplateRollCorrectionKeys, F5HandsTheSelectionToTheRubyPage) {
  KeepDisplayInRoll3();
  talk2e->CheckBox46->SetChecked(true);
  Pre().CheckBox29->SetChecked(true);
  Fsub_input_9i->Hide();
  Fill(Roll(3), {u8"漢字です"});
  // Dialogs may have been recorded earlier, so only the one added by the key is counted.
  const size_t dialogsBefore = dialogs.Records.size();
  Key(Roll(3), F5);
  ASSERT_EQ(dialogs.Records.size(), dialogsBefore + 1);
  EXPECT_EQ(dialogs.Records.back().Text,
            Sj(u8"範囲選択してください。") + "\r\n" + Sj(u8"選択部分を「ルビ送信」の「元文」にコピーします。"));
  EXPECT_FALSE(Fsub_input_9i->Visible());

  // Four bytes select the two kanji and leave the rest of the line out of the ruby base.
  Select(Roll(3), 0, 4);
  Key(Roll(3), F5);
  EXPECT_TRUE(Fsub_input_9i->Visible());
  EXPECT_EQ(Fsub_input_9i->PageControl1->ActivePage(), Fsub_input_9i->TabSheet3);
  EXPECT_EQ(Fsub_input_9i->Edit1->Text(), Sj(u8"漢字"));
  EXPECT_TRUE(Fsub_input_9i->Edit2->Focused());

  // The bracketed readings of the ruby page do without the main option.
  Fsub_input_9i->CheckBox2->SetChecked(true);
  talk2e->CheckBox46->SetChecked(false);
  // If switching CheckBox46 off had taken this box with it, the check below would say nothing
  // about F5 with its option on.
  ASSERT_TRUE(Pre().CheckBox29->Checked());
  Key(Roll(3), F5);
  EXPECT_FALSE(talk2e->CheckBox46->Checked());
}

TEST_F(TemplateRollCorrectionKeys, WithoutTheDisplayEchoRoll3TakesNoCorrectionKey) {
  // The options of F5 and F7 are on and text is selected, so the display echo that was not
  // switched on is what holds the keys back.
  Pre().CheckBox29->SetChecked(true);
  talk2e->CheckBox52->SetChecked(true);
  Fill(Roll(3), {u8"晴れ"});
  Roll(3).SelectAll();
  // The state before the keys is kept and compared, since these boxes need not be empty at this
  // point.
  const std::string input = talk2e->RichEdit1->Text();
  const std::string rubyBase = Fsub_input_9i->Edit1->Text();
  const size_t dialogsBefore = dialogs.Records.size();
  for (uint16_t key : {F5, F6, F7}) Key(Roll(3), key);
  EXPECT_EQ(Target(), "");
  EXPECT_EQ(talk2e->RichEdit1->Text(), input);
  EXPECT_EQ(Fsub_input_9i->Edit1->Text(), rubyBase);
  EXPECT_EQ(dialogs.Records.size(), dialogsBefore);
}

}  // namespace
}  // namespace hanaso_test
