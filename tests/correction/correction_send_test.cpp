// The correction-send window: what the operator sends, what every receiver
// applies to its own display, and how bad datagrams are refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "correction/teisei.h"
#include "platform/forms/as_user.h"
#include "preroll/temp_mae_9i.h"
#include "side_channels/oshirase_9i.h"
#include "tests/correction/correction_ports.h"
#include "tests/lan/lan_test_support.h"

namespace {

using hanaso_test::kCorrectionPort;
using hanaso_test::Sj;

// Base for the tests of one correction. ShowLines sets the display, Fill sets the two input
// fields, and Send clicks the button or ReceiveCorrection plays a peer; Shown then reads the
// result. A test that checks the wire looks in the simulated LAN's list of sent datagrams.
class CorrectionTest : public hanaso_test::LanFixture {
protected:
  // CheckBox66 is the switch that the "correction channel off" row turns off again. The sent list
  // is cleared last, so that a test counts only what its own steps send.
  void SetUp() override {
    LanFixture::SetUp();
    talk2e->CheckBox66->SetChecked(true);
    // Anything sent during the set-up would otherwise show up in checks such as the exact size of
    // lan.Sent().
    lan.ClearSent();
  }

  // The display holds exactly these lines.
  void ShowLines(const std::vector<std::u8string>& lines) { talk2e->Display->Assign(SjLines(lines)); }
  std::vector<std::string> Shown() const { return Lines(); }

  // Edit1 takes the text to look for and Edit2 its replacement. Both go through Sj, so lengths and
  // carets in these tests count bytes, two for a Japanese character such as あ.
  void Fill(const std::u8string& oldText, const std::u8string& corrected) {
    F_teisei->Edit1->SetText(Sj(oldText));
    F_teisei->Edit2->SetText(Sj(corrected));
  }
  void Send() { forms::AsUser(*F_teisei->Button1).Click(); }

  // A correction datagram from a peer.
  void ReceiveCorrection(const std::string& data, const std::string& from = kMember1) {
    // The datagram passes through the simulated port like any other, so the checks of size, cipher
    // and channel switch run before the correction is applied.
    Deliver(from, kCorrectionPort, data);
  }
  void ReceiveCorrection(const std::u8string& data) { ReceiveCorrection(Sj(data)); }

  // The index k is zero-based and equals the number in the datagram's fourth field: 0 is all
  // matches, 1 the last, 2 the one before it. It must lie in 0 to 5, as the array is read without
  // a check.
  forms::RadioButton* Position(int k) const {
    forms::RadioButton* buttons[] = {F_teisei->RadioButton1, F_teisei->RadioButton2, F_teisei->RadioButton3,
                                     F_teisei->RadioButton4, F_teisei->RadioButton5, F_teisei->RadioButton6};
    return buttons[k];
  }
};

// Slot 1 is left disabled on purpose, so its empty list shows that only the ticked slots 2 and 3
// are served.
TEST_F(CorrectionTest, SendingCorrectsTheOwnDisplayAndReachesExactlyTheTickedSlots) {
  EnableMember(2, kMember2);
  EnableMember(3, kMember3);
  ShowLines({u8"今日の入力部です"});
  Fill(u8"入力部", u8"にゅうりょくぶ");
  Send();
  // The fields are old text, corrected text, telop flag, position and colour. Position 1 is the
  // last match, and colour 0 puts the corrected text between `1 and `0 on the display.
  const std::string expected = Sj(u8"入力部,にゅうりょくぶ,false,1,0");
  EXPECT_EQ(SentTo(kMember1, kCorrectionPort), std::vector<std::string>{});
  EXPECT_EQ(SentTo(kMember2, kCorrectionPort), std::vector<std::string>{expected});
  EXPECT_EQ(SentTo(kMember3, kCorrectionPort), std::vector<std::string>{expected});
  EXPECT_EQ(Shown(), SjLines({u8"今日の`1にゅうりょくぶ`0です"}));
}

// Member 2 is enabled, yet exactly one datagram may leave: the broadcast replaces the single
// sends. The own display must keep its line.
TEST_F(CorrectionTest, AllTeamsModeBroadcastsOnTheChannelWithoutCorrectingTheOwnDisplay) {
  struct Case {
    const char* own;
    bool limited;
    const char* to;
  };
  const Case cases[] = {{"192.168.1.20", false, "192.168.1.255"},
                        {"10.0.0.5", false, "10.255.255.255"},
                        {"172.16.3.4", false, "172.16.255.255"},
                        {"192.168.1.20", true, "255.255.255.255"}};
  EnableMember(2, kMember2);
  talk2e->CheckBox73->SetChecked(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.own);
    talk2e->Edit35->SetText(c.own);
    talk2e->CheckBox86->SetChecked(c.limited);
    ShowLines({u8"入力部です"});
    // Cleared for each row, since the size check below expects one datagram and not the sum of the
    // rows before.
    lan.ClearSent();
    Fill(u8"入力部", u8"にゅうりょくぶ");
    Send();
    ASSERT_EQ(lan.Sent().size(), 1u);
    EXPECT_EQ(lan.Sent()[0].ToIP, c.to);
    EXPECT_EQ(lan.Sent()[0].ToPort, kCorrectionPort);
    EXPECT_EQ(Shown(), SjLines({u8"入力部です"}));
  }
}

// A half-width comma separates the fields, so one inside a text would shift all fields after it.
// In the old text it becomes a marker, in the corrected text a full-width comma. The datagram
// still goes out, but the own display keeps "a,b" and a dialog tells the operator.
TEST_F(CorrectionTest, CommasAreMarkedInTheOldTextAndMadeFullWidthInTheCorrectedOne) {
  EnableMember(2, kMember2);
  ShowLines({u8"a,bです"});
  Fill(u8"a,b", u8"x,y");
  Send();
  EXPECT_EQ(SentTo(kMember2, kCorrectionPort), std::vector<std::string>{Sj(u8"a★半角カンマ★b,x，y,false,1,0")});
  EXPECT_EQ(Shown(), SjLines({u8"a,bです"}));
  ASSERT_EQ(dialogs.Records.size(), 1u);
  EXPECT_EQ(dialogs.Records[0].Text, Sj(u8"半角カンマを訂正送信の「元文」枠に指定した。"));
  EXPECT_TRUE(LogContains(u8"訂正送信の「訂正」枠に半角カンマがあったので、全角に置き換えた。"));
}

TEST_F(CorrectionTest, RefusedSendsChangeAndSendNothing) {
  EnableMember(2, kMember2);
  struct Case {
    const char* name;
    std::u8string oldText, corrected;
    bool parallel, channelOn;
    const char8_t* notice;
  };
  // Row order matters: the second row chooses "all" and relies on the refusal to go back to the
  // last match. The third row then starts from RadioButton2 without setting it.
  const Case cases[] = {
      {"empty corrected text", u8"入力部", u8"", false, true, u8"元文か訂正文が空白です。"},
      {"all matches in the parallel display", u8"入力部", u8"X", true, true,
       u8"平行表示の時は、「全部」を指定できません。"},
      {"correction channel off", u8"入力部", u8"X", false, false,
       u8"「訂正」ページの「訂正送信」の「表示・送受信する。」チェックが入っていません"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both switches are set in every row, so that the parallel display of the second row does not
    // carry over into the third and cause the wrong refusal.
    talk2e->CheckBox9->SetChecked(c.parallel);
    talk2e->CheckBox66->SetChecked(c.channelOn);
    ShowLines({u8"入力部です"});
    if (c.parallel) F_teisei->RadioButton1->SetChecked(true);
    lan.ClearSent();
    Fill(c.oldText, c.corrected);
    Send();
    // The log is not cleared between rows. The check still holds, because the three notices differ
    // and none can be left over from an earlier row.
    EXPECT_TRUE(LogContains(c.notice));
    EXPECT_TRUE(SentTo(kMember2, kCorrectionPort).empty());
    EXPECT_EQ(Shown(), SjLines({u8"入力部です"}));
    EXPECT_TRUE(F_teisei->RadioButton2->Checked());  // after the parallel refusal "最後" is chosen
  }
}

// The refusal covers only the display and the LAN; the copy into RichEdit3 is made all the same.
// RadioButton9 is the third colour, so the text comes wrapped in `3 and `0.
TEST_F(CorrectionTest, WithTheChannelOffTheCorrectedTextStillGoesIntoRoll3) {
  talk2e->CheckBox66->SetChecked(false);
  Ftemp_mae_9i->CheckBox57->SetChecked(true);
  Ftemp_mae_9i->CheckBox46->SetChecked(true);
  Ftemp_mae_9i->RichEdit3->SetText(Sj(u8"前後"));
  // The caret counts bytes: 2 lies behind 前 and before 後, which is where the corrected text must
  // land.
  Ftemp_mae_9i->RichEdit3->SetSelStart(2);
  F_teisei->RadioButton9->SetChecked(true);
  Fill(u8"入力部", u8"にゅうりょくぶ");
  Send();
  EXPECT_EQ(Ftemp_mae_9i->RichEdit3->Text(), Sj(u8"前`3にゅうりょくぶ`0後"));
  EXPECT_TRUE(Ftemp_mae_9i->Visible());
}

// The last visible lines hold 入力部と入力部 and 入力部です.
TEST_F(CorrectionTest, ThePositionChoosesWhichMatchCountedFromTheEndIsCorrected) {
  struct Case {
    int position;
    std::vector<std::u8string> after;
  };
  // Counting runs backwards across line ends: 1 is the match in the bottom line, 2 the second in
  // the middle line, 3 the first one there. Position 5 finds no match and changes nothing.
  // Position 0 takes all three but not the one in the top line.
  const Case cases[] = {
      {0, {u8"上の入力部", u8"`1X`0と`1X`0", u8"`1X`0です"}},
      {1, {u8"上の入力部", u8"入力部と入力部", u8"`1X`0です"}},
      {2, {u8"上の入力部", u8"入力部と`1X`0", u8"入力部です"}},
      {3, {u8"上の入力部", u8"`1X`0と入力部", u8"入力部です"}},
      {5, {u8"上の入力部", u8"入力部と入力部", u8"入力部です"}},
  };
  // With two visible lines the top line lies outside the searched part, which is why the row for
  // "all" expects it unchanged.
  talk2e->Scroll.VisibleLines = 2;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.position);
    ShowLines({u8"上の入力部", u8"入力部と入力部", u8"入力部です"});
    Position(c.position)->SetChecked(true);
    Fill(u8"入力部", u8"X");
    Send();
    EXPECT_EQ(Shown(), SjLines(c.after));
  }
}

TEST_F(CorrectionTest, MatchesAreFoundAtEveryCharacterStartButNotInsideCodesOrCharacters) {
  struct Case {
    const char* name;
    std::vector<std::u8string> before, after;
    std::u8string oldText;
  };
  // These rows rest on Shift-JIS bytes. ～ is 81 60, and 60 is also the backquote, so the text
  // after it must not be taken for a code. ア is 83 41, and 41 is also the letter A, so a plain
  // byte search would find "A" inside it and break the character.
  const Case cases[] = {
      {"at the very start of the display", {u8"入力部です"}, {u8"`1X`0です"}, u8"入力部"},
      {"after a character ending in a backquote byte", {u8"～入力部"}, {u8"～`1X`0"}, u8"入力部"},
      {"a picture code is no match", {u8"ba`a"}, {u8"b`1X`0`a"}, u8"a"},
      {"not the trail byte of a character", {u8"アB"}, {u8"アB"}, u8"A"},
  };
  // With "all" chosen, a wrong match anywhere in the line would be replaced too and so become
  // visible, not just one at the end.
  F_teisei->RadioButton1->SetChecked(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShowLines(c.before);
    Fill(c.oldText, u8"X");
    Send();
    EXPECT_EQ(Shown(), SjLines(c.after));
  }
}

TEST_F(CorrectionTest, TheFixedColumnDisplayReflowsOnlyWhenALineGrewTwoColumnsPastTheWidth) {
  talk2e->CheckBox_sub_45->SetChecked(true);
  ASSERT_EQ(talk2e->ColumnCount, 26);
  // RadioButton15 is the colour that adds no codes, so the lines compared below hold nothing but
  // text.
  F_teisei->RadioButton15->SetChecked(true);
  // Three double-width characters and 20 letters take 6 + 20 = 26 columns, which fills the line
  // exactly. One more x makes 27 and the line stays whole; four more make 30, and it is cut at 26
  // with four letters moved to a new line.
  const std::u8string line = u8"入力部" + std::u8string(20, u8'x');

  ShowLines({u8"前", line});
  Fill(u8"入力部", u8"入力部x");
  Send();
  EXPECT_EQ(Shown(), SjLines({u8"前", u8"入力部" + std::u8string(21, u8'x')}));

  ShowLines({u8"前", line});
  Fill(u8"入力部", u8"入力部xxxx");
  Send();
  EXPECT_EQ(Shown(), SjLines({u8"前", u8"入力部" + std::u8string(20, u8'x'), std::u8string(4, u8'x')}));
  // The muting of display changes must have ended after the reflow, or later changes would stay
  // muted.
  EXPECT_FALSE(talk2e->DisplayChangeMuted);
}

TEST_F(CorrectionTest, TheTelopAndTheRuleLineFollowWhenTicked) {
  // A fixed clock makes the stamp in the rule line predictable. The hour is written without a
  // leading zero, minutes and seconds with two digits: 9:05:07.
  loop.SetLocalTime(text::DateTime{2026, 12, 12, 9, 5, 7, 0});
  talk2e->CheckBox16->SetChecked(false);
  F_teisei->CheckBox1->SetChecked(true);
  Ftemp_mae_9i->CheckBox36->SetChecked(true);
  ShowLines({u8"入力部です"});
  Fill(u8"入力部", u8"にゅうりょくぶ");
  Send();
  EXPECT_EQ(Foshirase_9i->Edit1->Text(), Sj(u8"訂正：「入力部」→「にゅうりょくぶ」"));
  EXPECT_TRUE(Foshirase_9i->TelopShowing());
  EXPECT_EQ(Ftemp_mae_9i->RichEdit2->Lines().Lines().back(),
            Sj(u8"入力部,にゅうりょくぶ,1,【訂正送信】2026/12/12-9:05:07"));

  // A correction that replaced nothing shows no telop; the rule line is written all the same.
  forms::AsUser(*F_teisei->Button2).Click();
  // The first telop has to be gone before the next send; otherwise the check after it could not
  // tell an old telop from a new one.
  ASSERT_FALSE(Foshirase_9i->TelopShowing());
  Fill(u8"無い語", u8"X");
  Send();
  EXPECT_FALSE(Foshirase_9i->TelopShowing());
  EXPECT_EQ(Ftemp_mae_9i->RichEdit2->Lines().Lines().back(), Sj(u8"無い語,X,1,【訂正送信】2026/12/12-9:05:07"));

  // A PC that refuses telops shows none.
  talk2e->CheckBox16->SetChecked(true);
  Fill(u8"入力部", u8"X");
  Send();
  EXPECT_FALSE(Foshirase_9i->TelopShowing());
}

TEST_F(CorrectionTest, InTheWordProcessorScreenTheCaretEndsAtTheEndOfTheDisplay) {
  forms::AsUser(*talk2e->Button12).Click();
  ASSERT_EQ(talk2e->WordProcessorStage, 1);
  ShowLines({u8"入力部です", u8"次の行"});
  // The caret starts at 0, so its place at the end of the text can only come from the correction.
  talk2e->RichEdit2->SetSelStart(0);
  Fill(u8"入力部", u8"X");
  Send();
  EXPECT_EQ(Shown(), SjLines({u8"`1X`0です", u8"次の行"}));
  EXPECT_EQ(talk2e->RichEdit2->SelStart(), static_cast<int>(talk2e->RichEdit2->Text().size()));
  EXPECT_EQ(talk2e->RichEdit2->SelLength(), 0);
}

TEST_F(CorrectionTest, TheTelopStopButtonSendsTheStopBlockToTheMembers) {
  EnableMember(2, kMember2);
  Foshirase_9i->Edit1->SetText("abc");
  Foshirase_9i->StartTelopDisplay();
  forms::AsUser(*F_teisei->Button2).Click();
  EXPECT_FALSE(Foshirase_9i->TelopShowing());
  EXPECT_EQ(Foshirase_9i->Edit1->Text(), "");
  // The stop block carries the settings and the empty text, as a show block does.
  const std::vector<std::string> sent = SentTo(kMember2, 6731);
  // An ASSERT, because front() and end() - 2 below need these elements to exist.
  ASSERT_GE(sent.size(), 3u);
  EXPECT_EQ(sent.front(), Sj(u8"999:＜番号付き表示設定ファイル２＞"));
  EXPECT_NE(std::find(sent.begin(), sent.end(), Sj(u8"504::表示文字列")), sent.end());
  EXPECT_EQ(std::vector<std::string>(sent.end() - 2, sent.end()), (std::vector<std::string>{Sj(u8"901:true:停止"), "$end$"}));
}

// The operator may be typing a correction of their own: a received one is
// applied with its own fields and leaves theirs, carets included, as they were.
TEST_F(CorrectionTest, AReceivedCorrectionIsAppliedWithItsOwnFieldsAndLeavesTheOperatorsAlone) {
  // The shown text tells the position and colour the datagram chose.
  struct Case {
    std::u8string data;
    std::u8string shown;
    bool telop;
  };
  // Positions and colours that cannot be used fall back: 7 and "x" give the last match, 9 and "y"
  // the first colour. Only lower-case "true" starts the telop, so "True" does not. Fields after
  // the fifth are ignored. Colour 3 gives the code `4, and colour 8 gives none.
  const Case cases[] = {
      {u8"入力部,にゅうりょくぶ,false,1,0", u8"入力部と`1にゅうりょくぶ`0", false},
      {u8"入力部,X,false,2,8", u8"Xと入力部", false},
      {u8"入力部,X,True,7,9", u8"入力部と`1X`0", false},
      {u8"入力部,X,true,x,y", u8"入力部と`1X`0", true},
      {u8"入力部,X,false,0,3,extra,fields", u8"`4X`0と`4X`0", false},
  };
  // The index is the colour number of the datagram's fifth field, as with Position for the fourth.
  forms::RadioButton* colours[] = {F_teisei->RadioButton7,  F_teisei->RadioButton8,  F_teisei->RadioButton9,
                                   F_teisei->RadioButton10, F_teisei->RadioButton11, F_teisei->RadioButton12,
                                   F_teisei->RadioButton13, F_teisei->RadioButton14, F_teisei->RadioButton15};
  talk2e->CheckBox16->SetChecked(false);
  F_teisei->Edit1->SetText(Sj(u8"途中の元"));
  F_teisei->Edit1->SetSelStart(2);
  F_teisei->Edit2->SetText(Sj(u8"途中の訂"));
  F_teisei->Edit2->SetSelStart(4);
  // Position 3 and colour 5 appear in none of the rows. With two matches on the display, position
  // 3 would correct nothing, so a row that used the operator's choice instead of its own would
  // fail.
  Position(3)->SetChecked(true);
  colours[5]->SetChecked(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.data.begin(), c.data.end()));
    ShowLines({u8"入力部と入力部"});
    ReceiveCorrection(c.data);
    EXPECT_EQ(Shown(), SjLines({c.shown}));
    EXPECT_EQ(Foshirase_9i->TelopShowing(), c.telop);
    // Stopped after each row, since the last row expects no telop and follows the one that starts
    // it.
    Foshirase_9i->StopTelopDisplay();
    EXPECT_EQ(F_teisei->Edit1->Text(), Sj(u8"途中の元"));
    EXPECT_EQ(F_teisei->Edit1->SelStart(), 2);
    EXPECT_EQ(F_teisei->Edit2->Text(), Sj(u8"途中の訂"));
    EXPECT_EQ(F_teisei->Edit2->SelStart(), 4);
    EXPECT_TRUE(Position(3)->Checked());
    EXPECT_TRUE(colours[5]->Checked());
    EXPECT_FALSE(F_teisei->CheckBox1->Checked());
    EXPECT_TRUE(talk2e->StartupComplete);
  }
  // Put back as it was, also when it was down.
  talk2e->StartupComplete = false;
  // The loop above began with the flag up. Code that simply set it to true afterwards would pass
  // there and fail here.
  ReceiveCorrection(u8"a,b,x,y");
  EXPECT_FALSE(talk2e->StartupComplete);
}

TEST_F(CorrectionTest, BadDatagramsReplaceNothing) {
  // The line is set afresh for each datagram, and "abcabc" holds the old text that most rows could
  // match.
  const auto expectUnchanged = [this](const std::string& data) {
    SCOPED_TRACE(data.substr(0, 20));
    ShowLines({u8"abcabc"});
    ReceiveCorrection(data);
    EXPECT_EQ(Shown(), SjLines({u8"abcabc"}));
  };
  // The rows are an empty datagram, an empty old text, a lead byte without its second byte,
  // arbitrary bytes, and a text without fields. The explicit lengths matter in the fourth row,
  // where a zero byte would otherwise end the string at once.
  for (const std::string& data : {std::string(), std::string(",x,false,1,0"), std::string("\x82\xa0\x82", 3),
                                  std::string("\x00\xff\x81,\xfc", 5), std::string("abc\x82")})
    expectUnchanged(data);

  talk2e->Edit1->SetText("key-one");
  talk2e->CheckBox42->SetChecked(true);
  // Enciphered while "key-one" is set; the change to "key-two" just after makes it a datagram with
  // the wrong key.
  const std::string wrongKey = talk2e->EncipherText("abc,X,false,1,8");
  talk2e->Edit1->SetText("key-two");
  // While the cipher is on, a plain correction is refused as well as one under another key.
  for (const std::string& data : {std::string("abc,X,false,1,8"), wrongKey}) expectUnchanged(data);

  ShowLines({u8"abcabc"});
  // The same correction under the right key goes through, which shows that the refusals above came
  // from the cipher and not from the fields.
  ReceiveCorrection(talk2e->EncipherText("abc,X,false,1,8"));
  EXPECT_EQ(Shown(), SjLines({u8"abcX"}));
}

TEST_F(CorrectionTest, TheSizeLimitIs1023Bytes) {
  // The head has 16 bytes and a complete correction; the z's form a sixth field that is ignored.
  // So 1007 of them give 1023 bytes and are accepted, 1008 give 1024 and are refused.
  const std::string head = "abc,X,false,1,8,";
  for (const size_t size : {size_t{1023}, size_t{1024}}) {
    SCOPED_TRACE(size);
    ShowLines({u8"abc"});
    ReceiveCorrection(head + std::string(size - head.size(), 'z'));
    EXPECT_EQ(Shown(), SjLines({size == 1023 ? u8"X" : u8"abc"}));
  }
  // The relay path holds the same limit.
  ShowLines({u8"abc"});
  // Called directly, past the simulated port, so the limit must hold inside this method as well:
  // 16 + 1100 = 1116 bytes.
  F_teisei->ProcessCorrectionDatagram("10.12.1.100", head + std::string(1100, 'z'));
  EXPECT_EQ(Shown(), SjLines({u8"abc"}));
}

TEST_F(CorrectionTest, ProbesAreAnsweredOnlyWhileTheChannelIsOnAndAtTheChannelsPort) {
  talk2e->CheckBox66->SetChecked(false);
  ReceiveCorrection("$UPP1$");
  EXPECT_TRUE(SentTo(kMember1, kCorrectionPort).empty());

  talk2e->CheckBox66->SetChecked(true);
  Fip_list->CheckBox42->SetChecked(true);
  talk2e->ComboBox2->SetItemIndex(2);
  // The endpoints are bound again after the channel change, before the probe comes in at the new
  // port. Item 2 lies 200 above the first channel: 6739 becomes 6939.
  talk2e->RebindAllEndpoints();
  Deliver(kMember1, 6939, "$UPP1$");
  EXPECT_EQ(SentTo(kMember1, 6939), std::vector<std::string>{"$UPP2$"});
  EXPECT_TRUE(SentTo(kMember1, kCorrectionPort).empty());
  // The log line keeps naming the first channel's number 6739, although the probe came in at 6939.
  EXPECT_TRUE(LogContains(u8"ｗ）訂正送信（６７３９）■パンチ■192.168.1.21"));
}

// Adds the parallel display with fixed columns and two typists whose lines are still open, so that
// a correction has to move their insert positions along with the text.
class CorrectionParallelTest : public CorrectionTest {
protected:
  // Both display modes are switched on before the lines arrive, so that the lines open as parallel
  // blocks. The colour without codes keeps the searched texts plain.
  void SetUp() override {
    CorrectionTest::SetUp();
    talk2e->CheckBox9->SetChecked(true);
    talk2e->CheckBox_sub_45->SetChecked(true);
    Receive(kMember1, u8"入力部です");
    Receive(kMember2, u8"abc");
    F_teisei->RadioButton15->SetChecked(true);
  }

  // Every open block's mark stands where its typist's position says.
  void ExpectMarksAtPositions() const {
    for (int slot = 1; slot <= 2; ++slot) {
      SCOPED_TRACE(slot);
      int position = talk2e->Parallel.Typists[static_cast<size_t>(slot)].InsertPos;
      ASSERT_GT(position, 0);
      // The stored positions leave out the two-byte marks of the blocks before them, so 2 is added
      // for every open block further up. With stored positions 11 and 20, the second mark starts
      // at 20 + 2 = 22, or offset 21. The comparison uses the stored position, not the growing
      // sum, which could take in a block that lies behind.
      for (const auto& other : talk2e->Parallel.Typists)
        position += 2 * (other.InsertPos > 1 && other.InsertPos < talk2e->Parallel.Typists[static_cast<size_t>(slot)].InsertPos);
      EXPECT_EQ(talk2e->Display->Slice(position - 1, 2), Sj(u8"◇"));
    }
  }
};

// The first correction shortens the text by 5 bytes, from 6 to 1, and both marks must still stand
// at their positions. The second makes 14 + 14 = 28 columns before です; at a width of 26 the line
// breaks after L, and the open block's mark goes along.
TEST_F(CorrectionParallelTest, AShorterReplacementMovesTheTypistsOnceAndALongerOneReflowsWithThem) {
  ExpectMarksAtPositions();
  Fill(u8"入力部", u8"X");
  Send();
  EXPECT_NE(DisplayText().find(Sj(u8"Xです◇")), std::string::npos) << DisplayText();
  ExpectMarksAtPositions();

  Fill(u8"X", u8"にゅうりょくぶABCDEFGHIJKLMN");
  Send();
  EXPECT_NE(DisplayText().find(Sj(u8"にゅうりょくぶABCDEFGHIJKL\r\nMNです◇")), std::string::npos) << DisplayText();
  ExpectMarksAtPositions();
}

// The operator's own send of "all" writes a notice when refused. A peer's datagram must leave no
// such line in this operator's log.
TEST_F(CorrectionParallelTest, AReceivedCorrectionOfAllMatchesIsRefusedQuietly) {
  const std::string before = DisplayText();
  ReceiveCorrection("abc,X,false,0,0");
  EXPECT_EQ(DisplayText(), before);
  EXPECT_FALSE(LogContains(u8"「全部」を指定できません。"));
}

}  // namespace
