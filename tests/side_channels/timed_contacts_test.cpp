// The contact window's timed contact, personal reminder and shift-change
// rows on the virtual clock: when the messages post, what they say (the
// time of posting shows the second), where they go, and what they leave alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "internet/ip_list.h"
#include "main_window/talk2e.h"
#include "platform/forms/forms.h"
#include "side_channels/renraku_9i.h"
#include "tests/support/app_fixture.h"

namespace hanaso_test {
namespace {

// The one member of the contact window in these tests. With a single enabled row, each posted
// message makes exactly one datagram, so the number of datagrams can be compared with the number
// of lines.
constexpr const char* kMember = "192.168.1.21";
// Messages to members go to this port and the shift requests to kInquiryPort below; both end up in
// the same lan.Sent() list, so the helpers tell them apart by port alone.
constexpr uint16_t kContactPort = 6727;
constexpr uint16_t kInquiryPort = 6715;

// Starts the program with one enabled member, the clock at 10:00:00 and the contact window shown.
// A test ticks a row on, moves the clock with Seconds() and then compares the history frame and
// the datagrams sent. Every expected time in the tests is this start time, or the one a test sets
// with SetClock(), plus the seconds advanced.
class ContactChatTimed : public AppFixture {
protected:
  void SetUp() override {
    Start();
    talk2e->Members[0].Address->SetText(kMember);
    talk2e->Members[0].Enable->SetChecked(true);
    lan.AddHost(kMember);
    SetClock(10, 0, 0);
    W().Show();
    // Comes last, so that nothing sent while starting up or showing the window is counted by a
    // test.
    lan.ClearSent();
  }

  static TFrenraku_9i& W() { return *Frenraku_9i; }
  // Only the time of day varies. The loop runs on from the time set here, so a test that starts at
  // 23:58:00 passes midnight by advancing.
  void SetClock(int h, int m, int s) { loop.SetLocalTime({2026, 1, 1, h, m, s, 0}); }
  // The loop counts in milliseconds; 1000LL keeps the product in 64 bits. Time moves only when a
  // test advances it, which is why a check one second before a message is due is exact.
  void Seconds(int n) { loop.Advance(1000LL * n); }
  static void Click(forms::Control& control) { forms::AsUser(control).Click(); }

  // A copy of the window's own history, one string per line, so a later post does not change a
  // result already taken.
  static std::vector<std::string> History() { return W().RichEdit2->Lines().Lines(); }
  // A message with the time of posting the window appends to it.
  static std::string At(const std::u8string& message, const std::u8string& time) {
    // The opening bracket is full-width and the closing one ASCII. The comparison is byte for
    // byte, so both must stay exactly so.
    return Sj(message) + Sj(u8"（") + Sj(time) + ")";
  }
  static std::string Contact(const std::u8string& time) { return At(u8"交代です！", time); }
  static std::string Warning(const std::u8string& time) { return At(u8"３０秒前です。", time); }
  // The messages to members in the order sent, as raw datagram text. What stands before the
  // message in it is not checked, so tests compare only the end of each string.
  std::vector<std::string> ContactsSent() const {
    std::vector<std::string> texts;
    for (const auto& d : lan.Sent())
      if (d.ToPort == kContactPort) texts.push_back(d.Data);
    return texts;
  }
};

// A start time and the two times expected with the five-minute period: the warning 270 seconds
// after the start and the contact at 300. From 23:55:20 that gives 23:59:50 and 0:00:20, one on
// each side of midnight.
struct MidnightCase {
  const char* name;
  int h, m, s;  // when the timed contact is ticked on
  const char8_t* warning;
  const char8_t* contact;
};

// Steps to 269, 270, 299 and 300 seconds, so a message one second early or late fails, as does a
// second warning in the last half minute.
TEST_F(ContactChatTimed, WarnsThirtySecondsBeforeAndPostsOnThePeriodAcrossMidnight) {
  const MidnightCase cases[] = {
      {"morning", 10, 0, 0, u8"10時4分30秒", u8"10時5分0秒"},
      {"both after midnight", 23, 58, 0, u8"0時2分30秒", u8"0時3分0秒"},
      {"warning before midnight, contact after", 23, 55, 20, u8"23時59分50秒", u8"0時0分20秒"},
  };
  for (const MidnightCase& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases share one window, so the lines of the case before must go first.
    W().RichEdit2->Lines().Clear();
    // The clock is set before the tick, since the countdown runs from the moment of ticking.
    SetClock(c.h, c.m, c.s);
    Click(*W().CheckBox2);
    Seconds(269);
    EXPECT_TRUE(History().empty());
    Seconds(1);
    EXPECT_EQ(History(), std::vector<std::string>{Warning(c.warning)});
    Seconds(29);
    EXPECT_EQ(History().size(), 1u);
    Seconds(1);
    EXPECT_EQ(History(), (std::vector<std::string>{Warning(c.warning), Contact(c.contact)}));
    // A click toggles. Left ticked here, the box would be turned off by the next case's first
    // click and no countdown would run.
    Click(*W().CheckBox2);
  }
}

// Follows one countdown over the end of its period: the label starts over, the next warning comes
// without another tick, and unticking ends it all.
TEST_F(ContactChatTimed, CountsDownEachSecondAndGoesOnPeriodAfterPeriod) {
  EXPECT_FALSE(W().Button5->Visible());
  Click(*W().CheckBox2);
  EXPECT_TRUE(W().Button5->Visible());
  Seconds(1);
  EXPECT_EQ(W().Label3->Caption(), Sj(u8"残り時間：　4分　59秒"));
  // Second 300 in all. At the moment of posting the label already shows the whole next period, 5
  // minutes 0 seconds, and not zero.
  Seconds(299);
  EXPECT_EQ(W().Label3->Caption(), Sj(u8"残り時間：　5分　0秒"));
  // Second 570, which is 30 seconds before the second contact at 600. The history therefore ends
  // with a warning whose contact is still to come.
  Seconds(270);
  EXPECT_EQ(History(), (std::vector<std::string>{Warning(u8"10時4分30秒"), Contact(u8"10時5分0秒"),
                                                 Warning(u8"10時9分30秒")}));
  Click(*W().CheckBox2);
  EXPECT_EQ(W().Label3->Caption(), Sj(u8"定時連絡：＜停止中＞"));
  EXPECT_FALSE(W().Button5->Visible());
  // Two whole periods; a countdown still running would have added lines.
  Seconds(600);
  EXPECT_EQ(History().size(), 3u) << "unticked, nothing more";
}

TEST_F(ContactChatTimed, OptionsChooseTheWarningTheTimeAndTheChannel) {
  struct Case {
    const char* name;
    // These set CheckBox3, CheckBox5 and CheckBox4 in that order: the warning, the time after the
    // message, and sending to the members.
    bool warn, time, send;
    // Expected in the history, and also as the ends of the datagrams when sending is on.
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases = {
      {"defaults: own history only", true, true, false, {Warning(u8"10時4分30秒"), Contact(u8"10時5分0秒")}},
      {"no warning, no time", false, false, false, {Sj(u8"交代です！")}},
      {"to the channel", true, false, true, {Sj(u8"３０秒前です。"), Sj(u8"交代です！")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    W().RichEdit2->Lines().Clear();
    lan.ClearSent();
    SetClock(10, 0, 0);
    W().CheckBox3->SetChecked(c.warn);
    W().CheckBox5->SetChecked(c.time);
    W().CheckBox4->SetChecked(c.send);
    Click(*W().CheckBox2);
    // Exactly one period: one warning at most and one contact. Unticking straight after keeps the
    // next period out of the case.
    Seconds(300);
    Click(*W().CheckBox2);
    EXPECT_EQ(History(), c.lines);
    const std::vector<std::string> sent = ContactsSent();
    // An ASSERT, because the loop below indexes c.lines by the datagram's number and would run
    // past its end if more had been sent.
    ASSERT_EQ(sent.size(), c.send ? c.lines.size() : 0u);
    for (size_t k = 0; k < sent.size(); ++k) EXPECT_TRUE(sent[k].ends_with(c.lines[k])) << sent[k];
  }
}

// Paused after 170 of 300 seconds, 130 are left. An hour's pause moves the clock to 11:02:50, so
// the warning falls 100 seconds after resuming, at 11:04:30, and the contact at 130, at 11:05:00.
// A target kept as a time of day would have passed during the pause.
TEST_F(ContactChatTimed, PausedWithTwoMinutesTenLeftResumesWithTheSameTimeLeft) {
  Click(*W().CheckBox2);
  Seconds(170);
  const std::string countdown = W().Label3->Caption();
  EXPECT_EQ(countdown, Sj(u8"残り時間：　2分　10秒"));
  // One button pauses and resumes; its caption names what the next press does.
  Click(*W().Button5);
  EXPECT_EQ(W().Button5->Caption(), Sj(u8"再開"));
  // While paused, the tick box and the period field are out of reach, so the countdown cannot be
  // unticked or given another period before it resumes.
  for (forms::Control* hidden : std::vector<forms::Control*>{W().CheckBox2, W().Edit2, W().UpDown1, W().Label4})
    EXPECT_FALSE(hidden->Visible()) << hidden->Name();
  Seconds(3600);
  EXPECT_TRUE(History().empty());
  EXPECT_EQ(W().Label3->Caption(), countdown) << "the countdown stands while paused";
  Click(*W().Button5);  // at 11:02:50
  EXPECT_EQ(W().Button5->Caption(), Sj(u8"停止"));
  for (forms::Control* shown : std::vector<forms::Control*>{W().CheckBox2, W().Edit2, W().UpDown1, W().Label4})
    EXPECT_TRUE(shown->Visible()) << shown->Name();
  // One second short of the contact, with the warning already 29 seconds old.
  Seconds(129);
  EXPECT_EQ(History(), std::vector<std::string>{Warning(u8"11時4分30秒")});
  Seconds(1);
  EXPECT_EQ(History().back(), Contact(u8"11時5分0秒"));
}

// At 10:01:00 of a 3-minute timed contact started at 10:00:00, the period is
// changed: a valid one restarts the countdown, anything else keeps the old
// period and its target, and never posts at every tick.
TEST_F(ContactChatTimed, ChangingThePeriodRestartsTheCountdownAndABadPeriodIsNeverUsed) {
  struct Case {
    const char* name;
    const char* typed;  // nullptr: the up-down's upper arrow
    // What the field holds right after the change: an emptied field becomes "0" and a letter "5",
    // but "-4" stays as typed although it is not used as a period.
    const char* shown;
    // The first contact after the change at 10:01:00. A period of 1 gives 10:02:00, the arrow from
    // 3 to 4 gives 10:05:00 and the letter read as 5 gives 10:06:00. A refused period leaves the
    // old target of 10:03:00.
    const char8_t* contact;
  };
  const Case cases[] = {
      {"a valid period", "1", "1", u8"10時2分0秒"},
      {"the upper arrow", nullptr, "4", u8"10時5分0秒"},
      {"emptied", "", "0", u8"10時3分0秒"},
      {"zero", "0", "0", u8"10時3分0秒"},
      {"negative", "-4", "-4", u8"10時3分0秒"},
      {"a letter is read as 5", "x", "5", u8"10時6分0秒"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    W().RichEdit2->Lines().Clear();
    // Without warnings the first history line is the contact itself, which the check at the end
    // relies on.
    W().CheckBox3->SetChecked(false);
    // Each case leaves its own period in the field. It is put back to 3 while the box is unticked,
    // so no running countdown is touched.
    W().Edit2->SetText("3");
    SetClock(10, 0, 0);
    Click(*W().CheckBox2);
    Seconds(60);
    if (c.typed)
      W().Edit2->SetText(c.typed);
    else
      forms::AsUser(*W().UpDown1).PressArrow(1);
    EXPECT_EQ(W().Edit2->Text(), c.shown);
    // A period of zero or less taken as it stands would be due at once and again at each tick, and
    // would show within these ten seconds.
    Seconds(10);
    EXPECT_TRUE(History().empty()) << "nothing posts at every tick";
    // Long enough for the latest contact expected. Shorter periods post several times by then, so
    // only the first line is compared.
    Seconds(290);  // to 10:06:00
    Click(*W().CheckBox2);
    EXPECT_EQ(History().at(0), Contact(c.contact));
  }
}

// The warning comes at 270 seconds and the period becomes one minute at 280. The new countdown
// ends at 340, so its own warning is due at 310. A warning already given must not silence that
// one.
TEST_F(ContactChatTimed, ARestartedCountdownWarnsAgain) {
  W().CheckBox5->SetChecked(false);
  Click(*W().CheckBox2);
  Seconds(280);  // the warning is out
  W().Edit2->SetText("1");
  Seconds(60);
  EXPECT_EQ(History(), (std::vector<std::string>{Sj(u8"３０秒前です。"), Sj(u8"３０秒前です。"), Sj(u8"交代です！")}));
}

// Runs the reminder and the timed contact together, with sending on, while the input box holds
// unfinished text. Posting must not go through that box.
TEST_F(ContactChatTimed, TextBeingTypedSurvivesTheTimedMessages) {
  const std::string typing = Sj(u8"途中まで書いた");
  W().RichEdit1->SetFocus();
  forms::AsUser(*W().RichEdit1).Paste(typing);
  W().CheckBox4->SetChecked(true);
  W().Edit5->SetText("1");
  Click(*W().CheckBox8);
  Click(*W().CheckBox2);
  Seconds(300);
  // The one-minute reminder posts at 60, 120, 180, 240 and 300 seconds, the warning at 270 and the
  // contact at 300.
  ASSERT_EQ(History().size(), 7u) << "five reminders, a warning and a timed contact";
  EXPECT_EQ(W().RichEdit1->Text(), typing);
}

TEST_F(ContactChatTimed, TheReminderPostsOnlyToTheOwnHistoryAlsoWithTheWindowHidden) {
  W().CheckBox4->SetChecked(true);  // sends the timed contact, never the reminder
  W().Edit5->SetText("2");
  Click(*W().CheckBox8);
  W().Hide();
  Seconds(1);
  EXPECT_EQ(W().Label7->Caption(), Sj(u8"残り時間：　1分　59秒"));
  // 240 seconds in all, so the two-minute reminder has posted exactly twice.
  Seconds(239);
  EXPECT_EQ(History(), (std::vector<std::string>{At(u8"連絡時間です！", u8"10時2分0秒"),
                                                 At(u8"連絡時間です！", u8"10時4分0秒")}))
      << "no warning";
  EXPECT_TRUE(ContactsSent().empty());
  // Unticked by the program and not by a click, with the window still hidden; the reminder has to
  // stop in the same way.
  W().CheckBox8->SetChecked(false);
  EXPECT_EQ(W().Label7->Caption(), Sj(u8"自分連絡：＜停止中＞"));
  Seconds(600);
  EXPECT_EQ(History().size(), 2u);
}

// Closing does more than hiding: it unticks the timed contact and undoes the signs of the pause,
// or the hidden tick box would leave no way to start again. The reminder runs on to 10:11:00 and
// so posts at 3, 6 and 9 minutes.
TEST_F(ContactChatTimed, ClosingTheWindowStopsThePausedTimedContactButNotTheReminder) {
  W().Edit5->SetText("3");
  Click(*W().CheckBox8);
  Click(*W().CheckBox2);
  Seconds(60);
  Click(*W().Button5);
  forms::AsUser(W()).CloseWindow();
  EXPECT_FALSE(W().Visible());
  EXPECT_FALSE(W().CheckBox2->Checked());
  EXPECT_EQ(W().Label3->Caption(), Sj(u8"定時連絡：＜停止中＞"));
  EXPECT_FALSE(W().Button5->Visible());
  EXPECT_TRUE(W().CheckBox2->Visible()) << "it can be ticked again";
  EXPECT_EQ(W().Button5->Caption(), Sj(u8"停止"));
  Seconds(600);
  EXPECT_EQ(History(), (std::vector<std::string>{At(u8"連絡時間です！", u8"10時3分0秒"),
                                                 At(u8"連絡時間です！", u8"10時6分0秒"),
                                                 At(u8"連絡時間です！", u8"10時9分0秒")}));
}

// The pair page of the internet window names the members; the rows of the
// contact window post with the names and ask member A through the page.
class ContactChatShift : public ContactChatTimed {
protected:
  // Adds eight named PCs to the window set up by the base class. Their addresses differ from
  // kMember, so a request to a shift member cannot be mistaken for a message to the contact
  // member.
  void SetUp() override {
    ContactChatTimed::SetUp();
    Fip_list->CheckBox48->SetChecked(true);  // remote mode: LAN addresses, the request names this PC
    for (size_t row = 0; row < 8; ++row) {
      const std::string address = "192.168.1." + std::to_string(31 + row);
      Fip_list->PairRowNames[row]->SetText("pc" + std::to_string(row + 1));
      Fip_list->PairRowAddresses[row]->SetText(address);
      lan.AddHost(address);
    }
    lan.ClearSent();
  }

  // Joins the receiving address and the data with a space, so one comparison covers both where a
  // request went and what it said.
  std::vector<std::string> Requests() const {
    std::vector<std::string> sent;
    for (const auto& d : lan.Sent())
      if (d.ToPort == kInquiryPort) sent.push_back(d.ToIP + " " + d.Data);
    return sent;
  }
};

// The controls of one shift row, as pointers to members, so that the same steps run for all four
// rows. MemberA and MemberB are applied to the internet window, the others to the contact window.
struct ShiftRowCase {
  forms::RadioGroup* TFip_list::*MemberA;
  forms::RadioGroup* TFip_list::*MemberB;
  forms::Button* TFrenraku_9i::*Prepare;
  forms::Button* TFrenraku_9i::*Change;
  forms::Edit* TFrenraku_9i::*Extra;
  forms::Button* TFrenraku_9i::*Remind;
  const char8_t* mark;
};

TEST_F(ContactChatShift, EachRowPreparesChangesAndRemindsItsOwnPair) {
  // The radio groups do not follow the order of the rows: row 2 uses groups 11 and 12, row 3
  // groups 7 and 8, row 4 groups 9 and 10. The buttons and fields do run in order.
  const ShiftRowCase rows[] = {
      {&TFip_list::RadioGroup1, &TFip_list::RadioGroup2, &TFrenraku_9i::Button6, &TFrenraku_9i::Button13,
       &TFrenraku_9i::Edit6, &TFrenraku_9i::Button17, u8"①"},
      {&TFip_list::RadioGroup11, &TFip_list::RadioGroup12, &TFrenraku_9i::Button7, &TFrenraku_9i::Button14,
       &TFrenraku_9i::Edit7, &TFrenraku_9i::Button18, u8"②"},
      {&TFip_list::RadioGroup7, &TFip_list::RadioGroup8, &TFrenraku_9i::Button8, &TFrenraku_9i::Button15,
       &TFrenraku_9i::Edit8, &TFrenraku_9i::Button19, u8"③"},
      {&TFip_list::RadioGroup9, &TFip_list::RadioGroup10, &TFrenraku_9i::Button9, &TFrenraku_9i::Button16,
       &TFrenraku_9i::Edit9, &TFrenraku_9i::Button20, u8"④"},
  };
  W().Edit1->SetText(Sj(u8"A班"));
  for (int n = 0; n < 4; ++n) {
    SCOPED_TRACE(n + 1);
    const ShiftRowCase& row = rows[n];
    const int a = 2 * n, b = 2 * n + 1;  // rows pc1 and pc2 for pair ①, and so on
    (Fip_list->*row.MemberA)->SetItemIndex(a);
    (Fip_list->*row.MemberB)->SetItemIndex(b);
    const std::string names = "pc" + std::to_string(a + 1) + Sj(u8"／") + "pc" + std::to_string(b + 1);
    const std::string request = "192.168.1." + std::to_string(31 + a) + " 15,192.168.1." + std::to_string(31 + b) +
                                ",," + AppFixture::kOwnIP;
    W().RichEdit2->Lines().Clear();
    lan.ClearSent();

    // Preparing posts two messages, both also sent to the member, and asks nothing of the pair
    // yet.
    Click(*(W().*row.Prepare));
    ASSERT_EQ(History().size(), 2u);
    EXPECT_TRUE(History()[0].ends_with(Sj(u8"　"))) << "a full-width space after the sender name";
    EXPECT_TRUE(History()[1].ends_with(Sj(u8"準備(") + names + ")"));
    EXPECT_EQ(ContactsSent().size(), 2u);
    EXPECT_TRUE(Requests().empty());

    (W().*row.Extra)->SetText(Sj(u8"お願いします"));
    // The change posts one message made of the row's mark, the two names and the extra text, and
    // sends the request to member A.
    Click(*(W().*row.Change));
    ASSERT_EQ(History().size(), 3u);
    EXPECT_TRUE(History()[2].ends_with(Sj(u8"【交代】") + Sj(row.mark) + names + Sj(u8"お願いします")));
    EXPECT_EQ(ContactsSent().size(), 3u);
    EXPECT_EQ(Requests(), std::vector<std::string>{request});

    // Sends the same request once more, with no new line in the history and no message to the
    // members.
    Click(*(W().*row.Remind));
    EXPECT_EQ(History().size(), 3u) << "pressing again posts nothing";
    EXPECT_EQ(ContactsSent().size(), 3u);
    EXPECT_EQ(Requests(), (std::vector<std::string>{request, request}));
  }
}

// The field's text goes to the history without the time of posting and to the member as the end of
// one datagram, while the half-typed text in the input box stays.
TEST_F(ContactChatShift, TheQuickSendPostsItsFieldAndLeavesTheInputBoxAlone) {
  const std::string typing = Sj(u8"入力中");
  W().RichEdit1->SetFocus();
  forms::AsUser(*W().RichEdit1).Paste(typing);
  W().Edit10->SetText(Sj(u8"休憩します"));
  Click(*W().Button10);
  EXPECT_EQ(History(), std::vector<std::string>{Sj(u8"休憩します")});
  ASSERT_EQ(ContactsSent().size(), 1u);
  EXPECT_TRUE(ContactsSent()[0].ends_with(Sj(u8"休憩します")));
  EXPECT_EQ(W().RichEdit1->Text(), typing);
}

}  // namespace
}  // namespace hanaso_test
