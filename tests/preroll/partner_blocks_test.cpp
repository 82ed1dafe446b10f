// The tabs "ﾃﾛｯﾌﾟ", "設送1" and "設送2" of the template pre-roll: on/off
// blocks and the scroll step to the partner, the send modes that exclude each
// other, and the end of the telop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "external/dll_main.h"
#include "side_channels/oshirase_9i.h"
#include "tests/preroll/template_roll_support.h"
#include "tests/support/relay_tap.h"

namespace hanaso_test {
namespace {

// The header line opens each settings block sent to the partner, and "$end$" closes it.
constexpr const char8_t* kHeader = u8"$set$999:＜番号付き表示設定ファイル２＞";
constexpr const char8_t* kNoPartner = u8"パートナーが指名されていません。";

class PartnerBlocks : public TemplateRollFixture {
protected:
  void SetUp() override {
    TemplateRollFixture::SetUp();
    Pre().Show();
  }

  static void Click(forms::Control* control) { forms::AsUser(*control).Click(); }
  static std::vector<std::string> Block(const char8_t* line) { return SjLines({kHeader, line, u8"$end$"}); }
  // Pasting over the whole selection replaces the field as a user would, without the values in
  // between that typing digit by digit would give. An empty text empties the field.
  void SetStep(std::string_view text) {
    Pre().Edit3->SetSelStart(0);
    Pre().Edit3->SetSelLength(static_cast<int>(Pre().Edit3->Text().size()));
    forms::AsUser(*Pre().Edit3).Paste(text);
  }
};

// Pointers to members let the table name the controls without a window; each test applies them to
// Pre().
struct OnOffCase {
  forms::Button* TFtemp_mae_9i::*Button;
  forms::CheckBox* TFtemp_mae_9i::*Mode;
  std::vector<std::u8string> Lines;
};

// Button12 is the one with two lines, and their order counts: 272 goes to false and then to true,
// while the other buttons send a single setting. A button whose mode is off sends nothing, and
// with a partner named there is no notice for that either.
TEST_F(PartnerBlocks, EachButtonSendsExactlyItsLinesWhenItsModeIsTicked) {
  const std::vector<OnOffCase> cases = {
      {&TFtemp_mae_9i::Button10, &TFtemp_mae_9i::CheckBox14, {u8"$set$605:true:ビットマップ表示ｏｎ／ｏｆｆ"}},
      {&TFtemp_mae_9i::Button11, &TFtemp_mae_9i::CheckBox14, {u8"$set$605:false:ビットマップ表示ｏｆｆ"}},
      {&TFtemp_mae_9i::Button12,
       &TFtemp_mae_9i::CheckBox15,
       {u8"$set$272:false:デスクトップを画でカバーする", u8"$set$272:true:デスクトップを画でカバーする"}},
      {&TFtemp_mae_9i::Button13, &TFtemp_mae_9i::CheckBox15, {u8"$set$272:false:デスクトップを画でカバーしない"}},
      {&TFtemp_mae_9i::Button14, &TFtemp_mae_9i::CheckBox16, {u8"$set$405:true:デスクトップをhtmlでカバーする"}},
      {&TFtemp_mae_9i::Button15, &TFtemp_mae_9i::CheckBox16, {u8"$set$405:false:デスクトップをhtmlでカバーしない"}},
  };
  MakePartner();
  for (const OnOffCase& c : cases) {
    SCOPED_TRACE((Pre().*c.Button)->Name());
    forms::CheckBox& mode = *(Pre().*c.Mode);
    mode.SetChecked(false);
    lan.ClearSent();
    Click(Pre().*c.Button);
    EXPECT_TRUE(ToPartner().empty());

    // Nothing was sent while the mode was off, so without another ClearSent the list holds just
    // this click's block.
    mode.SetChecked(true);
    Click(Pre().*c.Button);
    std::vector<std::u8string> expected{kHeader};
    expected.insert(expected.end(), c.Lines.begin(), c.Lines.end());
    expected.push_back(u8"$end$");
    EXPECT_EQ(ToPartner(), SjLines(expected));
  }
  EXPECT_EQ(LogCount(kNoPartner), 0);
}

// The notices add up per mode: one for the tick, one for the On button and one for the Off button,
// hence before + 3. Nothing reaches the LAN in any of these steps.
TEST_F(PartnerBlocks, WithoutPartnerTheButtonsSayNoneUnlessTheRelayIsOpen) {
  struct ModeButtons {
    forms::CheckBox* Mode;
    forms::Button* On;
    forms::Button* Off;
  };
  for (const ModeButtons& m : {ModeButtons{Pre().CheckBox14, Pre().Button10, Pre().Button11},
                               ModeButtons{Pre().CheckBox15, Pre().Button12, Pre().Button13},
                               ModeButtons{Pre().CheckBox16, Pre().Button14, Pre().Button15}}) {
    const int before = LogCount(kNoPartner);
    m.Mode->SetChecked(true);
    EXPECT_EQ(LogCount(kNoPartner), before + 1);  // the mode box warns as it is ticked
    Click(m.On);
    Click(m.Off);
    EXPECT_EQ(LogCount(kNoPartner), before + 3);
  }
  EXPECT_TRUE(lan.Sent().empty());

  // Ticking CheckBox16 in the loop unticked CheckBox15, which shares its roll, so it is ticked
  // again. The notices are counted after that, since the tick itself adds one.
  Pre().CheckBox15->SetChecked(true);
  const int notices = LogCount(kNoPartner);

  // An open relay takes the place of the partner: the same block goes out line by line through it,
  // no notice appears, and the LAN stays silent.
  const RelayTap relay;
  Click(Pre().Button13);
  EXPECT_EQ(relay.Joined("|"), std::vector<std::string>({"3|6756|" + Sj(kHeader),
                                               "3|6756|" + Sj(u8"$set$272:false:デスクトップを画でカバーしない"),
                                               "3|6756|$end$"}));
  EXPECT_EQ(LogCount(kNoPartner), notices);
  EXPECT_TRUE(lan.Sent().empty());
}

struct ExclusionCase {
  forms::CheckBox* TFtemp_mae_9i::*Ticked;
  forms::CheckBox* TFtemp_mae_9i::*Other;  // another mode of the same roll
  forms::CheckBox* TFtemp_mae_9i::*Kept;   // a mode of another roll
};

// The cases show three groups: CheckBox6 with 17, 7 with 14, and 8 with 15 and 16. A tick must
// clear the others of its own group and leave the other groups alone, so a mode added to a roll
// needs its pairs here in both directions.
TEST_F(PartnerBlocks, TickingASendModeUnticksTheOtherModesOfItsRoll) {
  using T = TFtemp_mae_9i;
  const std::vector<ExclusionCase> cases = {
      {&T::CheckBox6, &T::CheckBox17, &T::CheckBox7},  {&T::CheckBox7, &T::CheckBox14, &T::CheckBox6},
      {&T::CheckBox8, &T::CheckBox15, &T::CheckBox7},  {&T::CheckBox8, &T::CheckBox16, &T::CheckBox7},
      {&T::CheckBox14, &T::CheckBox7, &T::CheckBox8},  {&T::CheckBox15, &T::CheckBox8, &T::CheckBox6},
      {&T::CheckBox15, &T::CheckBox16, &T::CheckBox14}, {&T::CheckBox16, &T::CheckBox8, &T::CheckBox6},
      {&T::CheckBox16, &T::CheckBox15, &T::CheckBox14},
  };
  MakePartner();
  for (const ExclusionCase& c : cases) {
    forms::CheckBox& ticked = *(Pre().*c.Ticked);
    forms::CheckBox& other = *(Pre().*c.Other);
    forms::CheckBox& kept = *(Pre().*c.Kept);
    SCOPED_TRACE(ticked.Name() + " " + other.Name());
    // A click toggles, so the box must be off beforehand. The assertion after the set-up makes
    // sure that ticking the kept mode did not already clear the other one, which would let the
    // check below pass for nothing.
    ticked.SetChecked(false);
    other.SetChecked(true);
    kept.SetChecked(true);
    ASSERT_TRUE(other.Checked());
    Click(&ticked);
    EXPECT_TRUE(ticked.Checked());
    EXPECT_FALSE(other.Checked());
    EXPECT_TRUE(kept.Checked());
  }
  EXPECT_EQ(LogCount(kNoPartner), 0);
}

// The mode boxes differ from the buttons here: an open relay does not silence their notice, and
// neither does an unfinished start-up. The box stays ticked all the same, and unticking adds no
// notice.
TEST_F(PartnerBlocks, APictureOrPageModeTickedWithoutPartnerSaysSoEvenWithTheRelayOpen) {
  const RelayTap relay;
  talk2e->StartupComplete = false;
  for (forms::CheckBox* mode : {Pre().CheckBox14, Pre().CheckBox15, Pre().CheckBox16}) mode->SetChecked(true);
  EXPECT_EQ(LogCount(kNoPartner), 3);
  EXPECT_TRUE(Pre().CheckBox14->Checked());
  Pre().CheckBox14->SetChecked(false);
  EXPECT_EQ(LogCount(kNoPartner), 3);
}

// The value is sent and taken over by UpDown2 together, or not at all: after each refused text the
// position is still 5. "1e9" is refused for not being plain digits and the last text for being too
// large.
TEST_F(PartnerBlocks, ScrollStepSendsOnlyPositiveWholeNumbers) {
  MakePartner();
  SetStep("5");
  EXPECT_EQ(ToPartner(), Block(u8"$set$620:5:スクロール速度即変更"));
  EXPECT_EQ(Pre().UpDown2->Position(), 5);

  for (const char* refused : {"abc", "0", "-3", "1e9", "99999999999"}) {
    SCOPED_TRACE(refused);
    lan.ClearSent();
    SetStep(refused);
    EXPECT_TRUE(ToPartner().empty());
    EXPECT_EQ(Pre().UpDown2->Position(), 5);
  }

  // Emptied: "1" goes in and its block leaves once.
  lan.ClearSent();
  SetStep("");
  EXPECT_EQ(Pre().Edit3->Text(), "1");
  EXPECT_EQ(ToPartner(), Block(u8"$set$620:1:スクロール速度即変更"));
  EXPECT_EQ(Pre().UpDown2->Position(), 1);

  lan.ClearSent();
  // The arrow changes the field through UpDown2, and that too must send a single block.
  forms::AsUser(*Pre().UpDown2).ClickArrow(+1);
  EXPECT_EQ(Pre().Edit3->Text(), "2");
  EXPECT_EQ(ToPartner(), Block(u8"$set$620:2:スクロール速度即変更"));
}

// The value set during start-up still reaches UpDown2, but it is not sent, neither then nor when
// start-up completes.
TEST_F(PartnerBlocks, ScrollStepBeforeStartUpIsNotSent) {
  MakePartner();
  talk2e->StartupComplete = false;
  SetStep("7");
  talk2e->StartupComplete = true;
  EXPECT_TRUE(ToPartner().empty());
  EXPECT_EQ(Pre().UpDown2->Position(), 7);
}

// Both boxes start in the state opposite to the one Button9 leaves them in, so the checks below
// prove that it set them.
TEST_F(PartnerBlocks, ClearingTheTelopStopsItOnTheMembersAndHere) {
  TFoshirase_9i& telop = *Foshirase_9i;
  telop.CheckBox8->SetChecked(true);
  telop.CheckBox5->SetChecked(false);
  telop.Edit1->SetText("news");
  telop.Show();
  telop.StartTelopDisplay();
  ASSERT_TRUE(telop.TelopShowing());

  Click(Pre().Button9);
  EXPECT_FALSE(telop.CheckBox8->Checked());
  EXPECT_TRUE(telop.CheckBox5->Checked());
  EXPECT_FALSE(telop.TelopShowing());
  EXPECT_FALSE(telop.Visible());
  // The stop block: the telop settings with the empty text, then the stop command.
  const std::vector<std::string> sent = SentTo(kMember1, kTelopPort);
  // The checks below read the first line and the last two, so a shorter list has to end the test
  // here.
  ASSERT_GE(sent.size(), 3u);
  EXPECT_EQ(sent.front(), Sj(u8"999:＜番号付き表示設定ファイル２＞"));
  EXPECT_NE(std::find(sent.begin(), sent.end(), Sj(u8"504::表示文字列")), sent.end());
  EXPECT_EQ(std::vector<std::string>(sent.end() - 2, sent.end()), SjLines({u8"901:true:停止", u8"$end$"}));
  // After the telop has ended, the focus is back in roll 1, ready for typing.
  EXPECT_TRUE(Roll(1).Focused());

  // "LAN流す" and "自分に表示" off: the options change and nothing else.
  lan.ClearSent();
  Pre().CheckBox4->SetChecked(false);
  Pre().CheckBox5->SetChecked(false);
  telop.Edit1->SetText("news");
  // The telop is started anew, so that its still showing after the click proves that Button9 left
  // it alone.
  telop.StartTelopDisplay();
  Click(Pre().Button9);
  EXPECT_TRUE(telop.TelopShowing());
  EXPECT_TRUE(SentTo(kMember1, kTelopPort).empty());
}

// The box is set and cleared while start-up is unfinished, which must log nothing. It ends
// unticked, so the later click is a tick and brings the explanation.
TEST_F(PartnerBlocks, SettingsInTheTelopLineAreExplainedOnlyAfterStartUp) {
  talk2e->StartupComplete = false;
  Pre().CheckBox23->SetChecked(true);
  Pre().CheckBox23->SetChecked(false);
  talk2e->StartupComplete = true;
  EXPECT_FALSE(LogContains(u8"テロップ文の後に、半角のカンマで区切った設定を送信します。"));
  Click(Pre().CheckBox23);
  EXPECT_TRUE(LogContains(u8"テロップ文の後に、半角のカンマで区切った設定を送信します。"));
}

}  // namespace
}  // namespace hanaso_test
