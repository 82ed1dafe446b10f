// The load test on the virtual clock: what the input box shows at each
// step, the commits and their empty lines, the speeds and the copies to the
// partner program.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "internet/ip_list.h"
#include "main_window/talk2e.h"
#include "tests/lan/lan_test_support.h"

namespace hanaso_test {
namespace {

constexpr const char* kMember = "192.168.1.21";

class InternetWindowLoadTest : public LanFixture {
protected:
  void SetUp() override {
    LanFixture::SetUp();
    EnableMember(1, kMember);
    talk2e->CheckBox22->SetChecked(true);
    lan.ClearSent();
    clocked.SendTimes.clear();
  }
  // The display lines sent to the member, with the virtual time each left.
  struct Line {
    evloop::Millis At;
    std::string Text;
    bool operator==(const Line&) const = default;
  };
  std::vector<Line> LinesSent() const {
    std::vector<Line> lines;
    for (size_t i = 0; i < lan.Sent().size() && i < clocked.SendTimes.size(); ++i)
      if (lan.Sent()[i].ToIP == kMember && lan.Sent()[i].ToPort == 6711)
        lines.push_back({clocked.SendTimes[i], lan.Sent()[i].Data});
    return lines;
  }
  void StartTest() { Fip_list->CheckBox70->SetChecked(true); }
};


TEST_F(InternetWindowLoadTest, SlowlyTheMovingDotIsTypedForNineSecondsThenCommittedWithAnEmptyLine) {
  const evloop::Millis start = loop.Now();
  StartTest();
  loop.Advance(1000);
  EXPECT_EQ(Input(), Sj(u8"●○○○○○○○○"));
  loop.Advance(8000);
  EXPECT_EQ(Input(), Sj(u8"○○○○○○○○●"));
  loop.Advance(1000);  // the tenth tick types nothing
  EXPECT_EQ(Input(), Sj(u8"○○○○○○○○●"));
  EXPECT_TRUE(LinesSent().empty());
  loop.Advance(1000);
  EXPECT_EQ(LinesSent(), (std::vector<Line>{{start + 11000, Sj(u8"○○○○○○○○●")}}));
  EXPECT_EQ(Input(), "");
  loop.Advance(50);
  EXPECT_EQ(LinesSent(), (std::vector<Line>{{start + 11000, Sj(u8"○○○○○○○○●")}, {start + 11050, Sj(u8"$改行$")}}));
  // And over again from the first stage.
  loop.Advance(950);
  EXPECT_EQ(Input(), Sj(u8"●○○○○○○○○"));
}

TEST_F(InternetWindowLoadTest, TheNameAndTimeLineIsCommittedInsteadOfTheSample) {
  talk2e->Edit30->SetText("pc1");
  Fip_list->CheckBox71->SetChecked(true);
  struct Case {
    forms::RadioButton* sample;
    const char8_t* line;
  };
  const Case cases[] = {
      {Fip_list->RadioButton58, u8"【pc1】9:5:3:7"},
      {Fip_list->RadioButton60, u8"【pc1】9:5:3:7１０年くらい前です"},
  };
  for (const Case& c : cases) {
    c.sample->SetChecked(true);
    lan.ClearSent();
    clocked.SendTimes.clear();
    // The commit step comes 11 ticks after the start.
    loop.SetLocalTime({2026, 1, 1, 9, 4, 52, 7});
    StartTest();
    loop.Advance(11000);
    ASSERT_FALSE(LinesSent().empty());
    EXPECT_EQ(LinesSent().front().Text, Sj(c.line));
    Fip_list->CheckBox70->SetChecked(false);
    loop.Advance(100);
  }
}

TEST_F(InternetWindowLoadTest, TheSentencesAreTypedACharacterAStep) {
  struct Case {
    forms::RadioButton* sample;
    int steps;
    const char8_t* input;
  };
  const Case cases[] = {
      {Fip_list->RadioButton59, 3, u8"パソコ"},
      {Fip_list->RadioButton60, 2, u8"１０"},
      {Fip_list->RadioButton61, 9, u8"その当時は全文入力"},
      {Fip_list->RadioButton58, 4, u8"○○○●○○○○○"},
  };
  for (const Case& c : cases) {
    c.sample->SetChecked(true);
    Fip_list->LoadTestStep = 0;
    StartTest();
    loop.Advance(1000 * c.steps);
    EXPECT_EQ(Input(), Sj(c.input)) << c.steps;
    Fip_list->CheckBox70->SetChecked(false);
  }
}

// A speed chosen while the test is stopped waits for the start; a stopped
// test goes on where it stopped.
TEST_F(InternetWindowLoadTest, TheSpeedsTakeEffectOnlyWhileTheTestRuns) {
  struct Case {
    forms::RadioButton* speed;
    int interval;
  };
  const Case cases[] = {{Fip_list->RadioButton54, 500}, {Fip_list->RadioButton55, 200}, {Fip_list->RadioButton53, 1000}};
  for (const Case& c : cases) {
    c.speed->SetChecked(true);
    EXPECT_EQ(Fip_list->Timer7->Interval(), 0);
    StartTest();
    EXPECT_EQ(Fip_list->Timer7->Interval(), c.interval);
    Fip_list->CheckBox70->SetChecked(false);
  }
  StartTest();
  Fip_list->RadioButton55->SetChecked(true);
  EXPECT_EQ(Fip_list->Timer7->Interval(), 200);
  Fip_list->LoadTestStep = 0;
  loop.Advance(400);
  Fip_list->CheckBox70->SetChecked(false);
  loop.Advance(5000);
  StartTest();
  loop.Advance(200);
  EXPECT_EQ(Input(), Sj(u8"○○●○○○○○○"));
}

TEST_F(InternetWindowLoadTest, EveryStepGoesToThePartnerProgramWhenAsked) {
  Fip_list->CheckBox96->SetChecked(true);
  Fip_list->RadioButton59->SetChecked(true);
  StartTest();
  loop.Advance(11000);
  ASSERT_EQ(PartnerPokes.size(), 11u);
  EXPECT_EQ(PartnerPokes[0], Sj(u8"10パ"));
  EXPECT_EQ(PartnerPokes[8], Sj(u8"10パソコン要約筆記が"));
  EXPECT_EQ(PartnerPokes[9], Sj(u8"00パソコン要約筆記が"));
  EXPECT_EQ(PartnerPokes[10], Sj(u8"00$改行$"));
}

// What the typist had in the input box waits aside while the test runs and
// is back when it stops, never committed; an empty line still due goes first.
TEST_F(InternetWindowLoadTest, TheTypistsTextIsGivenBackWhenTheTestStops) {
  struct Case {
    const char* name;
    evloop::Millis runFor;
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases = {
      {"while typing", 2500, {}},
      {"with the empty line due", 11000, {Sj(u8"○○○○○○○○●"), Sj(u8"$改行$")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fip_list->LoadTestStep = 0;
    lan.ClearSent();
    clocked.SendTimes.clear();
    talk2e->RichEdit1->SetText(Sj(u8"打ちかけの文"));
    StartTest();
    loop.Advance(c.runFor);
    EXPECT_NE(Input(), Sj(u8"打ちかけの文"));
    Fip_list->CheckBox70->SetChecked(false);
    loop.Advance(1000);
    EXPECT_EQ(Input(), Sj(u8"打ちかけの文"));
    std::vector<std::string> texts;
    for (const Line& line : LinesSent()) texts.push_back(line.Text);
    EXPECT_EQ(texts, c.lines);
  }
}

// The live input follows the box at every step, empty after the commit.
TEST_F(InternetWindowLoadTest, TheLiveInputFollowsEveryStep) {
  talk2e->CheckBox12->SetChecked(true);
  StartTest();
  loop.Advance(2000);
  const std::vector<std::string> live = SentTo(kMember, 6721);
  ASSERT_FALSE(live.empty());
  EXPECT_NE(live.back().find(Sj(u8"○●○○○○○○○")), std::string::npos);
}

}  // namespace
}  // namespace hanaso_test
