// What a pane written by a peer sets off on the eight-person monitor: the
// automatic order, the members' input-process rows, the bridge reports and
// the team-support line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "internet/ip_list.h"
#include "side_channels/renraku_9i.h"
#include "tests/side_channels/moni8_fixture.h"

namespace hanaso_test {
namespace {

using EightPersonMonitorPaneTest = EightPersonMonitorFixture;

TEST_F(EightPersonMonitorPaneTest, AutomaticOrderPacksRowsWithTextFromTheTopInTheirOrder) {
  Fmoni8_9i->CheckBox2->SetChecked(true);
  struct Step {
    int row;
    const char8_t* text;
    std::vector<int> order;
  };
  const Step steps[] = {
      {3, u8"あ", {3, 1, 2, 4, 5, 6, 7, 8}},
      {6, u8"い", {3, 6, 1, 2, 4, 5, 7, 8}},
      {1, u8"う", {3, 6, 1, 2, 4, 5, 7, 8}},
      {3, u8"$改行$", {6, 1, 3, 2, 4, 5, 7, 8}},
      {1, u8"●消去●", {6, 1, 3, 2, 4, 5, 7, 8}},
      {2, u8"え", {6, 2, 1, 3, 4, 5, 7, 8}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(std::to_string(step.row) + " " + Sj(step.text));
    Pane(step.row).SetText(Sj(step.text));
    EXPECT_EQ(RowsFromTop(), step.order);
    for (int row = 1; row <= 8; ++row) ExpectRowTogether(row);
  }
  for (int row = 1; row <= 8; ++row) EXPECT_EQ(Fmoni8_9i->SlotTop(row), Fmoni8_9i->HomeTop(row)) << "row " << row;

  Fmoni8_9i->CheckBox2->SetChecked(false);
  EXPECT_EQ(RowsFromTop(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST_F(EightPersonMonitorPaneTest, EveryRowForwardsEveryOtherChangeOfItsOwnToItsInputProcessRows) {
  talk2e->CheckBox83->SetChecked(true);
  const auto shown = [](int row) { return talk2e->Typist(row).ProcessShown; };
  Pane(1).SetText(Sj(u8"あ"));
  EXPECT_TRUE(shown(1));
  Pane(2).SetText(Sj(u8"か"));
  EXPECT_TRUE(shown(2)) << "members typing in turn both reach their rows";
  Pane(1).SetText(Sj(u8"$改行$"));
  EXPECT_TRUE(shown(1)) << "the second change of row 1 is not forwarded";
  Pane(1).SetText(Sj(u8"●消去●"));
  EXPECT_FALSE(shown(1));
  EXPECT_EQ(talk2e->Typist(1).ProcessColumn, 0);

  // Nothing while a correction is applied, and the count does not move.
  talk2e->CorrectionInProgress = true;
  Pane(2).SetText(Sj(u8"$改行$"));
  talk2e->CorrectionInProgress = false;
  EXPECT_TRUE(shown(2));
  Pane(2).SetText(Sj(u8"$改行$ "));
  EXPECT_TRUE(shown(2));
  Pane(2).SetText(Sj(u8"$改行$"));
  EXPECT_FALSE(shown(2));
}

TEST_F(EightPersonMonitorPaneTest, BridgeReportsSendThePaneThenTheNameAndANameAlone) {
  constexpr uint16_t kMonitorPort = 6714;
  EnableMember(1, kMember1);
  Fip_list->Edit1->SetText("203.0.113.1");
  Fip_list->CheckBox40->SetChecked(true);
  NameBox(3).SetText("PC-C");
  Pane(3).SetText("abc");
  EXPECT_TRUE(SentTo(kMember1, kMonitorPort).empty()) << "only while the internet window forwards";

  Fip_list->CheckBox14->SetChecked(true);
  ASSERT_TRUE(Fip_list->CheckBox14->Checked());
  lan.ClearSent();
  Pane(3).SetText("abcd");
  EXPECT_EQ(SentTo(kMember1, kMonitorPort), (std::vector<std::string>{"03abcd", "13PC-C"}));
  lan.ClearSent();
  NameBox(3).SetText("PC-D");
  EXPECT_EQ(SentTo(kMember1, kMonitorPort), (std::vector<std::string>{"13PC-D"}));

  // Before the start-up has completed only names go.
  talk2e->StartupComplete = false;
  lan.ClearSent();
  Pane(3).SetText("x");
  NameBox(3).SetText("PC-E");
  talk2e->StartupComplete = true;
  EXPECT_EQ(SentTo(kMember1, kMonitorPort), (std::vector<std::string>{"13PC-E"}));
}

TEST_F(EightPersonMonitorPaneTest, TheTeamSupportLineTakesTextsThatBeginWithTheMark) {
  talk2e->CheckBox112->SetChecked(true);
  talk2e->RadioButton4->SetChecked(true);
  Frenraku_9i->CheckBox9->SetChecked(true);
  ASSERT_EQ(talk2e->Edit45->Text(), Sj(u8"▼"));
  struct Case {
    const char8_t* mark;
    const char8_t* text;
    const char8_t* line;  // the line's text afterwards
  };
  const Case cases[] = {
      {u8"▼", u8"▼休憩", u8"▼休憩"},
      {u8"▼", u8"後で▼", u8"▼休憩"},
      {u8"", u8"何でも", u8"何でも"},
  };
  talk2e->RichEdit11->SetVisible(false);
  for (const Case& c : cases) {
    SCOPED_TRACE(Sj(c.text));
    talk2e->Edit45->SetText(Sj(c.mark));
    Pane(4).SetText(Sj(c.text));
    EXPECT_EQ(talk2e->RichEdit11->Text(), Sj(c.line));
    EXPECT_TRUE(talk2e->RichEdit11->Visible());
  }

  Frenraku_9i->CheckBox9->SetChecked(false);
  Pane(4).SetText(Sj(u8"班外"));
  EXPECT_EQ(talk2e->RichEdit11->Text(), Sj(u8"何でも"));
}

}  // namespace
}  // namespace hanaso_test
