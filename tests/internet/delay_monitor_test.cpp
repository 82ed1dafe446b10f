// The periodic punch and the delay monitor on the virtual clock: the name
// boxes' colours tick by tick, the delay and punch records, the remote
// mode's send suppression, the punch interval and the connection try.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "internet/ip_list.h"
#include "main_window/talk2e.h"
#include "side_channels/moni8_9i.h"
#include "tests/lan/lan_test_support.h"

namespace hanaso_test {
namespace {

// The colour stands for the tick at which an answer is noticed: aqua at tick 1, green at 2,
// fuchsia at 4, red at 5 or when none came. No case here answers between ticks 2 and 3.
constexpr gfx::Color kAqua = gfx::RGB(0, 255, 255);
constexpr gfx::Color kGreen = gfx::RGB(0, 128, 0);
constexpr gfx::Color kFuchsia = gfx::RGB(255, 0, 255);
constexpr gfx::Color kRed = gfx::RGB(255, 0, 0);

// k counts from 1, so member 1 is 192.168.1.21. Registration and delivery both go through this
// function, which is what ties an answer to its row.
std::string MemberAddress(int k) { return "192.168.1." + std::to_string(20 + k); }

// The boxes come in two separate runs, 36 to 39 and 81 to 84, so the number can't be computed from
// k. k must be 1 to 8; anything else reads outside the array.
forms::Edit* NameBox(int k) {
  forms::Edit* const boxes[] = {Fmoni8_9i->Edit36, Fmoni8_9i->Edit37, Fmoni8_9i->Edit38, Fmoni8_9i->Edit39,
                                Fmoni8_9i->Edit81, Fmoni8_9i->Edit82, Fmoni8_9i->Edit83, Fmoni8_9i->Edit84};
  return boxes[k - 1];
}

class InternetWindowDelay : public LanFixture {
protected:
  void SetUp() override {
    LanFixture::SetUp();
    talk2e->CheckBox22->SetChecked(true);
  }
  void AddMember(int k, const std::string& name) {
    EnableMember(k, MemberAddress(k));
    talk2e->Members[static_cast<size_t>(k - 1)].Name->SetText(name);
  }
  // The answer counts as received at the loop's current time, so a test advances the clock first
  // and then calls this.
  void Answer(int k) { Deliver(MemberAddress(k), 6711, "$UPP2$"); }
  // Ticking the box starts the first cycle at once; ticks are counted from the clock's value at
  // this moment. Members are added beforehand so that this cycle includes them.
  void StartCycles() { Fip_list->CheckBox41->SetChecked(true); }
};

TEST_F(InternetWindowDelay, EachMemberTakesTheColourOfTheTickItsAnswerCameIn) {
  struct Case {
    int member;
    evloop::Millis answerAt;  // after the start of the cycle; -1: never
    // First tick at which the box shows the colour; until then it must keep the window colour. An
    // answer at 1500 ms is seen at tick 2.
    int colouredAtTick;
    gfx::Color colour;
  };
  const Case cases[] = {
      {1, 300, 1, kAqua},       // within the first second
      {2, 1500, 2, kGreen},
      {3, 3999, 4, kFuchsia},
      {4, 4500, 5, kRed},       // between ticks 4 and 5: red, not fuchsia
      {5, -1, 5, kRed},         // silent
  };
  for (const Case& c : cases) AddMember(c.member, "pc" + std::to_string(c.member));
  StartCycles();
  const evloop::Millis start = loop.Now();
  EXPECT_TRUE(Fip_list->CheckBox49->Checked());
  EXPECT_TRUE(talk2e->CheckBox118->Checked());
  for (int tick = 1; tick <= 7; ++tick) {
    // Delivers the answers that fall in the second before this tick. For 3999 ms that is tick 4,
    // as 3000 <= 3999 < 4000; -1 fits no tick. The cases must stay in ascending order of answerAt,
    // because the clock only moves forward.
    for (const Case& c : cases)
      if (c.answerAt >= (tick - 1) * 1000 && c.answerAt < tick * 1000) {
        loop.Advance(start + c.answerAt - loop.Now());
        Answer(c.member);
      }
    // Covers what is left of the second: after the answer at 4500 ms, another 500 ms to reach tick
    // 5.
    loop.Advance(start + tick * 1000 - loop.Now());
    // Every case is checked at every tick, so a colour that comes early, or changes again by tick
    // 7, fails too.
    for (const Case& c : cases)
      EXPECT_EQ(NameBox(c.member)->Color(), tick >= c.colouredAtTick ? c.colour : gfx::kWindowColour)
          << "member " << c.member << " tick " << tick;
  }
  // A disabled row is never coloured.
  EXPECT_EQ(NameBox(6)->Color(), gfx::kWindowColour);
}

// Seven ticks a cycle; every cycle starts the monitor over with its boxes
// cleared, and logs the delay heading once.
TEST_F(InternetWindowDelay, EachCycleRecordsItsDelaysOnce) {
  AddMember(1, "pcA");
  AddMember(2, "pcB");
  Fip_list->CheckBox15->SetChecked(true);
  StartCycles();
  const int first = LogLineCount();
  loop.Advance(500);
  Answer(1);
  // Now 10 s into the cycle: past its seven ticks, but well short of the next cycle at 60 s.
  loop.Advance(9500);
  EXPECT_EQ(LogCount(u8"---遅延時間---"), 1);
  std::vector<std::string> records;
  for (const std::string& line : LogLinesFrom(first))
    if (line.find(Sj(u8"遅延：")) != std::string::npos) records.push_back(line);
  // pcA answered at 500 ms and is logged as within one second; pcB never answered and is logged as
  // five seconds or more.
  EXPECT_EQ(records, (std::vector<std::string>{Sj(u8"pcA□#1遅延：1秒以内"), Sj(u8"pcB■#2遅延：5秒以上")}));
  EXPECT_EQ(Fip_list->Timer5->Interval(), 0);
  // The next cycle, a minute after the first.
  loop.Advance(50000);
  // Exactly 60 s after the start the box is already cleared, before the new cycle's first tick. By
  // 61 s the second heading is in the log.
  EXPECT_EQ(NameBox(1)->Color(), gfx::kWindowColour);
  loop.Advance(1000);
  EXPECT_EQ(LogCount(u8"---遅延時間---"), 2);
}

TEST_F(InternetWindowDelay, ACycleWithThePunchRecordPrintsAndResetsTheMarks) {
  AddMember(1, "pcA");
  AddMember(2, "pcB");
  talk2e->Members[1].Enable->SetChecked(false);
  Fip_list->CheckBox31->SetChecked(true);
  // These two punches arrive before the cycle starts. They account for the two sections of the
  // expected line not marked ●, namely ① and ▲; the other four were never punched.
  Deliver(MemberAddress(1), 6711, "$UPP2$");
  Deliver(MemberAddress(1), 6723, "$UPP1$");
  StartCycles();
  const int first = LogLineCount();
  loop.Advance(60000);
  const std::vector<std::string> lines = LogLinesFrom(first);
  const auto heading = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
    return line.find(Sj(u8"ポートパンチの受信状況")) != std::string::npos;
  });
  ASSERT_NE(heading, lines.end());
  // Both assertions must stop the test, since the line after the heading is dereferenced next.
  ASSERT_NE(heading + 1, lines.end());
  EXPECT_EQ(*(heading + 1), Sj(u8"pcA①表示部●８人▲Undo●連絡窓●IP遠隔●エコー"));
  // Printing puts the cell back to ●, so the next record starts from nothing received.
  EXPECT_EQ(Fip_list->PunchStatus.Cell(0, 0), Sj(u8"●表示部"));
}

// In remote mode each cycle decides who gets no display or eight-person
// monitor text; outside it the last decision stays.
TEST_F(InternetWindowDelay, RemoteModeRecomputesTheSendSuppressionEachCycle) {
  // "ruv" loses both texts, while "ruv2" keeps both although it contains "ruv". "pc表示機" loses only
  // the eight-person monitor, as it contains 表示.
  const char* const names[] = {"ruv", "ruv2", "pc表示機", "pc"};
  for (int k = 1; k <= 4; ++k) AddMember(k, Sj(std::u8string(reinterpret_cast<const char8_t*>(names[k - 1]))));
  Fip_list->CheckBox79->SetChecked(true);
  Fip_list->CheckBox80->SetChecked(true);
  Fip_list->CheckBox48->SetChecked(true);
  StartCycles();
  loop.Advance(60000);
  // Held by reference, so the later checks see what each further cycle decides.
  const MemberSendSuppression& suppression = talk2e->SendSuppression;
  EXPECT_EQ(std::vector<bool>(suppression.NoDisplay.begin(), suppression.NoDisplay.begin() + 4),
            (std::vector<bool>{true, false, false, false}));
  EXPECT_EQ(std::vector<bool>(suppression.NoEightMonitor.begin(), suppression.NoEightMonitor.begin() + 4),
            (std::vector<bool>{true, false, true, false}));
  // An empty text for ④ occurs in no name.
  Fip_list->Edit76->SetText("");
  loop.Advance(60000);
  EXPECT_FALSE(suppression.NoEightMonitor[2]);
  Fip_list->Edit76->SetText(Sj(u8"表示"));
  // With these boxes off before the next cycle, row 1 has to keep the true decided earlier.
  Fip_list->CheckBox48->SetChecked(false);
  Fip_list->CheckBox79->SetChecked(false);
  loop.Advance(60000);
  EXPECT_TRUE(suppression.NoDisplay[0]);
}

TEST_F(InternetWindowDelay, ThePunchIntervalFollowsTheOnSiteAddressAndTheDisplayBox) {
  struct Case {
    const char* own;
    bool vpn123, displayPc;
    int interval;
  };
  const Case cases[] = {
      {"192.168.100.2", false, false, 30000}, {"192.168.123.2", false, false, 60000},
      {"192.168.123.2", true, false, 30000},  {"192.168.100.2", true, false, 60000},
      {"192.168.1.10", false, true, 30000},   {"192.168.1.10", false, false, 60000},
  };
  // Each round sets all three inputs, because the windows keep their state from the previous case.
  for (const Case& c : cases) {
    talk2e->Edit35->SetText(c.own);
    Fip_list->CheckBox94->SetChecked(c.vpn123);
    Fip_list->CheckBox75->SetChecked(c.displayPc);
    EXPECT_EQ(Fip_list->PunchIntervalRule(), c.interval) << c.own << " " << c.vpn123 << c.displayPc;
  }
}

// Unticking the main window's automatic punch stops the cycle for good,
// although it also unticks the remote box that resets the interval.
TEST_F(InternetWindowDelay, UntickingTheAutomaticPunchLeavesTheCycleStopped) {
  AddMember(1, "pcA");
  Fip_list->CheckBox67->SetChecked(true);
  EXPECT_TRUE(Fip_list->CheckBox41->Checked());
  EXPECT_EQ(Fip_list->Timer4->Interval(), 60000);
  talk2e->CheckBox118->SetChecked(false);
  EXPECT_FALSE(Fip_list->CheckBox67->Checked());
  EXPECT_EQ(Fip_list->Timer4->Interval(), 0);
  // Two full 60-second periods, enough for a cycle still running to set the interval again.
  loop.Advance(120000);
  EXPECT_EQ(Fip_list->Timer4->Interval(), 0);
}

class InternetWindowConnectionTry : public InternetWindowDelay {
protected:
  // Replaces the list of own addresses, runs one try and returns the lines that begin with its
  // heading, in log order. The clock isn't advanced, so only what TryConnect logs before returning
  // is seen. Other window state carries over between calls.
  std::vector<std::string> TryLines(const std::vector<std::string>& ownAddresses) {
    talk2e->ListBox2->Items().Clear();
    for (const std::string& address : ownAddresses) talk2e->ListBox2->Items().Add(address);
    const int first = LogLineCount();
    Fip_list->TryConnect();
    std::vector<std::string> lines;
    for (const std::string& line : LogLinesFrom(first))
      if (line.rfind(Sj(u8"【接続トライ】"), 0) == 0) lines.push_back(line);
    return lines;
  }
};

TEST_F(InternetWindowConnectionTry, AVpnAddressIsTakenAndAPrivateOneSetsUpTheReverseBridge) {
  Fip_list->CheckBox89->SetChecked(true);
  const auto lines = TryLines({"192.168.100.7", "10.0.0.5", "", "8.8.4.4"});
  EXPECT_EQ(talk2e->Edit35->Text(), "192.168.100.7");
  EXPECT_EQ(Fip_list->Edit72->Text(), "10.0.0.5");
  EXPECT_EQ(Fip_list->Edit1->Text(), "10.0.0.5");
  EXPECT_FALSE(Fip_list->CheckBox7->Checked());
  EXPECT_EQ(lines, (std::vector<std::string>{
                       Sj(u8"【接続トライ】【○正常】192.168.100.7をセットした。"),
                       Sj(u8"【接続トライ】班のメンバ一覧をクリアし「メンバーを探す」ボタンを押した。"),
                       Sj(u8"【接続トライ】【逆C用ブリッジ時のローカルアドレス(10や192など)】10.0.0.5"),
                       Sj(u8"【接続トライ】【c方式ﾌﾞﾘｯｼﾞ】アドレスを自動でせットした。10.0.0.5"),
                       Sj(u8"【接続トライ】【c方式ﾌﾞﾘｯｼﾞ】C法式ブリッジ側をブロードキャストする"),
                       Sj(u8"【接続トライ】【×空白のアドレス】"),
                       Sj(u8"【接続トライ】【△100番台ではない】8.8.4.4"),
                   }));
}

TEST_F(InternetWindowConnectionTry, AnAddressOtherThanTheOneToFindEndsTheTry) {
  Fip_list->CheckBox89->SetChecked(true);
  Fip_list->Edit77->SetText("10.0.0.9");
  Fip_list->CheckBox93->SetChecked(true);
  EXPECT_EQ(TryLines({"10.0.0.5", "192.168.100.7"}),
            (std::vector<std::string>{Sj(u8"【接続トライ】【逆C用ブリッジ時のローカルアドレス(10や192など)】10.0.0.5"),
                                      Sj(u8"【接続トライ】【c方式ﾌﾞﾘｯｼﾞ】IP指定でせットする。10.0.0.5"),
                                      Sj(u8"【接続トライ】【c方式ﾌﾞﾘｯｼﾞ】指定したIPではない。")}));
  EXPECT_NE(talk2e->Edit35->Text(), "192.168.100.7");
  EXPECT_EQ(TryLines({"10.0.0.9"}),
            (std::vector<std::string>{Sj(u8"【接続トライ】【逆C用ブリッジ時のローカルアドレス(10や192など)】10.0.0.9"),
                                      Sj(u8"【接続トライ】【c方式ﾌﾞﾘｯｼﾞ】IP指定でせットする。10.0.0.9"),
                                      Sj(u8"【接続トライ】【c方式ﾌﾞﾘｯｼﾞ】指定したIPだった。"),
                                      Sj(u8"【接続トライ】【c方式ﾌﾞﾘｯｼﾞ】C法式ブリッジ側をブロードキャストする")}));
  EXPECT_EQ(Fip_list->Edit72->Text(), "10.0.0.9");
}

// Outside the reverse-C bridge a private address is passed over, and the
// on-site PC also searches the remote network.
TEST_F(InternetWindowConnectionTry, TheOnSitePcSearchesTheRemoteNetworkToo) {
  EXPECT_EQ(TryLines({"10.0.0.5", "192.168.100.2"}),
            (std::vector<std::string>{
                Sj(u8"【接続トライ】【○正常】192.168.100.2をセットした。"),
                Sj(u8"【接続トライ】班のメンバ一覧をクリアし「メンバーを探す」ボタンを押した。"),
                Sj(u8"【接続トライ】念のため「追加探索」ボタンも押してみる（これは、現場PCとアドレスリスト参加時のみ）")}));
  // An empty list logs nothing; the blank-address line needs an entry that is itself empty.
  EXPECT_TRUE(TryLines({}).empty());
}

}  // namespace
}  // namespace hanaso_test
