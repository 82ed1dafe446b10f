/*
 * Plays one input-method conversion into the main input box and checks what the window keeps of
 * it: the reading and the carets on both sides of the word. One test runs with CheckBox58 ticked
 * and one without, through the same helper.
 */
#include <gtest/gtest.h>

#include "main_window/talk2e.h"
#include "tests/main_window/typist_input_support.h"

namespace {

using hanaso_test::Sj;
using hanaso_test::TypistFixture;

using ImeReadingTest = TypistFixture;

// The word converted: "漢字" typed behind "前" as the reading "ｶﾝｼﾞ".
void ConvertAWord() {
  forms::AsUser user(*talk2e->RichEdit1);
  user.StartComposition();
  user.UpdateComposition(Sj(u8"かんじ"), 6);
  user.CommitComposition(Sj(u8"漢字"), Sj(u8"ｶﾝｼﾞ"));
}

TEST_F(ImeReadingTest, ACommittedConversionLeavesItsReadingAndTheCaretsAroundTheWord) {
  talk2e->CheckBox58->SetChecked(true);
  Type(u8"前");
  Press(forms::vk::End);
  ConvertAWord();
  EXPECT_TRUE(talk2e->ImeComposing);
  forms::AsUser(*talk2e->RichEdit1).EndComposition();

  EXPECT_EQ(Input(), Sj(u8"前漢字"));
  EXPECT_FALSE(talk2e->ImeComposing);
  EXPECT_EQ(talk2e->ImeReading, Sj(u8"ｶﾝｼﾞ"));
  // Carets count cp932 bytes, two for a full-width character: "前" ends at 2, and "漢字" adds four
  // more, which gives 6.
  EXPECT_EQ(talk2e->PrevReadingCaret, 2) << "where the word starts";
  EXPECT_EQ(talk2e->ReadingCaret, 6) << "where it ends";
}

TEST_F(ImeReadingTest, WithoutReadingCaptureTheInputMethodLeavesNoReading) {
  Type(u8"前");
  Press(forms::vk::End);
  ConvertAWord();
  EXPECT_EQ(Input(), Sj(u8"前漢字"));
  // No EndComposition was played here, yet the flag is down; with the option ticked it stays up
  // until that call.
  EXPECT_FALSE(talk2e->ImeComposing);
  EXPECT_EQ(talk2e->ImeReading, "");
  EXPECT_EQ(talk2e->ReadingCaret, 0);
}

}  // namespace
