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

// The members' typing reaches the main display through the eight-person
// monitor channel: every write shows, and an Enter or an erase takes the
// in-progress rows away again, whichever comes first, the line or the mark.
TEST_F(EightPersonMonitorPaneTest, EveryWriteOfAPaneShowsInTheInputProcessRowsAndEnterClearsThem) {
  constexpr uint16_t kDisplayPort = 6711, kEightMonitorPort = 6721;
  EnableMember(1, kMember1);
  EnableMember(2, kMember2);
  talk2e->CheckBox9->SetChecked(true);
  talk2e->CheckBox_sub_45->SetChecked(true);
  talk2e->Edit_sub_20->SetText("20");
  talk2e->CheckBox83->SetChecked(true);
  const auto typing = [this](const std::string& member, const std::u8string& text) {
    Deliver(member, kEightMonitorPort, member + "," + Sj(text));
  };
  const auto display = [] { return talk2e->RichEdit2->Lines().Text(); };
  const auto times = [&](const std::u8string& text) {
    int count = 0;
    const std::string all = display(), wanted = Sj(text);
    for (size_t at = all.find(wanted); at != std::string::npos; at = all.find(wanted, at + wanted.size())) ++count;
    return count;
  };
  Deliver(kMember1, kDisplayPort, "m1");

  typing(kMember1, u8"あ");
  typing(kMember2, u8"か");
  typing(kMember1, u8"あい");
  EXPECT_EQ(times(u8"あい◇"), 1) << display();
  typing(kMember1, u8"あいう");
  EXPECT_EQ(times(u8"あいう◇"), 1) << "every write, not every second one: " << display();
  EXPECT_EQ(times(u8"か◇"), 1);
  EXPECT_EQ(times(u8"m1"), 1) << "the member's committed line stays in front of the rows";

  typing(kMember1, u8"$改行$");
  EXPECT_EQ(times(u8"あ"), 0) << "Enter takes the stale rows away: " << display();
  EXPECT_FALSE(talk2e->Typist(1).ProcessShown);
  Deliver(kMember1, kDisplayPort, Sj(u8"あいう"));
  EXPECT_EQ(times(u8"あいう"), 1) << "the committed line shows once: " << display();

  // The line first, then the mark: the committed line stays.
  typing(kMember2, u8"かき");
  Deliver(kMember2, kDisplayPort, Sj(u8"かき"));
  typing(kMember2, u8"$改行$");
  EXPECT_EQ(times(u8"かき"), 1) << display();

  // An erase, and the blank the panes show in place of the marks, clear as Enter does.
  for (const std::u8string clear : {std::u8string(u8"●消去●"), std::u8string(u8" ")}) {
    typing(kMember1, u8"えお");
    EXPECT_EQ(times(u8"えお"), 1);
    typing(kMember1, clear);
    EXPECT_EQ(times(u8"えお"), 0) << display();
    EXPECT_EQ(talk2e->Typist(1).ProcessColumn, 0);
  }

  // Nothing while a correction is applied.
  talk2e->CorrectionInProgress = true;
  typing(kMember1, u8"さ");
  talk2e->CorrectionInProgress = false;
  EXPECT_EQ(times(u8"さ"), 0);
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
