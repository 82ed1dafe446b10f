/*
 * Checks how ticking one option of the speech bridges changes other options, and which log lines
 * or dialogs go with it. Each test first puts the dependent boxes into the opposite state, so that
 * the change can only come from the tick under test. The column width test does the same for an
 * edit box that corrects its own content.
 */
#include <gtest/gtest.h>

#include <string>

#include "external/dll_main.h"
#include "main_window/talk2e.h"
#include "preroll/temp_mae_9i.h"
#include "tests/external/speech_bridges_support.h"

namespace {

using hanaso_test::Sj;

class SpeechPracticeBridgeOptions : public hanaso_test::SpeechBridgeFixture {};

TEST_F(SpeechPracticeBridgeOptions, TheRollOneRoutesSwitchOnRollOneConfirmation) {
  Ftemp_mae_9i->CheckBox30->SetChecked(false);
  Ftemp_mae_9i->Hide();
  F_DLL_main->CheckBox3->SetChecked(true);
  EXPECT_TRUE(Ftemp_mae_9i->CheckBox30->Checked());
  EXPECT_TRUE(Ftemp_mae_9i->Visible());
  // The LiveTalk route goes through "Enterで流す", which brings the confirmation along.
  Ftemp_mae_9i->CheckBox30->SetChecked(false);
  Ftemp_mae_9i->CheckBox50->SetChecked(false);
  F_DLL_main->CheckBox16->SetChecked(true);
  EXPECT_TRUE(Ftemp_mae_9i->CheckBox50->Checked());
  EXPECT_TRUE(Ftemp_mae_9i->CheckBox30->Checked());
}

TEST_F(SpeechPracticeBridgeOptions, TheCutBoxesPullEachOtherInWithTheirNotices) {
  // Ticked beforehand because the column cut must take this box away again.
  Ftemp_mae_9i->CheckBox33->SetChecked(true);
  F_DLL_main->CheckBox21->SetChecked(true);
  EXPECT_TRUE(F_DLL_main->CheckBox20->Checked());
  EXPECT_TRUE(F_DLL_main->CheckBox19->Checked());
  EXPECT_FALSE(Ftemp_mae_9i->CheckBox33->Checked());
  EXPECT_TRUE(LogContains(u8"「指定桁数で行を分割」チェックが入りました。"));
  EXPECT_TRUE(LogContains(u8"前ロール1に追記する時、指定桁数で複数行に分割します。"));
  EXPECT_TRUE(LogContains(u8"「LiveTalk」ページの「「、」で改行」チェックをいれました。"));
  // The dependency also runs backwards: without the sentence split, its comma option goes too.
  F_DLL_main->CheckBox19->SetChecked(false);
  EXPECT_FALSE(F_DLL_main->CheckBox20->Checked());
}

TEST_F(SpeechPracticeBridgeOptions, ThePaletteBoxesTakeTheRollOneColoursAwayWithTheirMessage) {
  for (forms::CheckBox* palettes : {F_DLL_main->CheckBox6, F_DLL_main->CheckBox18}) {
    SCOPED_TRACE(palettes->Name());
    Ftemp_mae_9i->CheckBox59->SetChecked(true);
    // Both boxes log the same ending, so the growth of the count is compared; a plain search would
    // find the line left by the first pass.
    const int before = LogCount(u8"チェックを外しました。");
    palettes->SetChecked(true);
    EXPECT_FALSE(Ftemp_mae_9i->CheckBox59->Checked());
    EXPECT_EQ(LogCount(u8"チェックを外しました。"), before + 1);
    // Without the colours there is nothing to say.
    palettes->SetChecked(false);
    palettes->SetChecked(true);
    EXPECT_EQ(LogCount(u8"チェックを外しました。"), before + 1);
  }
  EXPECT_TRUE(LogContains(u8"「LiveTalk」ページの「他のHanasoの確認修正パレットへも送信」チェックを入れたので"));
}

TEST_F(SpeechPracticeBridgeOptions, AColumnWidthBelowOneOrNotANumberBecomes20) {
  struct Case {
    const char* text;
    const char8_t* message;
  };
  const Case cases[] = {
      {"0", u8"半角で1以上の数字を入力してください。"},
      {"", u8"空白にならないように半角数字を入力してください。"},
      {"4x", u8"空白にならないように半角数字を入力してください。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    dialogs.Records.clear();
    // A valid width first makes the next text a real change. As the records were cleared before
    // it, the single dialog expected below also proves that neither 7 nor the restored 20 raises
    // one.
    F_DLL_main->Edit17->SetText("7");
    F_DLL_main->Edit17->SetText(c.text);
    ASSERT_EQ(dialogs.Records.size(), 1u);
    EXPECT_EQ(dialogs.Records[0].Text, Sj(c.message));
    EXPECT_EQ(F_DLL_main->Edit17->Text(), "20");
  }
}

}  // namespace
