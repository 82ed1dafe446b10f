#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/settings_text.h"
#include "input/sub_input_9i.h"
#include "main_window/talk2e.h"
#include "tests/main_window/display_test_support.h"
#include "web_and_logs/display_log_saving.h"

namespace {

using hanaso_test::DisplayFixture;
using hanaso_test::Sj;

constexpr int kMinute = 60000;
constexpr gfx::Color kWarningYellow = gfx::RGB(255, 255, 0);
constexpr gfx::Color kLoadedColour = gfx::RGB(200, 220, 240);

class CharsPerMinuteTest : public DisplayFixture {
protected:
  // Received lines that add chars display characters, their line breaks
  // included, in lines of at most 500 characters.
  void ReceiveChars(int chars) {
    for (; chars > 0; chars -= 500) Receive(kMember1, std::string(static_cast<size_t>(2 * std::min(chars, 500) - 2), 'x'));
  }
  static std::vector<std::string> TabCaptions() {
    return {talk2e->TabSheet12->Caption(), talk2e->partner->Caption(), talk2e->TabSheet2->Caption(),
            talk2e->TabSheet3->Caption()};
  }
  static std::vector<gfx::Color> InputColours() {
    return {talk2e->RichEdit1->Color(), Fsub_input_9i->RichEdit1->Color(), Fsub_input_9i->RichEdit2->Color(),
            Fsub_input_9i->Memo1->Color()};
  }
  static std::vector<std::string> Figures(int now, int max, int average, int averageMax) {
    return {"Now:" + std::to_string(now), "Max:" + std::to_string(max), "Ave:" + std::to_string(average),
            "AvMx:" + std::to_string(averageMax)};
  }
};

TEST_F(CharsPerMinuteTest, FirstMinuteShowsTheFourFiguresAndSwitchingOffGivesTheTabsBack) {
  const std::vector<std::string> pageNames = TabCaptions();
  talk2e->CheckBox44->SetChecked(true);
  std::string line;
  for (int i = 0; i < 119; ++i) line += Sj(u8"字");
  Receive(kMember1, line);  // 119 characters and the line break
  loop.Advance(kMinute - 1);
  EXPECT_EQ(TabCaptions(), pageNames);
  loop.Advance(1);
  EXPECT_EQ(TabCaptions(), Figures(120, 120, 12, 12));

  talk2e->CheckBox45->SetChecked(true);
  talk2e->CheckBox62->SetChecked(true);
  talk2e->CheckBox44->SetChecked(false);
  EXPECT_EQ(TabCaptions(), SjLines({u8"補W2", u8"ﾊﾟｰﾄﾅｰ", u8"表示１", u8"表示2"}));
  EXPECT_FALSE(talk2e->CheckBox45->Checked());
  EXPECT_FALSE(talk2e->CheckBox62->Checked());
  ReceiveChars(50);
  loop.Advance(kMinute);
  EXPECT_EQ(talk2e->TabSheet12->Caption(), Sj(u8"補W2"));
}

// Minute by minute: the largest minute, the average of the last ten minutes
// (older ones drop out) and the largest average; a minute that shrank the
// display (an undo) gained nothing, never a negative count.
TEST_F(CharsPerMinuteTest, TheRingAveragesTheLastTenMinutes) {
  struct Minute {
    int chars;
    bool undoLast;
    std::vector<std::string> figures;
  };
  const Minute minutes[] = {
      {100, false, Figures(100, 100, 10, 10)}, {10, false, Figures(10, 100, 11, 11)},
      {10, false, Figures(10, 100, 12, 12)},   {10, false, Figures(10, 100, 13, 13)},
      {10, false, Figures(10, 100, 14, 14)},   {10, false, Figures(10, 100, 15, 15)},
      {10, false, Figures(10, 100, 16, 16)},   {10, false, Figures(10, 100, 17, 17)},
      {10, false, Figures(10, 100, 18, 18)},   {10, false, Figures(10, 100, 19, 19)},
      {10, false, Figures(10, 100, 10, 19)},   {0, true, Figures(0, 100, 9, 19)},
  };
  talk2e->CheckBox44->SetChecked(true);
  int n = 0;
  for (const Minute& minute : minutes) {
    SCOPED_TRACE(++n);
    if (minute.chars > 0) ReceiveChars(minute.chars);
    if (minute.undoLast) ReceiveCommand(kMember1, "undo");
    loop.Advance(kMinute);
    EXPECT_EQ(TabCaptions(), minute.figures);
  }
  // Switching on again starts the figures anew.
  talk2e->CheckBox44->SetChecked(false);
  talk2e->CheckBox44->SetChecked(true);
  ReceiveChars(5);
  loop.Advance(kMinute);
  EXPECT_EQ(TabCaptions(), Figures(5, 5, 0, 0));
}

// Lines that leave the display to keep it small were still shown: the minute
// counts only what came in, never less.
TEST_F(CharsPerMinuteTest, LinesTakenOffTheDisplayStillCount) {
  ReceiveChars(640 * 500);
  talk2e->CheckBox44->SetChecked(true);
  ReceiveChars(30 * 500);
  ASSERT_TRUE(LogContains(u8"表示部の行が上限に達したので、古い行から"));
  // The periodic clear of the display log, due half way through the second minute.
  loop.Advance(kMinute / 2);
  talk2e->CheckBox79->SetChecked(true);
  talk2e->Edit91->SetText("100");
  talk2e->Edit92->SetText("1");
  loop.Advance(kMinute / 2);
  EXPECT_EQ(talk2e->TabSheet12->Caption(), "Now:15000");

  loop.Advance(kMinute / 4);
  ReceiveChars(40);
  loop.Advance(kMinute / 2);
  FinishDisplayLogSave();
  ASSERT_EQ(talk2e->Display->Lines()[0], Sj(u8"継続保存"));
  ReceiveChars(60);
  loop.Advance(kMinute / 4);
  EXPECT_EQ(talk2e->TabSheet12->Caption(), "Now:100");
}

TEST_F(CharsPerMinuteTest, AMinuteAboveTheThresholdTurnsTheInputBoxesYellow) {
  // The main box's colour as a settings file sets it; the sub-input fields keep theirs.
  talk2e->RichEdit1->SetColor(kLoadedColour);
  const std::vector<gfx::Color> own = InputColours();
  ASSERT_NE(own, std::vector<gfx::Color>(4, kLoadedColour));
  // Ticking the warning starts the meter; colours change only at a tick.
  talk2e->CheckBox62->SetChecked(true);
  EXPECT_TRUE(talk2e->CheckBox44->Checked());
  EXPECT_EQ(InputColours(), own);
  const std::vector<gfx::Color> yellow(4, kWarningYellow);
  struct Minute {
    int chars;
    const std::vector<gfx::Color>& colours;
  };
  const Minute minutes[] = {{100, own}, {101, yellow}, {250, yellow}, {3, own}, {101, yellow}};
  for (const Minute& minute : minutes) {
    SCOPED_TRACE(minute.chars);
    ReceiveChars(minute.chars);
    loop.Advance(kMinute);
    EXPECT_EQ(InputColours(), minute.colours);
  }
  // Switching the meter off takes the warning off with it.
  talk2e->CheckBox44->SetChecked(false);
  EXPECT_EQ(InputColours(), own);
}

TEST_F(CharsPerMinuteTest, RowsOnTheExplanationPageFollowAHeaderPerTick) {
  loop.SetLocalTime({2026, 12, 12, 9, 5, 0, 0});
  const int start = talk2e->RichEdit3->Lines().Count();
  talk2e->CheckBox44->SetChecked(true);
  talk2e->CheckBox45->SetChecked(true);
  ReceiveChars(120);
  loop.Advance(kMinute);
  talk2e->CheckBox45->SetChecked(false);
  ReceiveChars(30);
  loop.Advance(kMinute);
  talk2e->CheckBox45->SetChecked(true);
  ReceiveChars(40);
  loop.Advance(kMinute);
  const std::vector<std::string>& all = talk2e->RichEdit3->Lines().Lines();
  const std::vector<std::string> rows(all.begin() + start, all.end());
  const std::string header = Sj(u8"時分秒,１分字数,１分最大,十分平均,平均最大");
  EXPECT_EQ(rows, (std::vector<std::string>{header, "9:06:00,120,120,12,12", header, "9:08:00,40,120,19,19"}));
}

TEST_F(CharsPerMinuteTest, TheThresholdFieldKeepsItsLastWholeNumber) {
  EXPECT_EQ(talk2e->UpDown6->Position(), 100);
  forms::AsUser(*talk2e->UpDown6).ClickArrow(-1);
  EXPECT_EQ(talk2e->Edit24->Text(), "95");
  for (const char* typed : {"a", "ab", "abc"}) talk2e->Edit24->SetText(typed);
  EXPECT_EQ(LogCount(u8"」は0以上の整数ではないので、黄で警告する文字数は95のままです。"), 1);
  EXPECT_EQ(talk2e->UpDown6->Position(), 95);
  talk2e->CheckBox62->SetChecked(true);
  ReceiveChars(96);
  loop.Advance(kMinute);
  ReceiveChars(95);
  EXPECT_EQ(talk2e->RichEdit1->Color(), kWarningYellow);
  loop.Advance(kMinute);
  EXPECT_NE(talk2e->RichEdit1->Color(), kWarningYellow);
  EXPECT_EQ(LogCount(u8"は0以上の整数ではないので"), 1);  // not once per tick

  // A typed number past the up-down's range still applies; a bad text after a good one is told again.
  talk2e->Edit24->SetText("10000");
  ReceiveChars(10000);
  loop.Advance(kMinute);
  EXPECT_NE(talk2e->RichEdit1->Color(), kWarningYellow);
  talk2e->Edit24->SetText("-1");
  EXPECT_EQ(LogCount(u8"「文字／分」の「-1」は0以上の整数ではないので、黄で警告する文字数は10000のままです。"), 1);
}

// The warning and its threshold are kept in the settings; applying the
// warning switches the meter on, and the reset takes the warning off.
TEST_F(CharsPerMinuteTest, SettingsCarryTheWarningAndTheThreshold) {
  talk2e->Memo5->Lines().Assign({SettingsHeader(), "00871:true:x", "00872:150:x"});
  talk2e->ApplySettingsLines();
  EXPECT_TRUE(talk2e->CheckBox44->Checked());
  EXPECT_EQ(talk2e->UpDown6->Position(), 150);
  ReceiveChars(151);
  loop.Advance(kMinute);
  EXPECT_EQ(talk2e->RichEdit1->Color(), kWarningYellow);

  forms::AsUser(*talk2e->Button67).Click();
  EXPECT_FALSE(talk2e->CheckBox62->Checked());
  EXPECT_NE(talk2e->RichEdit1->Color(), kWarningYellow);
  EXPECT_EQ(talk2e->Edit24->Text(), "100");
  EXPECT_EQ(talk2e->UpDown6->Position(), 100);
}

}  // namespace
