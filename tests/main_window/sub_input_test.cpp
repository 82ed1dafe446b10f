/*
 * Drives the three memo fields of the sub-input window with simulated keys and pastes, then checks
 * what reaches the local display, the network and the log. Text enters a field through TypeInto,
 * EnterIn or PressIn sends the key, and results are read back through Lines, DisplayLinesSent and
 * the log helpers. Checkboxes on the main window choose the rule under test. Sent lines pile up in
 * lan until ClearSent, so loops and two-part tests clear it before they count from zero again.
 * Delays are played by advancing the loop.
 */
#include <gtest/gtest.h>

#include "external/dll_main.h"
#include "input/sub_input_9i.h"
#include "main_window/talk2e.h"
#include "platform/system/system.h"
#include "preroll/temp_mae_9i.h"
#include "tests/main_window/typist_input_support.h"
#include "tests/support/relay_tap.h"

namespace {

using hanaso_test::RelayTap;
using hanaso_test::Sj;
using hanaso_test::TeamTypistFixture;
namespace vk = forms::vk;

class SubInputTest : public TeamTypistFixture {
protected:
  void SetUp() override {
    TeamTypistFixture::SetUp();
    // Order matters here: the fields are emptied first, the loop then runs whatever that set off,
    // and only afterwards is the record of sent lines cleared, so a test starts counting from
    // nothing.
    for (forms::CustomMemo* field : Fields()) field->SetText("");
    loop.Advance(100);
    lan.ClearSent();
  }
  // Upper, lower and voice field, in that order, read from the global window pointer at each call
  // rather than kept.
  static std::array<forms::CustomMemo*, 3> Fields() {
    return {Fsub_input_9i->RichEdit1, Fsub_input_9i->RichEdit2, Fsub_input_9i->Memo1};
  }
  static forms::CustomMemo& Upper() { return *Fsub_input_9i->RichEdit1; }
  static forms::CustomMemo& Lower() { return *Fsub_input_9i->RichEdit2; }
  static forms::CustomMemo& Voice() { return *Fsub_input_9i->Memo1; }

  // Replaces the field's text as typed, caret at its end, with the focus on it.
  static void TypeInto(forms::CustomMemo& field, const std::string& text) {
    field.SetFocus();
    // Emptying goes through SetText, while the new text arrives as one user paste, so change rules
    // meet the whole text in a single step and not character by character.
    field.SetText("");
    forms::AsUser(field).Paste(text);
  }
  static void TypeInto(forms::CustomMemo& field, const std::u8string& text) { TypeInto(field, Sj(text)); }
  static void PressIn(forms::CustomMemo& field, uint16_t key, forms::ShiftState shift = 0) {
    field.SetFocus();
    forms::AsUser(field).Press(key, shift);
  }
  static void EnterIn(forms::CustomMemo& field) {
    field.SetFocus();
    // Enter is sent as a typed character, unlike the keys of PressIn, which go in as key codes.
    forms::AsUser(field).Type("\r");
  }
};

TEST_F(SubInputTest, EnterCommitsEachFieldAndEmptiesIt) {
  for (forms::CustomMemo* field : Fields()) {
    SCOPED_TRACE(field->Name());
    lan.ClearSent();
    TypeInto(*field, u8"あいう");
    EnterIn(*field);
    EXPECT_EQ(DisplayLinesSent(), SjLines({u8"あいう"}));
    EXPECT_EQ(Lines().back(), Sj(u8"あいう"));
    EXPECT_EQ(field->Text(), "");
  }
}

// The contact mark keeps a line for the monitors; an empty mark field marks nothing.
TEST_F(SubInputTest, EnterDiscardsOnlyLinesThatStartWithTheContactMark) {
  talk2e->CheckBox107->SetChecked(true);
  struct Case {
    const char8_t* mark;
    const char8_t* text;
    bool sent;
  };
  // With the mark "★", "★連絡" is held back and "連絡" goes out. An empty mark is a prefix of every
  // string, so without its own case the third row would be held back too.
  const Case cases[] = {{u8"★", u8"★連絡", false}, {u8"★", u8"連絡", true}, {u8"", u8"連絡", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(text::ToUtf8(Sj(c.text)));
    lan.ClearSent();
    talk2e->Edit42->SetText(Sj(c.mark));
    TypeInto(Lower(), c.text);
    EnterIn(Lower());
    EXPECT_EQ(DisplayLinesSent().size(), c.sent ? 1u : 0u);
    // The field empties whether or not the line was sent.
    EXPECT_EQ(Lower().Text(), "");
  }
}

TEST_F(SubInputTest, EscThenShiftEscRestoresEachFieldTheUpperOneWithoutATrailingLineEnd) {
  talk2e->CheckBox15->SetChecked(true);
  for (forms::CustomMemo* field : Fields()) {
    SCOPED_TRACE(field->Name());
    TypeInto(*field, u8"あい\r\n");
    PressIn(*field, vk::Escape);
    EXPECT_EQ(field->Text(), "");
    // The clipboard keeps the line end for the upper field as well, so its "\r\n" is dropped when
    // the text comes back and not when it is cut.
    EXPECT_EQ(sys::TheClipboard().Text(), Sj(u8"あい\r\n"));
    EXPECT_TRUE(talk2e->InputReedited);
    PressIn(*field, vk::Escape, forms::ssShift);
    EXPECT_EQ(field->Text(), Sj(field == &Upper() ? u8"あい" : u8"あい\r\n"));
  }
  EXPECT_TRUE(DisplayLinesSent().empty());
}

TEST_F(SubInputTest, F12CommitsBlankLinesAroundTheField) {
  struct Case {
    forms::CustomMemo* field;
    bool behind;  // CheckBox13
    const char8_t* text;
    std::vector<std::u8string> sent;
  };
  // An empty field counts as a blank line itself: one mark goes ahead of it and one stands for the
  // field, which makes two. CheckBox13 adds another behind, hence three. With text in the field,
  // the text takes the place of the second mark.
  const Case cases[] = {
      {&Upper(), false, u8"", {u8"$改行$", u8"$改行$"}},
      {&Voice(), true, u8"", {u8"$改行$", u8"$改行$", u8"$改行$"}},
      {&Lower(), false, u8"あい", {u8"$改行$", u8"あい"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field->Name());
    lan.ClearSent();
    talk2e->CheckBox13->SetChecked(c.behind);
    TypeInto(*c.field, c.text);
    PressIn(*c.field, vk::F12);
    EXPECT_EQ(DisplayLinesSent(), SjLines(c.sent));
    EXPECT_TRUE(c.field->Focused());
    EXPECT_FALSE(talk2e->BlankLineKeyBusy);
  }
}

TEST_F(SubInputTest, FunctionKeysUseTheMemoRowsAndTheMainWindowsTemplates) {
  talk2e->CheckBox43->SetChecked(true);
  TypeInto(Lower(), u8"あい");
  PressIn(Lower(), vk::F8);
  EXPECT_EQ(Lower().Text(), Sj(u8"「あい」"));
  // A display selection longer than the frame takes keeps whole characters.
  talk2e->CheckBox52->SetChecked(true);
  std::string long_line;
  // 130 characters of two bytes plus the "x" make 261 bytes, more than the 253 allowed below.
  for (int i = 0; i < 130; ++i) long_line += Sj(u8"あ");
  talk2e->RichEdit2->Lines().Add("x" + long_line);
  talk2e->RichEdit2->SelectAll();
  PressIn(Voice(), vk::F7);
  const std::string framed = Voice().Text();
  // Strips the opening text of Edit94 and the closing text of Edit95, leaving just the part taken
  // from the display.
  const std::string quoted = framed.substr(talk2e->Edit94->Text().size(),
                                           framed.size() - talk2e->Edit94->Text().size() - talk2e->Edit95->Text().size());
  // The leading "x" puts the double-byte characters at odd offsets. A cut between characters
  // therefore leaves an odd length, at most 1 + 2 * 126 = 253, while an even length would mean
  // half a character at the end.
  EXPECT_LE(quoted.size(), 253u);
  EXPECT_EQ(quoted.size() % 2, 1u);  // "x" and whole double-byte characters
  EXPECT_EQ(quoted.find_first_of("\r\n"), std::string::npos);
}

TEST_F(SubInputTest, F9ReturnsTheOwnLineIntoTheFieldItWasPressedIn) {
  talk2e->CheckBox32->SetChecked(true);
  TypeInto(Upper(), u8"あい");
  EnterIn(Upper());
  // The line was committed from the upper field but the key is pressed in the voice field, which
  // shows that the place of the key press decides where the text returns.
  TypeInto(Voice(), u8"");
  PressIn(Voice(), vk::F9);
  EXPECT_EQ(Voice().Text(), Sj(u8"あい"));
  EXPECT_EQ(Upper().Text(), "");
  EXPECT_NE(Lines().back(), Sj(u8"あい"));
  EXPECT_EQ(SentTo(6723), std::vector<std::string>{"undo"});
  // The end of the log entry tells the fields apart: Ｗ２ for the voice field, Ｗ１ for the upper one.
  EXPECT_TRUE(talk2e->RichEdit3->Lines().Lines().back().ends_with(Sj(u8",[自分],（Ｕｎｄｏ：サブ入力Ｗ２）")));
  PressIn(Upper(), vk::F9);
  EXPECT_TRUE(talk2e->RichEdit3->Lines().Lines().back().ends_with(Sj(u8",[自分],（Ｕｎｄｏ：サブ入力Ｗ１）")));
}

// The skill measurement counts the main box's undos only.
TEST_F(SubInputTest, F9InAFieldFeedsNoSkillCounter) {
  talk2e->CheckBox74->SetChecked(true);
  // The plain display has to come first, since CheckBox9 is set on the second pass and not taken
  // back.
  for (bool parallel : {false, true}) {
    SCOPED_TRACE(parallel);
    if (parallel) Set(talk2e->CheckBox9);
    TypeInto(Upper(), u8"あい");
    EnterIn(Upper());
    PressIn(Upper(), vk::F9);
    EXPECT_EQ(Upper().Text(), Sj(u8"あい"));
    EXPECT_EQ(talk2e->Skill.UndoCount, 0);
    EXPECT_EQ(talk2e->Skill.UndoBytes, 0);
  }
}

TEST_F(SubInputTest, F9InTheParallelDisplayReturnsTheOwnRowIntoTheVoiceField) {
  Set(talk2e->CheckBox9);
  TypeInto(Voice(), u8"あ");
  EnterIn(Voice());
  TypeInto(Voice(), u8"い");
  EnterIn(Voice());
  // Both commits share one row here, so the undo has to take back "い" alone and leave "あ◆"
  // standing.
  EXPECT_EQ(NewLines(), SjLines({u8"あい◆"}));
  TypeInto(Voice(), u8"う");
  PressIn(Voice(), vk::F9, forms::ssShift);
  EXPECT_EQ(NewLines(), SjLines({u8"あ◆"}));
  // The returned "い" lands behind the "う" already typed, so unsent text is not overwritten.
  EXPECT_EQ(Voice().Text(), Sj(u8"うい"));
}

// In all-teams mode the field's undo goes through the channel even when the
// own lines are shown locally (CheckBox33): nothing leaves the own display here.
TEST_F(SubInputTest, F9InAllTeamsModeBroadcastsAndRefillsTheField) {
  talk2e->CheckBox73->SetChecked(true);
  talk2e->CheckBox33->SetChecked(true);
  TypeInto(Lower(), u8"あい");
  EnterIn(Lower());
  // Pending work of the commit is finished and its traffic cleared before the snapshot, so
  // whatever lan holds at the end comes from F9.
  loop.RunPending();
  lan.ClearSent();
  const auto shown = Lines();
  PressIn(Lower(), vk::F9);
  EXPECT_EQ(Lower().Text(), Sj(u8"あい"));
  EXPECT_EQ(Lines(), shown);
  EXPECT_FALSE(lan.Sent().empty());
}

TEST_F(SubInputTest, ChangeRulesCommitAtSentenceMarksAndNeverAPrefillOnlyField) {
  talk2e->CheckBox61->SetChecked(true);
  // In Shift_JIS "。" is 81 42, which matches the second and third byte here. A plain byte search
  // would commit in the middle of "＝".
  TypeInto(Lower(), u8"＝B");  // 81 81 42: no "。" at a character boundary
  EXPECT_TRUE(DisplayLinesSent().empty());
  TypeInto(Lower(), u8"あ。い");
  // The mark triggers the commit but does not split it: the "い" behind it goes out in the same
  // line.
  EXPECT_EQ(DisplayLinesSent(), SjLines({u8"あ。い"}));
  EXPECT_EQ(Lower().Text(), "");
  // Switched off so that the second half runs on CheckBox63 alone.
  talk2e->CheckBox61->SetChecked(false);

  lan.ClearSent();
  talk2e->Edit31->SetText(Sj(u8"司会"));
  talk2e->CheckBox63->SetChecked(true);
  // The prefill by itself is not sent. Once "はい" follows it, the whole text goes out, prefill
  // included, and the field is left holding the prefill again.
  TypeInto(Upper(), u8"司会");
  EXPECT_TRUE(DisplayLinesSent().empty());
  TypeInto(Upper(), u8"司会はい");
  EXPECT_EQ(DisplayLinesSent(), SjLines({u8"司会はい"}));
  EXPECT_EQ(Upper().Text(), Sj(u8"司会"));
  // ESC holds the automatic commits until the next commit.
  PressIn(Upper(), vk::Escape);
  TypeInto(Upper(), u8"まだ");
  // The one line counted is still "司会はい"; "まだ" waits until Enter sends it and lifts the hold.
  EXPECT_EQ(DisplayLinesSent().size(), 1u);
  EnterIn(Upper());
  TypeInto(Upper(), u8"次");
  EXPECT_EQ(DisplayLinesSent().back(), Sj(u8"次"));
}

TEST_F(SubInputTest, VoiceFieldSettlesBeforeItsChangeRulesRun) {
  forms::AsUser(*Fsub_input_9i->CheckBox1).Click();
  EXPECT_FALSE(talk2e->CheckBox63->Checked());
  EXPECT_TRUE(LogContains(u8"「確定で自動表示」(ドラゴンスピーチ)のチェックを入れた。"));
  EXPECT_TRUE(Voice().Focused());
  // The pieces arrive 10 apart on the loop's clock. Nothing has gone out 30 after the first one,
  // and 60 later all three leave as one line, not as three.
  for (const char8_t* chunk : {u8"今日は", u8"晴れ", u8"です"}) {
    forms::AsUser(Voice()).Paste(Sj(chunk));
    loop.Advance(10);
  }
  EXPECT_TRUE(DisplayLinesSent().empty());
  loop.Advance(60);
  EXPECT_EQ(DisplayLinesSent(), SjLines({u8"今日は晴れです"}));
  EXPECT_EQ(Voice().Text(), "");
  // The timer is back at interval 0 once the phrase has been sent.
  EXPECT_EQ(Fsub_input_9i->Timer1->Interval(), 0);
  // The lower field commits at each change, the upper one does not.
  TypeInto(Lower(), u8"下");
  TypeInto(Upper(), u8"上");
  // The upper field was changed last, so "下" still being the newest line proves that "上" was not
  // sent.
  EXPECT_EQ(DisplayLinesSent().back(), Sj(u8"下"));
  EXPECT_EQ(Upper().Text(), Sj(u8"上"));

  forms::AsUser(*Fsub_input_9i->CheckBox1).Click();
  EXPECT_TRUE(LogContains(u8"「確定で自動表示」(ドラゴンスピーチ)のチェックを外した。"));
  lan.ClearSent();
  forms::AsUser(Voice()).Paste(Sj(u8"直して送る"));
  // Longer than the wait that sufficed above, so the text stays because the box is off and not
  // because time was short.
  loop.Advance(100);
  EXPECT_TRUE(DisplayLinesSent().empty());
  EXPECT_EQ(Voice().Text(), Sj(u8"直して送る"));
}

// A refused phrase stays in the field and is tried once, not at every tick.
TEST_F(SubInputTest, ATooLongSettledPhraseIsRefusedOnceAndStays) {
  forms::AsUser(*Fsub_input_9i->CheckBox1).Click();
  // 600 single-byte characters take the room of 300 full-width ones, beyond the 256 named in the
  // log message.
  const std::string phrase(600, 'a');
  forms::AsUser(Voice()).Paste(phrase);
  // Leaves time for several settling periods; a retry would show up as a second log entry.
  loop.Advance(200);
  EXPECT_EQ(Voice().Text(), phrase);
  EXPECT_TRUE(DisplayLinesSent().empty());
  EXPECT_EQ(LogCount(u8"全角256字以上の文字を送ろうとした。"), 1);
}

TEST_F(SubInputTest, TheTextFieldsLiveTextGoesToTheRelayCompanionOnceEach) {
  const RelayTap relay;
  F_DLL_main->CheckBox31->SetChecked(false);
  TypeInto(Upper(), u8"あ");
  // Shift changes no text, so the second press finds the same "あ" and must add nothing. The voice
  // field's "い" is missing from the expected list because that field is not relayed.
  PressIn(Upper(), vk::Shift);
  PressIn(Upper(), vk::Shift);
  TypeInto(Voice(), u8"い");
  PressIn(Voice(), vk::Shift);
  TypeInto(Lower(), u8"う");
  PressIn(Lower(), vk::Shift);
  EXPECT_EQ(relay.Joined(), (std::vector<std::string>{"2,6712," + Sj(u8"あ"), "2,6712," + Sj(u8"う")}));
}

TEST_F(SubInputTest, SentenceModeSplitsTheFieldAndCountsNoSkill) {
  Set(talk2e->CheckBox8);
  talk2e->CheckBox64->SetChecked(true);
  talk2e->CheckBox74->SetChecked(true);
  TypeInto(Voice(), u8"あ。い。う");
  EnterIn(Voice());
  // A break mark follows each sentence that ends in "。"; the unfinished "う" gets none.
  EXPECT_EQ(DisplayLinesSent(), SjLines({u8"あ。", u8"$改行$", u8"い。", u8"$改行$", u8"う"}));
  EXPECT_EQ(Voice().Text(), "");
  EXPECT_EQ(talk2e->Skill.AutoEnterCount, 0);
}

TEST_F(SubInputTest, TheFieldsDesignedCommitsWholeAndBySentence) {
  Set(talk2e->CheckBox8);
  talk2e->CheckBox64->SetChecked(true);
  TFsub_input_9i& w = *Fsub_input_9i;
  Voice().SetText(Sj(u8"あ。い"));
  // Calls the window's methods directly, without a key. SubmitSubInput follows sentence mode and
  // splits, CommitSubInput sends "う。え" whole, and CommitSubInputWithAutoBreak adds a break mark
  // after "お。". Each returns 0 here.
  EXPECT_EQ(w.SubmitSubInput(w.Fields[TFsub_input_9i::kVoiceField]), 0);
  EXPECT_EQ(DisplayLinesSent(), SjLines({u8"あ。", u8"$改行$", u8"い"}));
  lan.ClearSent();
  Upper().SetText(Sj(u8"う。え"));
  EXPECT_EQ(w.CommitSubInput(w.Fields[TFsub_input_9i::kUpperField]), 0);
  Lower().SetText(Sj(u8"お。"));
  EXPECT_EQ(w.CommitSubInputWithAutoBreak(w.Fields[TFsub_input_9i::kLowerField]), 0);
  EXPECT_EQ(DisplayLinesSent(), SjLines({u8"う。え", u8"お。", u8"$改行$"}));
}

TEST_F(SubInputTest, AFieldsKeyArmsTheWarningTimer) {
  talk2e->CheckBox15->SetChecked(true);
  PressIn(Lower(), 'A', 0);
  EXPECT_EQ(talk2e->Timer3->Interval(), 15000);
}

TEST_F(SubInputTest, WindowHandlers) {
  // A wrong height is set on purpose: the drag must bring the splitter back to 3.
  Fsub_input_9i->Splitter3->SetHeight(10);
  forms::AsUser(*Fsub_input_9i->Splitter3).DragSplitter(40);
  EXPECT_EQ(Fsub_input_9i->RichEdit1->Height(), 121);
  EXPECT_EQ(Fsub_input_9i->Splitter3->Height(), 3);
  forms::AsUser(*Fsub_input_9i->Splitter3).DragSplitter(-200);
  // Dragging up by 200 from a height of 121 would go below zero, so the field stops at 2.
  EXPECT_EQ(Fsub_input_9i->RichEdit1->Height(), 2);
  // Each marker's handle moves the column its panel marks.
  forms::AsUser(*Fsub_input_9i->Splitter1).DragSplitter(30);
  forms::AsUser(*Fsub_input_9i->Splitter2).DragSplitter(-50);
  // Both widths are 200 plus the drag: 200 + 30 and 200 - 50.
  EXPECT_EQ(Fsub_input_9i->Panel2->Width(), 230);
  EXPECT_EQ(Fsub_input_9i->Panel3->Width(), 150);

  talk2e->CheckBox115->SetChecked(true);
  Fsub_input_9i->SetWindowState(forms::WindowState::Minimized);
  // With CheckBox115 on, the resize handler undoes the minimizing; it is called directly here.
  Fsub_input_9i->FormResize(Fsub_input_9i);
  EXPECT_EQ(Fsub_input_9i->WindowState(), forms::WindowState::Normal);

  talk2e->CheckBox_9s_34->SetChecked(true);
  Fsub_input_9i->CheckBox2->SetChecked(true);
  EXPECT_FALSE(talk2e->CheckBox_9s_34->Checked());
  Ftemp_mae_9i->CheckBox29->SetChecked(true);
  // CheckBox_sub_45 is off before CheckBox2 is cleared, and in that state clearing it also clears
  // CheckBox29.
  talk2e->CheckBox_sub_45->SetChecked(false);
  Fsub_input_9i->CheckBox2->SetChecked(false);
  EXPECT_FALSE(Ftemp_mae_9i->CheckBox29->Checked());
}

}  // namespace
