// The PC speed correction: measuring the real tick on the loop's clock and
// storing the field as the playback's correction.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/forms/as_user.h"
#include "tests/partner/partner_fixture.h"

namespace partner_test {
namespace {

using Texts = std::vector<std::string>;

// Drives the measurement through the form's controls and the fixture's manual clock. Ticking
// CheckBox13 starts Timer7 at 100 ms minus the number in Edit5, Label16 shows the measured
// percentage, and clearing the box stores the negated number in SpeedCorrection. The helpers read
// back the dialogs, the label and the visible controls, so a test sets the field, advances the
// loop and compares.
class PartnerPlaybackSpeedCorrectionTest : public PartnerFixture {
protected:
  void SetUp() override { Start(); }

  // Records pile up until a test clears them, so the list covers what was shown since the last
  // clear, in order.
  Texts DialogTexts() const {
    Texts shown;
    for (const auto& record : dialogs.Records) shown.push_back(Utf8(record.Text));
    return shown;
  }
  std::string Result() { return Utf8(Window().Label16->Caption()); }
  // The three controls must appear and vanish together; a mismatch fails the test here, and Edit5
  // then stands for the group.
  bool MeasuringControlsShown() {
    TFpartner& w = Window();
    const bool edit = w.Edit5->Visible(), arrows = w.UpDown2->Visible(), hint = w.Label17->Visible();
    EXPECT_TRUE(edit == arrows && arrows == hint) << edit << arrows << hint;
    return edit;
  }
  // Starts a measurement with the field at correction.
  void StartMeasuring(const std::string& correction) {
    // The field is set before the box is ticked because the start takes its interval from it. The
    // dialogs are cleared last, so later checks see only what follows the start.
    Window().Edit5->SetText(correction);
    Window().CheckBox13->SetChecked(true);
    dialogs.Records.clear();
  }
};

TEST_F(PartnerPlaybackSpeedCorrectionTest, TheResultSettlesAtTheRatioOfTheRealTickOnceTenTicksAreIn) {
  struct Case {
    const char* correction;
    int tickMs;
    const char* settled;
  };
  // The percentage is 100 ms over the real tick, cut to a whole number: 100/110 gives 90% and
  // 100/95 gives 105%.
  const Case cases[] = {{"0", 100, "100%"}, {"-10", 110, "90%"}, {"5", 95, "105%"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.correction);
    StartMeasuring(c.correction);
    EXPECT_EQ(Result(), "計測中");
    EXPECT_EQ(Window().Timer7->Interval(), c.tickMs);
    const int settled = std::stoi(c.settled);
    for (int tick = 1; tick < 10; ++tick) {
      loop.Advance(c.tickMs);
      // The average spans ten slots, and unfilled ones count as zero, so the ratio starts too
      // high: nine ticks of 100 ms average 90 ms, which shows 111%.
      EXPECT_GT(std::stoi(Result()), settled) << "tick " << tick << " still counts zeros";
    }
    loop.Advance(c.tickMs);
    EXPECT_EQ(Result(), c.settled);
    loop.Advance(5 * c.tickMs);
    EXPECT_EQ(Result(), c.settled);
    // Unticking ends this case's measurement, so that the next tick of the box is a change and
    // starts afresh.
    Window().CheckBox13->SetChecked(false);
  }
}

TEST_F(PartnerPlaybackSpeedCorrectionTest, ATickAcrossMidnightCountsItsRealLength) {
  // The fifth tick runs from 23:59:59.950 to 00:00:00.050. A plain difference of the times of day
  // would be hugely negative and spoil the ten-tick average.
  loop.SetLocalTime({2026, 12, 31, 23, 59, 59, 550});
  StartMeasuring("0");
  loop.Advance(10 * 100);
  EXPECT_EQ(Result(), "100%");
}

TEST_F(PartnerPlaybackSpeedCorrectionTest, ClearingTheBoxStoresTheNegatedFieldAndHidesTheMeasuringControls) {
  EXPECT_FALSE(MeasuringControlsShown());
  StartMeasuring("10");
  EXPECT_TRUE(MeasuringControlsShown());
  EXPECT_EQ(Window().MeasureTicksLeft, 600);
  Window().CheckBox13->SetChecked(false);
  EXPECT_EQ(Window().SpeedCorrection, -10);
  EXPECT_EQ(DialogTexts(), Texts{"補正係数に「10」を代入しました。"});
  EXPECT_FALSE(MeasuringControlsShown());
  EXPECT_EQ(Window().Timer7->Interval(), 0);
  EXPECT_EQ(Window().MeasureTicksLeft, 0);
  loop.Advance(1000);
  EXPECT_EQ(Result(), "計測中") << "no tick after the store";
}

TEST_F(PartnerPlaybackSpeedCorrectionTest, TickingTheBoxDuringPlaybackIsRefusedAndStoresTheUnchangedField) {
  ShowBuiltLog({LogHeader(), LogRow("10:0:0:0", {{1, u8"あ"}}, u8"[音声]"), LogRow("10:0:0:100", {}, u8"")});
  // Playing, and counting down to a delayed start.
  for (forms::CheckBox* TFpartner::*playing : {&TFpartner::CheckBox6, &TFpartner::CheckBox11}) {
    (Window().*playing)->SetChecked(true);
    // Without running playback the refusal below would not be exercised.
    ASSERT_TRUE((Window().*playing)->Checked());
    Window().Edit5->SetText("7");
    dialogs.Records.clear();
    Window().CheckBox13->SetChecked(true);
    // The refusal unticks the box, and that runs the ordinary store, hence the second notice and
    // the correction of -7.
    EXPECT_EQ(DialogTexts(), (Texts{"再生中は、計測できません。", "補正係数に「7」を代入しました。"}));
    EXPECT_FALSE(Window().CheckBox13->Checked());
    EXPECT_EQ(Window().SpeedCorrection, -7);
    EXPECT_FALSE(MeasuringControlsShown());
    EXPECT_EQ(Window().Timer7->Interval(), 0);
    EXPECT_EQ(Result(), "調整値");
    (Window().*playing)->SetChecked(false);
  }
}

TEST_F(PartnerPlaybackSpeedCorrectionTest, TheMeasurementTimesOutAtTheSixHundredAndFirstTick) {
  StartMeasuring("0");
  // These 600 ticks use up the counter without ending the measurement; the next one unticks the
  // box, which also stores the field.
  loop.Advance(600 * 100);
  EXPECT_TRUE(Window().CheckBox13->Checked());
  EXPECT_TRUE(dialogs.Records.empty());
  loop.Advance(100);
  EXPECT_EQ(DialogTexts(), (Texts{"速度補正の時間切れ(60秒)", "補正係数に「0」を代入しました。"}));
  EXPECT_FALSE(Window().CheckBox13->Checked());
  EXPECT_FALSE(MeasuringControlsShown());
  EXPECT_EQ(Window().Timer7->Interval(), 0);
  loop.Advance(1000);
  EXPECT_EQ(dialogs.Records.size(), 2u);
}

TEST_F(PartnerPlaybackSpeedCorrectionTest, TheFieldRetunesTheMeasuringTickWithinItsRange) {
  StartMeasuring("0");
  Window().Edit5->SetText("20");
  EXPECT_EQ(Window().Timer7->Interval(), 80);
  forms::AsUser(*Window().UpDown2).PressArrow(+1);
  EXPECT_EQ(Window().Edit5->Text(), "21");
  EXPECT_EQ(Window().Timer7->Interval(), 79);
  Window().Edit5->SetText("95");
  EXPECT_EQ(Window().Timer7->Interval(), 10) << "no tick shorter than 10 ms";
  Window().Edit5->SetText("100");
  EXPECT_EQ(Window().Timer7->Interval(), 10);
  // Ten ticks of 10 ms take the counter from 600 to 590.
  loop.Advance(100);
  EXPECT_EQ(Window().MeasureTicksLeft, 590);
  EXPECT_TRUE(dialogs.Records.empty());

  struct Refusal {
    const char* field;
    const char* notice;
  };
  // Both ends of the range are accepted, so 101 and -51 are the nearest refused numbers. A refused
  // entry leaves the running interval as it was.
  const Refusal refusals[] = {{"abc", "'abc' は整数ではありません."},
                              {"101", "補正係数は-50～100の数で指定してください。：101"},
                              {"-51", "補正係数は-50～100の数で指定してください。：-51"}};
  for (const Refusal& refusal : refusals) {
    SCOPED_TRACE(refusal.field);
    dialogs.Records.clear();
    Window().Edit5->SetText(refusal.field);
    EXPECT_EQ(DialogTexts(), Texts{refusal.notice});
    EXPECT_EQ(Window().Timer7->Interval(), 10);
  }
  dialogs.Records.clear();
  Window().Edit5->SetText("");
  EXPECT_TRUE(dialogs.Records.empty()) << "an emptied field is being typed into";
}

TEST_F(PartnerPlaybackSpeedCorrectionTest, WhileIdleTheFieldStartsNoTick) {
  Window().Edit5->SetText("30");
  Window().Edit5->SetText("abc");
  EXPECT_EQ(Window().Timer7->Interval(), 0);
  loop.Advance(1000);
  EXPECT_TRUE(dialogs.Records.empty());
  EXPECT_EQ(Result(), "調整値");
}

TEST_F(PartnerPlaybackSpeedCorrectionTest, AFieldRefusedAtTheStoreKeepsTheCorrectionAndEndsTheMeasurement) {
  // Stores -10 first, so that a refused store can be told from one that writes zero.
  StartMeasuring("10");
  Window().CheckBox13->SetChecked(false);
  for (const char* field : {"1x", "150"}) {
    SCOPED_TRACE(field);
    StartMeasuring("0");
    Window().Edit5->SetText(field);
    // Typing the bad value has already raised a notice during the measurement; clearing it leaves
    // only the one from the store.
    dialogs.Records.clear();
    Window().CheckBox13->SetChecked(false);
    ASSERT_EQ(dialogs.Records.size(), 1u);
    // The store's success notice begins with this text, while the range notice has a different
    // particle after the same word and does not match.
    EXPECT_EQ(DialogTexts()[0].find("補正係数に"), std::string::npos);
    EXPECT_EQ(Window().SpeedCorrection, -10);
    EXPECT_EQ(Window().Timer7->Interval(), 0);
    EXPECT_FALSE(MeasuringControlsShown());
  }
  // A measurement started from a refused field ticks at 100 ms.
  Window().Edit5->SetText("zz");
  Window().CheckBox13->SetChecked(true);
  EXPECT_EQ(DialogTexts().back(), "'zz' は整数ではありません.");
  EXPECT_EQ(Window().Timer7->Interval(), 100);
}

}  // namespace
}  // namespace partner_test
