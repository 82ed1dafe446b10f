/*
 * Checks how the reading of a converted word is captured and how F1 inserts it beside that word. A
 * key installs a hook, a conversion then fills ImeReading and the caret pair PrevReadingCaret and
 * ReadingCaret, and F1 uses these to place the reading. Focus matters, because leaving a box
 * removes the hook and a conversion without it captures nothing. Positions are CP932 byte offsets,
 * two for a kanji or full-width kana and one for half-width katakana.
 */
#include <gtest/gtest.h>

#include <string>

#include "input/fkey_memo_9i.h"
#include "input/sub_input_9i.h"
#include "main_window/talk2e.h"
#include "preroll/temp_mae_9i.h"
#include "tests/main_window/typist_input_support.h"

namespace {

using hanaso_test::Sj;
using hanaso_test::TypistFixture;
namespace vk = forms::vk;

class ReadingCaptureTest : public TypistFixture {
protected:
  // "前" typed, the caret moved with End (which installs the hook), then
  // "今日" converted from the reading the input method gives.
  void TypeAndConvert(const std::string& reading = Sj(u8"きょう")) {
    Type(u8"前");
    Press(vk::End);
    Convert(*talk2e->RichEdit1, Sj(u8"今日"), reading);
  }
  // Plays one conversion in the order composition, commit, end. The composition text stays "きょう"
  // (6 bytes) whatever the word is; the tests depend on the word and reading passed to the commit.
  static void Convert(forms::TextControl& box, const std::string& word, const std::string& reading) {
    forms::AsUser user(box);
    user.UpdateComposition(Sj(u8"きょう"), 6);
    user.CommitComposition(word, reading);
    user.EndComposition();
  }
  int Caret() const { return talk2e->RichEdit1->SelStart(); }
};

// The expected carets are byte sums. For ruby, "前" 2, "`r" 2, "きょう" 6, "`s" 2 and "今日" 4 make 16;
// "ｷｮｳ" takes 3 bytes instead of 6, which gives 13. In the bracket form the full-width brackets
// add 2 bytes each, so the totals are the same.
TEST_F(ReadingCaptureTest, F1InsertsTheReadingInTheChosenFormAndPlace) {
  struct Case {
    forms::CheckBox* option;
    forms::RadioButton* form;
    const char8_t* expected;
    int caret;
  };
  const Case cases[] = {
      {talk2e->CheckBox59, talk2e->RadioButton3, u8"前`rきょう`s今日", 16},
      {talk2e->CheckBox59, talk2e->RadioButton2, u8"前`rキョウ`s今日", 16},
      {talk2e->CheckBox59, talk2e->RadioButton1, u8"前`rｷｮｳ`s今日", 13},
      {talk2e->CheckBox58, talk2e->RadioButton3, u8"前今日（きょう）", 16},
      {talk2e->CheckBox58, talk2e->RadioButton1, u8"前今日（ｷｮｳ）", 13},
  };
  for (const Case& c : cases) {
    c.option->SetChecked(true);
    c.form->SetChecked(true);
    // Types the text afresh and presses End, which brings back the hook that the previous round's
    // F1 removed.
    TypeAndConvert();
    // The stored form does not depend on the radio buttons; the chosen form is applied when F1
    // inserts the reading.
    EXPECT_EQ(talk2e->ImeReading, Sj(u8"ｷｮｳ")) << "kept in half-width katakana";
    EXPECT_EQ(talk2e->PrevReadingCaret, 2);
    // The pair encloses the word: "今日" starts behind "前" at 2 and ends 4 bytes later.
    EXPECT_EQ(talk2e->ReadingCaret, 6);
    Press(vk::F1);
    EXPECT_EQ(Input(), Sj(c.expected)) << text::ToUtf8(Sj(c.expected));
    EXPECT_EQ(Caret(), c.caret) << "after the word";
    EXPECT_EQ(talk2e->ImeReading, "");
    EXPECT_EQ(talk2e->ReadingCaret, c.caret);
    EXPECT_FALSE(talk2e->ImeComposing);
    EXPECT_TRUE(talk2e->RichEdit1->Focused());
    EXPECT_FALSE(talk2e->ImeReadingHookInstalled()) << "leaving the box removed it until the next key";
  }
}

// The first key of the input method installs the hook, even with no other key before it.
TEST_F(ReadingCaptureTest, AConversionWithoutAnEarlierKeyIsCaptured) {
  talk2e->CheckBox59->SetChecked(true);
  Convert(*talk2e->RichEdit1, Sj(u8"今日"), Sj(u8"ｷｮｳ"));
  Press(vk::F1);
  EXPECT_EQ(Input(), Sj(u8"`rきょう`s今日"));
  // With no "前" in front, the sum is 2 + 6 + 2 + 4 = 14.
  EXPECT_EQ(Caret(), 14);
}

TEST_F(ReadingCaptureTest, EnterEscAndF12DiscardTheReadingAndF1InsertsNothing) {
  talk2e->CheckBox59->SetChecked(true);
  // Gives the memo row a text, so that an F1 falling through to it would show up in the box.
  Ffkey_memo_9i->Edit45->SetText(Sj(u8"メモ"));
  const std::function<void()> keys[] = {[this] { Enter(); }, [this] { Press(vk::Escape); },
                                        [this] { Press(vk::F12); }};
  for (const auto& key : keys) {
    TypeAndConvert();
    key();
    EXPECT_EQ(talk2e->ImeReading, "");
    EXPECT_EQ(talk2e->ReadingCaret, 0);
    EXPECT_EQ(talk2e->PrevReadingCaret, 0);
    // Read after the key, because the key itself may change the box; just the effect of F1 is
    // compared.
    const std::string before = Input();
    Press(vk::F1);
    EXPECT_EQ(Input(), before) << "neither reading nor memo text";
  }
  talk2e->CheckBox59->SetChecked(false);
  Type(u8"");
  Press(vk::F1);
  EXPECT_EQ(Input(), Sj(u8"メモ")) << "without reading capture F1 is the memo row again";
}

TEST_F(ReadingCaptureTest, TheHookFollowsKeysAndLeavingTheBox) {
  talk2e->CheckBox58->SetChecked(true);
  TypeAndConvert();
  // F1 takes the hook out, so the loop starts without one and shows that none of these keys puts
  // it back.
  Press(vk::F1);
  EXPECT_FALSE(talk2e->ImeReadingHookInstalled());
  for (uint16_t key : {vk::Up, vk::Down, vk::F2, vk::F9, vk::F11, vk::F12}) {
    Press(key);
    EXPECT_FALSE(talk2e->ImeReadingHookInstalled()) << key;
  }
  Press(vk::Left);
  EXPECT_TRUE(talk2e->ImeReadingHookInstalled());
  Fsub_input_9i->RichEdit1->SetFocus();
  EXPECT_FALSE(talk2e->ImeReadingHookInstalled()) << "RichEdit1Exit";
  // A composition that starts elsewhere finds no hook: nothing captured.
  Convert(*Fsub_input_9i->RichEdit1, Sj(u8"今日"), Sj(u8"ｷｮｳ"));
  EXPECT_EQ(talk2e->ImeReading, "");
}

// The hook keeps the carets of the three sub-input fields with the main box's.
TEST_F(ReadingCaptureTest, TheHookKeepsTheSubInputFieldsCaretPairs) {
  talk2e->CheckBox59->SetChecked(true);
  forms::TextControl* fields[] = {Fsub_input_9i->RichEdit1, Fsub_input_9i->RichEdit2, Fsub_input_9i->Memo1};
  for (int i = 0; i < 3; ++i) {
    // The fields get 1, 2 and 3 letters with the caret at the end, so mixed-up fields would give a
    // wrong number.
    fields[i]->SetText(std::string(static_cast<size_t>(i + 1), 'a'));
    fields[i]->SetSelStart(i + 1);
  }
  TypeAndConvert();
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(talk2e->SubReadingCarets[static_cast<size_t>(i)].ReadingCaret, i + 1);
    // The conversion ran in the main box, so these carets did not move: the current value is
    // recorded and the previous one is still 0.
    EXPECT_EQ(talk2e->SubReadingCarets[static_cast<size_t>(i)].PrevReadingCaret, 0);
  }
  // A sub-input field's own key installs the hook; its conversion moves its pair.
  Fsub_input_9i->Memo1->SetFocus();
  // The focus change removed the hook, and no key is pressed in this field, so the test installs
  // it directly.
  talk2e->InstallImeReadingHook();
  Convert(*Fsub_input_9i->Memo1, Sj(u8"明日"), Sj(u8"ｱｼﾀ"));
  EXPECT_EQ(talk2e->SubReadingCarets[2].PrevReadingCaret, 3);
  // The caret stood behind "aaa" at 3, and "明日" adds 4 bytes.
  EXPECT_EQ(talk2e->SubReadingCarets[2].ReadingCaret, 7);
  EXPECT_EQ(talk2e->ImeReading, Sj(u8"ｱｼﾀ"));
}

TEST_F(ReadingCaptureTest, F1InASubInputFieldPutsTheRubyBeforeItsWord) {
  talk2e->CheckBox59->SetChecked(true);
  talk2e->RadioButton3->SetChecked(true);
  forms::CustomMemo& field = *Fsub_input_9i->RichEdit2;
  field.SetText("");
  field.SetFocus();
  forms::AsUser(field).Paste(Sj(u8"前"));
  forms::AsUser(field).Press(vk::End);
  Convert(field, Sj(u8"今日"), Sj(u8"きょう"));
  forms::AsUser(field).Press(vk::F1);
  EXPECT_EQ(field.Text(), Sj(u8"前`rきょう`s今日"));
  EXPECT_EQ(field.SelStart(), 16) << "after the word";
  EXPECT_EQ(Input(), "") << "the main box is untouched";
  forms::AsUser(field).Press(vk::End);
  // Stops here if the hook is not in place, since the check after the focus change would then pass
  // without proving anything.
  ASSERT_TRUE(talk2e->ImeReadingHookInstalled());
  talk2e->RichEdit1->SetFocus();
  EXPECT_FALSE(talk2e->ImeReadingHookInstalled()) << "leaving the field removes the hook";
}

// A second commit with an identical reading counts as no new capture. The box grows to 10 bytes,
// yet the pair stays at 2 and 6, around the first "今日".
TEST_F(ReadingCaptureTest, TheSameReadingTwiceKeepsTheFirstCarets) {
  talk2e->CheckBox59->SetChecked(true);
  TypeAndConvert();
  forms::AsUser user(*talk2e->RichEdit1);
  user.CommitComposition(Sj(u8"今日"), Sj(u8"きょう"));
  EXPECT_EQ(Input(), Sj(u8"前今日今日"));
  EXPECT_EQ(talk2e->PrevReadingCaret, 2);
  EXPECT_EQ(talk2e->ReadingCaret, 6);
}

TEST_F(ReadingCaptureTest, BadReadingsAndStaleCaretsSplitNothing) {
  talk2e->CheckBox59->SetChecked(true);
  // These are 300 half-width kana of one byte each. The reading is dropped whole and not
  // shortened, so F1 has nothing to insert.
  TypeAndConvert(std::string(300, '\xB1'));
  EXPECT_EQ(talk2e->ImeReading, "") << "longer than the input method's buffer";
  Press(vk::F1);
  EXPECT_EQ(Input(), Sj(u8"前今日"));

  struct Case {
    int prevCaret;
    const char8_t* expected;
  };
  // Offset 3 lies between the two bytes of "今" and must go back to 2. 999 is brought down to the
  // end of the text, which puts the ruby behind the word, and -5 is raised to 0. The finished text
  // is 16 bytes long each time, and the caret ends there.
  for (auto [prevCaret, expected] : {Case{3, u8"前`rきょう`s今日"}, Case{999, u8"前今日`rきょう`s"},
                                     Case{-5, u8"`rきょう`s前今日"}}) {
    TypeAndConvert();
    talk2e->PrevReadingCaret = prevCaret;
    Press(vk::F1);
    EXPECT_EQ(Input(), Sj(expected)) << prevCaret;
    EXPECT_EQ(Caret(), 16) << prevCaret;
  }
}

// The box holds 500 bytes, and 504 with "今日". The ruby "`rきょう`s" would need 10 more, so it is left
// out as a whole and the log says so; a part of it would leave a broken mark.
TEST_F(ReadingCaptureTest, AFullBoxTakesNoBrokenRuby) {
  talk2e->CheckBox59->SetChecked(true);
  std::string full;
  for (int i = 0; i < 250; ++i) full += Sj(u8"あ");
  Type(full);
  Press(vk::End);
  Convert(*talk2e->RichEdit1, Sj(u8"今日"), Sj(u8"ｷｮｳ"));
  Press(vk::F1);
  EXPECT_EQ(Input(), full + Sj(u8"今日"));
  EXPECT_TRUE(LogContains(u8"入力部がいっぱいなので、入力読みを挿入しませんでした。"));
}

// While ruby is on, Label2 stands in place of the memo row's Edit45 and CheckBox1; unticking
// CheckBox59 brings both back.
TEST_F(ReadingCaptureTest, OptionsExcludeEachOtherAndReplaceTheMemoRow) {
  TFfkey_memo_9i& memo = *Ffkey_memo_9i;
  talk2e->CheckBox58->SetChecked(true);
  EXPECT_TRUE(LogContains(u8"「下の文字で入力読みを囲う」のチェックを入れました。"));
  talk2e->CheckBox59->SetChecked(true);
  EXPECT_FALSE(talk2e->CheckBox58->Checked());
  EXPECT_TRUE(LogContains(u8" 「ルビにする（`r`sで囲う）」のチェックを入れました。"));
  EXPECT_TRUE(memo.Label2->Visible());
  EXPECT_FALSE(memo.Edit45->Visible());
  EXPECT_FALSE(memo.CheckBox1->Visible());
  talk2e->CheckBox59->SetChecked(false);
  EXPECT_FALSE(memo.Label2->Visible());
  EXPECT_TRUE(memo.Edit45->Visible());
  EXPECT_TRUE(memo.CheckBox1->Visible());
}

TEST_F(ReadingCaptureTest, RubySendingOptions) {
  // Cleared first, so that the tick seen below must come from CheckBox46.
  talk2e->CheckBox_9s_34->SetChecked(false);
  talk2e->CheckBox46->SetChecked(true);
  EXPECT_TRUE(talk2e->CheckBox_9s_34->Checked());

  struct Case {
    bool bracketed;
    bool templateKeeps;
  };
  Ftemp_mae_9i->CheckBox25->SetChecked(true);  // F5 to the ruby send works on the display echo
  for (auto [bracketed, templateKeeps] : {Case{false, false}, Case{true, true}}) {
    talk2e->CheckBox46->SetChecked(true);
    // Set again each round, because the round without brackets ends with it cleared.
    Ftemp_mae_9i->CheckBox29->SetChecked(true);
    // Brackets and ruby exclude each other: ticking the brackets ends the ruby.
    Fsub_input_9i->CheckBox2->SetChecked(bracketed);
    // Without brackets this ends the ruby and clears CheckBox29 too. With brackets the ruby has
    // already ended, and CheckBox29 keeps its tick.
    talk2e->CheckBox46->SetChecked(false);
    EXPECT_EQ(Ftemp_mae_9i->CheckBox29->Checked(), templateKeeps) << bracketed;
  }

  // Starts from a minimized window, so the button must restore it as well as set its place, size
  // and page.
  Fsub_input_9i->SetWindowState(forms::WindowState::Minimized);
  talk2e->Button73->Click();
  EXPECT_EQ(Fsub_input_9i->Left(), 0);
  EXPECT_EQ(Fsub_input_9i->Top(), 0);
  EXPECT_EQ(Fsub_input_9i->Width(), 491);
  EXPECT_EQ(Fsub_input_9i->Height(), 241);
  EXPECT_TRUE(Fsub_input_9i->Visible());
  EXPECT_EQ(Fsub_input_9i->WindowState(), forms::WindowState::Normal);
  EXPECT_EQ(Fsub_input_9i->PageControl1->ActivePage(), Fsub_input_9i->TabSheet3);
}

TEST_F(ReadingCaptureTest, MouseUpAndCaretKeysFollowTheCaret) {
  talk2e->CheckBox58->SetChecked(true);
  Type(u8"あいう");
  talk2e->RichEdit1->SetSelStart(2);
  // The caret is set beforehand to 2, behind "あ"; releasing the button must copy that position
  // into ReadingCaret.
  forms::AsUser(*talk2e->RichEdit1).MouseUp(forms::MouseButton::Left, 0, 1, 1);
  EXPECT_EQ(talk2e->ReadingCaret, 2);
  Press(vk::End);
  EXPECT_EQ(talk2e->ReadingCaret, 6);
}

}  // namespace
