// The eight-person monitor's layout: row heights from the main window's line
// count and pane 1's font by every route that sets them, the button column,
// and click-to-swap.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/side_channels/moni8_fixture.h"

namespace hanaso_test {
namespace {

using EightPersonMonitorLayoutTest = EightPersonMonitorFixture;

// Eight rows of the given pane height, 4 pixels apart, every row whole.
void ExpectRowsOfHeight(int height) {
  // With a height of 20, row 3 stands at 2 * 24 = 48 and Button1 at 7 * 24 + 24 = 192. The slot
  // and home tops must agree with the row's top, so this helper fits only rows in their own order.
  for (int row = 1; row <= 8; ++row) {
    SCOPED_TRACE("row " + std::to_string(row));
    const auto k = static_cast<size_t>(row - 1);
    EXPECT_EQ(Fmoni8_9i->Panes()[k]->Height(), height);
    EXPECT_EQ(Fmoni8_9i->NameBoxes()[k]->Height(), height);
    EXPECT_EQ(Fmoni8_9i->RowTop(row), (row - 1) * (height + 4));
    EXPECT_EQ(Fmoni8_9i->SlotTop(row), Fmoni8_9i->RowTop(row));
    EXPECT_EQ(Fmoni8_9i->HomeTop(row), Fmoni8_9i->RowTop(row));
  }
  EXPECT_EQ(Fmoni8_9i->Button1->Top(), 7 * (height + 4) + height + 4) << "the controls follow pane 8";
}

// Only pane 1 is set; the other panes and the name boxes have to take the size from it.
void SetPaneFontSize(int points) {
  gfx::Font font = Fmoni8_9i->RichEdit1->Font();
  font.Size = points;
  Fmoni8_9i->RichEdit1->SetFont(font);
}

// The height is 2 * points * lines + 2: 12 points and 3 lines give 74, 12 and 1 give 26, 9 and 1
// give 20.
TEST_F(EightPersonMonitorLayoutTest, PanesAreTwoPixelsAPointForEachLineByEveryRouteThatSetsThem) {
  SetPaneFontSize(12);
  talk2e->Edit20->SetText("3");
  ExpectRowsOfHeight(74);
  EXPECT_EQ(Fmoni8_9i->RichEdit5->Font().Size, 12) << "pane 1 is the master of the font";
  EXPECT_EQ(Fmoni8_9i->Edit84->Font().Size, 12);

  talk2e->Edit20->SetText("1");
  ExpectRowsOfHeight(26);

  ApplySettings({"00119:9:c"});
  ExpectRowsOfHeight(20);

  // Both values are moved away from the defaults first, so that a reset which restored only one of
  // them would miss the height of 20.
  SetPaneFontSize(12);
  talk2e->Edit20->SetText("3");
  talk2e->ResetToDefaults();
  EXPECT_EQ(talk2e->Edit20->Text(), "1");
  ExpectRowsOfHeight(20);
}

TEST_F(EightPersonMonitorLayoutTest, ALineCountThatIsNoNumberLaysNothingOutAndShowsNoDialog) {
  talk2e->Edit20->SetText("2");
  ExpectRowsOfHeight(38);
  const size_t dialogsBefore = dialogs.Records.size();
  // The texts are no digits, zero, digits with a letter after them, and a number too large for 32
  // bits. The valid 2 set before keeps the height at 38, even when a layout is asked for directly.
  for (const char* text : {"abc", "0", "2x", "99999999999"}) {
    SCOPED_TRACE(text);
    talk2e->Edit20->SetText(text);
    Fmoni8_9i->RelayoutPanes();
    ExpectRowsOfHeight(38);
  }
  EXPECT_EQ(dialogs.Records.size(), dialogsBefore);
  // The refusal is reported in the log instead of a dialog.
  EXPECT_TRUE(LogContains(u8"「abc」は使えません。"));
}

TEST_F(EightPersonMonitorLayoutTest, TheButtonColumnSharesItsWidthByTheTable) {
  struct Case {
    int column, button, alert;
  };
  // The widths are not plain thirds: 90 gives three buttons of 30, but 30 gives 15, 15 and 20.
  for (const Case& c : {Case{30, 15, 20}, Case{50, 20, 20}, Case{90, 30, 30}}) {
    SCOPED_TRACE(c.column);
    Fmoni8_9i->Panel3->SetWidth(c.column);
    for (size_t k = 0; k < 8; ++k) {
      EXPECT_EQ(Fmoni8_9i->RequestButtons()[k]->Left(), 0);
      EXPECT_EQ(Fmoni8_9i->RequestButtons()[k]->Width(), c.button);
      EXPECT_EQ(Fmoni8_9i->ReleaseButtons()[k]->Left(), c.button);
      EXPECT_EQ(Fmoni8_9i->ReleaseButtons()[k]->Width(), c.button);
      EXPECT_EQ(Fmoni8_9i->AlertMarkButtons[k]->Left(), 2 * c.button);
      EXPECT_EQ(Fmoni8_9i->AlertMarkButtons[k]->Width(), c.alert);
    }
  }
}

TEST_F(EightPersonMonitorLayoutTest, TwoClicksSwapTwoRowsAndTheBackgroundCancelsTheFirst) {
  talk2e->Edit20->SetText("2");
  ClickRow(2);
  // The first click only hides the row and remembers it; nothing moves until the second.
  EXPECT_TRUE(Fmoni8_9i->SwapPending());
  EXPECT_FALSE(Pane(2).Visible());
  EXPECT_FALSE(AlertMark(2).Visible());
  ClickRow(5);
  EXPECT_FALSE(Fmoni8_9i->SwapPending());
  // The list names the row at each position, so 5 in second place means row 5 took row 2's top.
  EXPECT_EQ(RowsFromTop(), (std::vector<int>{1, 5, 3, 4, 2, 6, 7, 8}));
  EXPECT_TRUE(Pane(2).Visible());
  EXPECT_TRUE(AlertMark(2).Visible());
  // Ending a swap must not simply show every control of the row, or this button would appear.
  EXPECT_FALSE(Fmoni8_9i->Button6->Visible()) << "the release button follows the main window's";
  for (int row : {2, 5}) ExpectRowTogether(row);

  // The swapped rows swap back by their new places.
  ClickRow(2);
  // Rows are found by where they stand now, so the same two clicks restore the order.
  ClickRow(5);
  EXPECT_EQ(RowsFromTop(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));

  ClickRow(2);
  // Cancelling shows the hidden row again without moving it.
  ClickBackground();
  EXPECT_FALSE(Fmoni8_9i->SwapPending());
  EXPECT_TRUE(Pane(2).Visible());
  EXPECT_EQ(RowsFromTop(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST_F(EightPersonMonitorLayoutTest, AutomaticOrderCannotStartWhileASwapIsPending) {
  // Rows 3 and 6 are swapped and row 2 is left pending. Ticking the box then unticks itself, drops
  // the pending click and also undoes the finished swap.
  ClickRow(3);
  ClickRow(6);
  ClickRow(2);
  Fmoni8_9i->CheckBox2->SetChecked(true);
  EXPECT_FALSE(Fmoni8_9i->CheckBox2->Checked());
  EXPECT_FALSE(Fmoni8_9i->SwapPending());
  EXPECT_TRUE(Pane(2).Visible());
  EXPECT_EQ(RowsFromTop(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8})) << "laid out in their own order";

  // While it is on, clicks swap nothing.
  Fmoni8_9i->CheckBox2->SetChecked(true);
  ClickRow(2);
  EXPECT_FALSE(Fmoni8_9i->SwapPending());
  EXPECT_TRUE(Pane(2).Visible());
}

}  // namespace
}  // namespace hanaso_test
