// The eight-person monitor's attention alerts: one row's mark button, all
// members at once, and the Shift and Ctrl clicks that do the same.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/side_channels/moni8_fixture.h"

namespace hanaso_test {
namespace {

// The rows get distinct addresses and names because each expected alert is compared as sender plus
// argument, so a send to the wrong row shows up as a different string.
class EightPersonMonitorAlertTest : public EightPersonMonitorFixture {
protected:
  void SetUp() override {
    EightPersonMonitorFixture::SetUp();
    // From here the four senders only append to alerts. The list keeps growing until a test clears
    // it.
    RecordAlerts();
    for (int row = 1; row <= 8; ++row) {
      talk2e->Members[static_cast<size_t>(row - 1)].Address->SetText("192.168.1." + std::to_string(20 + row));
      NameBox(row).SetText("PC" + std::to_string(row));
    }
  }
  static std::string Address(int row) { return "192.168.1." + std::to_string(20 + row); }
  // Marks of rows 1 to 8 as the alert receiver leaves them; row 4 has no name.
  void MarkRows() {
    // These marks cover each case: rows 1, 3 and 8 are named and show ○, row 4 shows ○ without a
    // name, and rows 2, 5, 6 and 7 show other marks.
    const char8_t* marks[8] = {u8"○", u8"●", u8"○", u8"○", u8"＃", u8"！", u8"？", u8"○"};
    for (int row = 1; row <= 8; ++row) AlertMark(row).SetCaption(Sj(marks[row - 1]));
    NameBox(4).SetText("");
  }
};

TEST_F(EightPersonMonitorAlertTest, AMarkButtonActsByItsCaption) {
  struct Case {
    const char8_t* mark;
    std::vector<std::string> sent;
  };
  // Only ○ and ＃ send anything. A click on ！ sends nothing here, although releasing all members
  // does clear a row showing ！.
  const Case cases[] = {
      {u8"○", {"mark " + Address(3)}},
      {u8"＃", {"clear " + Address(3)}},
      {u8"！", {}},
      {u8"？", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Sj(c.mark));
    alerts.clear();
    AlertMark(3).SetCaption(Sj(c.mark));
    forms::AsUser(AlertMark(3)).Click();
    EXPECT_EQ(alerts, c.sent);
    // The click itself leaves these four captions as they were; only ● turns to ○, in the next
    // test.
    EXPECT_EQ(AlertMark(3).Caption(), Sj(c.mark));
  }
}

TEST_F(EightPersonMonitorAlertTest, ConfirmingAMembersCallRestoresTheWindowAndTellsEveryMember) {
  // The colour and title stand for a window already changed by an incoming alert, so the click has
  // something to restore.
  Fmoni8_9i->SetColor(0x0000FF);
  Fmoni8_9i->SetCaption(Sj(u8"★見て！★【PC2】"));
  AlertMark(2).SetCaption(Sj(u8"●"));
  alerts.clear();
  forms::AsUser(AlertMark(2)).Click();
  EXPECT_EQ(AlertMark(2).Caption(), Sj(u8"○"));
  EXPECT_EQ(Fmoni8_9i->Color(), talk2e->Color());
  EXPECT_EQ(Fmoni8_9i->Caption(), Sj(u8"８人モニター(ctrl+8)"));
  EXPECT_EQ(alerts, (std::vector<std::string>{"change " + Sj(u8"○")}));
}

TEST_F(EightPersonMonitorAlertTest, AlertAllSkipsEmptyNamesAndOtherMarksAndReleaseAllTakesOnlyConfirmedOnes) {
  MarkRows();
  struct Case {
    std::string how;
    std::function<void()> act;
    const char8_t* logLine;
    std::vector<std::string> sent;
  };
  // The comparison includes order, so the sends must go from row 1 upwards.
  const std::vector<std::string> toAll{"all " + Address(1), "all " + Address(3), "all " + Address(8)};
  const std::vector<std::string> released{"clear " + Address(5), "clear " + Address(6)};
  // MarkRows ran once for all five cases. The repeated results hold only if sending and releasing
  // leave the marks unchanged.
  const Case cases[] = {
      {"全員注意", [] { forms::AsUser(*Fmoni8_9i->Button27).Click(); }, u8"---注意喚起　全員送信---", toAll},
      {"Shift on a row", [] { ClickRow(7, forms::ssShift); }, u8"---注意喚起　全員送信---", toAll},
      {"Shift on the background", [] { ClickBackground(forms::ssShift); }, u8"---注意喚起　全員送信---", toAll},
      {"全員解除", [] { forms::AsUser(*Fmoni8_9i->Button28).Click(); }, u8"---注意喚起「解除」全員送信---", released},
      {"Ctrl on a name", [] { forms::AsUser(NameBox(1)).MouseDown(forms::MouseButton::Left, forms::ssCtrl, 1, 1); },
       u8"---注意喚起「解除」全員送信---", released},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    alerts.clear();
    const int logged = LogLineCount();
    c.act();
    EXPECT_EQ(alerts, c.sent);
    EXPECT_EQ(LogLinesFrom(logged), (std::vector<std::string>{Sj(c.logLine)})) << "the bare line alone";
    // A plain click on a row would start a swap, so Shift has to be handled before that.
    EXPECT_FALSE(Fmoni8_9i->SwapPending());
  }
}

TEST_F(EightPersonMonitorAlertTest, ARightClickColoursTheClickedBoxAloneAndAltOnRowSevensNameSendsAMark) {
  // The queued answer accepts the colour dialog with 255, which the clicked pane must then take.
  dialogs.Answers = {"ok:255"};
  ClickRow(4, 0, forms::MouseButton::Right);
  ASSERT_EQ(dialogs.Records.back().Kind, "color");
  EXPECT_EQ(Pane(4).Color(), static_cast<gfx::Color>(255));
  EXPECT_NE(Pane(5).Color(), static_cast<gfx::Color>(255));
  EXPECT_NE(NameBox(4).Color(), static_cast<gfx::Color>(255));
  EXPECT_FALSE(Fmoni8_9i->SwapPending());

  const size_t dialogsBefore = dialogs.Records.size();
  forms::AsUser(NameBox(7)).MouseDown(forms::MouseButton::Right, forms::ssAlt, 1, 1);
  // alerts was not cleared after the right click above, so this single entry also shows that
  // choosing a colour sent nothing. The argument is the row's address, not a caption as when ● is
  // confirmed.
  EXPECT_EQ(alerts, (std::vector<std::string>{"change " + Address(7)}));
  EXPECT_EQ(dialogs.Records.size(), dialogsBefore);
}

}  // namespace
}  // namespace hanaso_test
