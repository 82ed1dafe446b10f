// The roll link: a key release in the chosen roll sends its caret line to
// every member, and a following PC scrolls its own roll to that line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "preroll/temp_mae_9i.h"
#include "tests/lan/lan_test_support.h"
#include "tests/support/relay_tap.h"

namespace hanaso_test {
namespace {

constexpr uint16_t kRollLinkPort = 6720;

class RollLink : public LanFixture {
protected:
  void SetUp() override {
    LanFixture::SetUp();
    EnableMember(1, kMember1);
    EnableMember(2, kMember2);
    Ftemp_mae_9i->Show();
    Ftemp_mae_9i->RadioButton5->SetChecked(true);  // all three rolls
    std::vector<std::string> lines;
    for (int k = 0; k < 100; ++k) lines.push_back("L" + std::to_string(k));
    for (int roll = 1; roll <= 3; ++roll) {
      Ftemp_mae_9i->Roll(roll).Lines().Assign(lines);
      // Ten lines at the link's pitch of 20 pixels for the default font.
      Ftemp_mae_9i->Roll(roll).SetHeight(200);
    }
    lan.ClearSent();
  }

  static forms::RichEdit& Roll(int roll) { return Ftemp_mae_9i->Roll(roll); }
  void ReleaseKeyIn(int roll, int caretLine) {
    Roll(roll).SetSelStart(Roll(roll).LineIndex(caretLine));
    forms::AsUser(Roll(roll)).KeyUp(forms::vk::Down);
  }
  void Follow(forms::RadioButton* roll) {
    Ftemp_mae_9i->CheckBox20->SetChecked(true);
    roll->SetChecked(true);
  }
  void Link(const std::string& payload) { Deliver(kMember1, kRollLinkPort, payload); }
};

TEST_F(RollLink, AKeyReleaseInTheChosenRollSendsItsCaretLinePlainToEveryMemberAndTheRelay) {
  const RelayTap relay;
  talk2e->CheckBox42->SetChecked(true);  // the LAN cipher
  Ftemp_mae_9i->CheckBox19->SetChecked(true);
  EXPECT_TRUE(LogContains(u8"入力班全員にカーソル位置の行番を送信します。"));
  ReleaseKeyIn(2, 7);
  EXPECT_TRUE(SentTo(kMember1, kRollLinkPort).empty()) << "no roll chosen yet";

  Ftemp_mae_9i->RadioButton10->SetChecked(true);
  ReleaseKeyIn(2, 7);
  ReleaseKeyIn(1, 3);
  ReleaseKeyIn(3, 4);
  EXPECT_EQ(SentTo(kMember1, kRollLinkPort), std::vector<std::string>{"7"});
  EXPECT_EQ(SentTo(kMember2, kRollLinkPort), std::vector<std::string>{"7"});
  EXPECT_EQ(relay.Joined(" "), std::vector<std::string>{"2 6720 7"});
}

// No channel change has happened in this fixture: the link listens from the window's creation.
TEST_F(RollLink, TheLinkListensFromTheWindowsCreation) {
  EXPECT_TRUE(Ftemp_mae_9i->IdUDPServer3->Active());
  Follow(Ftemp_mae_9i->RadioButton12);
  Link("5");
  EXPECT_EQ(Roll(1).SelStart(), Roll(1).LineIndex(5));
}

// The link counts the roll's rows at 20 pixels each, the pitch of the
// default font, whatever height the opened window gives the roll.
TEST_F(RollLink, AReceivedLineStandsOneThirdDownTheFollowingRoll) {
  Follow(Ftemp_mae_9i->RadioButton12);
  const int rows = Roll(1).ClientHeight() / 20;
  // Enough rows that a third down is no other share of them.
  ASSERT_GE(rows, 6);
  const int rowsDown = rows / 3;
  Link("50");
  EXPECT_EQ(Roll(1).SelStart(), Roll(1).LineIndex(50));
  EXPECT_EQ(Roll(1).TopLine(), 50 - rowsDown);
  // The first line cannot stand a third down: the roll stays at its top.
  Link("0");
  EXPECT_EQ(Roll(1).SelStart(), 0);
  EXPECT_EQ(Roll(1).TopLine(), 0);
  EXPECT_EQ(Roll(1).SelLength(), 0);

  Ftemp_mae_9i->CheckBox21->SetChecked(true);
  Link("20");
  EXPECT_EQ(Roll(1).TopLine(), 20 - rowsDown);
  EXPECT_TRUE(Roll(1).Focused());
  EXPECT_EQ(Roll(1).SelText(), "L20\r\n");
}

TEST_F(RollLink, PayloadsThatNameNoLineOfTheRollChangeNothingOnEitherPath) {
  Follow(Ftemp_mae_9i->RadioButton13);
  Ftemp_mae_9i->RadioButton2->SetChecked(true);
  Link("30");
  const int caret = Roll(2).SelStart(), top = Roll(2).TopLine();
  ASSERT_EQ(caret, Roll(2).LineIndex(30));
  for (const std::string payload : {"abc", "-2", "1e9", "99999999999", "100", "", " 5", "5 "}) {
    SCOPED_TRACE(payload);
    Link(payload);
    Ftemp_mae_9i->ApplyRollLink(payload);
    EXPECT_EQ(Roll(2).SelStart(), caret);
    EXPECT_EQ(Roll(2).TopLine(), top);
  }
  Link("99");
  EXPECT_EQ(Roll(2).SelStart(), Roll(2).LineIndex(99));
}

TEST_F(RollLink, OnlyAShownWindowFollowsAndAnswersProbesAndOnlyIntoAShownRoll) {
  Follow(Ftemp_mae_9i->RadioButton14);
  Ftemp_mae_9i->RadioButton4->SetChecked(true);  // rolls "１２": roll 3 not shown
  Link("40");
  EXPECT_EQ(Roll(3).SelStart(), 0);
  Link("$UPP1$");
  EXPECT_EQ(SentTo(kMember1, kRollLinkPort), std::vector<std::string>{"$UPP2$"});

  Ftemp_mae_9i->RadioButton5->SetChecked(true);  // "１２３"
  Ftemp_mae_9i->CheckBox20->SetChecked(false);
  Link("40");
  EXPECT_EQ(Roll(3).SelStart(), 0);
  Ftemp_mae_9i->CheckBox20->SetChecked(true);
  Ftemp_mae_9i->Hide();
  lan.ClearSent();
  Link("40");
  Link("$UPP1$");
  EXPECT_EQ(Roll(3).SelStart(), 0);
  EXPECT_TRUE(SentTo(kMember1, kRollLinkPort).empty());

  Ftemp_mae_9i->Show();
  Link("40");
  EXPECT_EQ(Roll(3).SelStart(), Roll(3).LineIndex(40));
}

}  // namespace
}  // namespace hanaso_test
