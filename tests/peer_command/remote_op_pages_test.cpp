// The communication page's remote-operation buttons: the log header each
// writes, the command and answer address it sends, and the option rows of
// "送信", which leave one after the other 50 ms apart on the virtual clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/peer_command/remote_op_test_support.h"

namespace hanaso_test {
namespace {


// Row 0 of the bridge list is both chosen and ticked, so the buttons find their destination with
// remote mode on or off. The message window starts hidden, so that a test can tell whether a press
// brought it up.
class PeerCommandRemoteOpPages : public RemoteOpFixture {
protected:
  void SetUp() override {
    RemoteOpFixture::SetUp();
    ChooseBridgeRow(0, kRowAddress, true);
    F_msg_box->Hide();
    // The record and the send times are emptied together, because TimedCommands pairs them by
    // index.
    lan.ClearSent();
    clocked.SendTimes.clear();
  }
  // choice may be null, which ticks the box alone.
  void TickRow(forms::CheckBox* box, forms::RadioButton* choice) {
    box->SetChecked(true);
    if (choice) choice->SetChecked(true);
  }
  // The commands that reached the row, with the virtual time each left.
  std::vector<std::pair<evloop::Millis, std::string>> TimedCommands() const {
    // Datagram i belongs to send time i. This holds because no test here injects a datagram: a
    // received one would stand in the record without a time and shift the pairs behind it.
    std::vector<std::pair<evloop::Millis, std::string>> timed;
    for (size_t i = 0; i < lan.Sent().size() && i < clocked.SendTimes.size(); ++i)
      if (lan.Sent()[i].ToIP == kRowAddress) timed.push_back({clocked.SendTimes[i], lan.Sent()[i].Data});
    return timed;
  }
};

// From row one to row twelve there are eleven steps of 50 ms, which makes 550 ms: the unticked
// rows between them keep their time slots.
TEST_F(PeerCommandRemoteOpPages, RowsOneAndTwelveSendTheirCodesFiveHundredFiftyMsApartWithTheLanAddress) {
  TickRow(Fip_list->CheckBox58, Fip_list->RadioButton8);
  TickRow(Fip_list->CheckBox63, Fip_list->RadioButton44);
  // Remote mode is off, yet both commands must carry the LAN address. Button21 carries the global
  // one in the same mode, so the option rows do not follow its rule.
  ASSERT_FALSE(Fip_list->CheckBox48->Checked());
  const int first = LogLineCount();
  const evloop::Millis start = loop.Now();
  forms::AsUser(*Fip_list->Button78).Click();
  EXPECT_TRUE(F_msg_box->Visible());
  EXPECT_EQ(TimedCommands().size(), 1u) << "the first row leaves at once";
  loop.Advance(549);
  EXPECT_EQ(TimedCommands().size(), 1u) << "the loop keeps turning between rows";
  loop.Advance(1);
  const std::vector<std::pair<evloop::Millis, std::string>> expected = {{start, "57,,," + Lan()},
                                                                         {start + 550, "4,,," + Lan()}};
  EXPECT_EQ(TimedCommands(), expected);
  const std::vector<std::string> log = LogLinesFrom(first);
  // Two lines for the press, then one for each ticked row.
  ASSERT_EQ(log.size(), 4u);
  EXPECT_EQ(log[0], Sj(u8"---遠隔操作①の送信---"));
  EXPECT_EQ(log[2], Sj(u8"---「リモートで接続する」チェックonを遠隔操作の送信---"));
  EXPECT_EQ(log[3], Sj(u8"---「入力班内のみ連絡」offを遠隔操作の送信---"));
}

// Unticking clears the radio button, so ticking again leaves the row without a choice. Such a row
// logs its line and is passed over, while the other ticked row still sends 78.
TEST_F(PeerCommandRemoteOpPages, AnUntickedRowForgetsItsChoiceAndThenWritesItsNoneLineWithoutSending) {
  TickRow(Fip_list->CheckBox69, Fip_list->RadioButton51);
  Fip_list->CheckBox69->SetChecked(false);
  EXPECT_FALSE(Fip_list->RadioButton51->Checked());
  Fip_list->CheckBox69->SetChecked(true);
  EXPECT_FALSE(Fip_list->RadioButton51->Checked() || Fip_list->RadioButton52->Checked());
  TickRow(Fip_list->CheckBox90, Fip_list->RadioButton57);
  forms::AsUser(*Fip_list->Button78).Click();
  loop.Advance(1000);
  EXPECT_TRUE(LogContains(u8"---「表示落ち防止」のラジオボタンが入っていなかった---"));
  EXPECT_EQ(CommandsTo(kRowAddress), std::vector<std::string>{"78,,," + Lan()});
}

// The phrase travels as the second field of "64,phrase,,address", so a comma in it would push the
// answer address out of the fourth field. The length limit lies between 99 bytes, sent, and 100,
// refused.
TEST_F(PeerCommandRemoteOpPages, ThePassPhraseRowSendsTheFieldAsItStandsAndRefusesOneThatWouldSplit) {
  struct Case {
    std::string phrase;
    bool sent;
  };
  const std::vector<Case> cases = {
      {Sj(u8"ﾊﾟｽﾜｰﾄﾞ"), true},
      {"a,b", false},
      {std::string(99, 'p'), true},
      {std::string(100, 'p'), false},
  };
  Fip_list->CheckBox61->SetChecked(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.phrase);
    lan.ClearSent();
    // Emptied for each case, or the lines left by an earlier phrase would satisfy the checks
    // below.
    F_msg_box->RichEdit1->Lines().Clear();
    Fip_list->Edit74->SetText(c.phrase);
    forms::AsUser(*Fip_list->Button78).Click();
    loop.Advance(1000);
    EXPECT_TRUE(LogContains(u8"---「暗号ﾊﾟｽﾜｰﾄﾞの送信」を遠隔操作の送信---"));
    if (c.sent) {
      EXPECT_EQ(CommandsTo(kRowAddress), std::vector<std::string>{"64," + c.phrase + ",," + Lan()});
    } else {
      EXPECT_TRUE(CommandsTo(kRowAddress).empty());
      EXPECT_TRUE(LogContains(u8"暗号ﾊﾟｽﾜｰﾄﾞはカンマ"));
    }
  }
}

// The loop does not turn between the presses, so the first two are unfinished when the third
// comes. Two commands after five seconds, not three, show that the refused press is not kept for
// later.
TEST_F(PeerCommandRemoteOpPages, APressWhileTwoAreOnTheirWayIsRefusedWhole) {
  TickRow(Fip_list->CheckBox58, Fip_list->RadioButton9);
  for (int press = 0; press < 3; ++press) forms::AsUser(*Fip_list->Button78).Click();
  EXPECT_TRUE(LogContains(u8"前の「送信」がまだ終わっていないので、送信しませんでした。"));
  loop.Advance(5000);
  EXPECT_EQ(CommandsTo(kRowAddress).size(), 2u);
}

// The address does not simply follow the mode: code 0 carries the global address even in remote
// mode, code 5 changes with the mode, and code 71 carries the LAN address even with remote mode
// off.
TEST_F(PeerCommandRemoteOpPages, EachCommandButtonWritesItsHeaderAndSendsItsCodeWithTheAddressOfItsRoute) {
  struct Case {
    forms::Button* TFip_list::*button;
    bool remoteMode;
    std::string code;
    bool lanAddress;
    bool announced;
    std::u8string title;
  };
  const std::vector<Case> cases = {
      {&TFip_list::Button10, true, "0", false, true, u8"---「リストの更新」ボタン遠隔操作の送信---"},
      {&TFip_list::Button21, false, "5", false, true,
       u8"---「連絡窓」の「常に前面にする」チェツクonにし、ディスプレイの中央に表示を遠隔操作の送信---"},
      {&TFip_list::Button21, true, "5", true, true,
       u8"---「連絡窓」の「常に前面にする」チェツクonにし、ディスプレイの中央に表示を遠隔操作の送信---"},
      {&TFip_list::Button84, false, "71", true, false,
       u8"---「⑮「IP再読込ボタンon・100番台セット」遠隔操作の送信---"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code + (c.remoteMode ? " remote" : " internet"));
    // Set before the window is hidden and the log lines are counted, so that whatever the mode
    // change itself shows or logs is not taken for the button's work.
    Fip_list->CheckBox48->SetChecked(c.remoteMode);
    F_msg_box->Hide();
    lan.ClearSent();
    const int first = LogLineCount();
    forms::AsUser(*(Fip_list->*c.button)).Click();
    EXPECT_EQ(F_msg_box->Visible(), c.announced);
    const std::vector<std::string> log = LogLinesFrom(first);
    ASSERT_EQ(log.size(), c.announced ? 3u : 2u);
    EXPECT_EQ(log[0], Sj(c.title));
    if (c.announced) {
      EXPECT_EQ(log[2], TFip_list::AnswerLegend());
    }
    EXPECT_EQ(CommandsTo(kRowAddress), std::vector<std::string>{c.code + ",,," + (c.lanAddress ? Lan() : Global())});
  }
}

TEST_F(PeerCommandRemoteOpPages, TheOwnIpButtonFillsTheNameAndAddressTheListEditsSend) {
  forms::AsUser(*Fip_list->Button80).Click();
  EXPECT_EQ(Fip_list->Edit52->Text(), talk2e->Edit30->Text());
  EXPECT_EQ(Fip_list->Edit53->Text(), Lan());
  EXPECT_TRUE(Commands().empty());
}

}  // namespace
}  // namespace hanaso_test
